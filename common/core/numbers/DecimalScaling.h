// A positive real times a power of ten in integer arithmetic: the fixed-point product that the
// fast number texts round. It is never above the exact product and short of it by a known bound,
// so that a caller can tell when a rounding decision is certain.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace halvern {

__extension__ typedef unsigned __int128 Uint128;

// The most the scaled value lies below the exact product, in units of 2^-64, for a product
// below 2^60 (every value that the number texts round: up to 18 digits before the point).
inline constexpr uint64_t kScaledErrorUnits = 256;

// An extended real's parts, read from its bits: for a finite non-zero value
// |x| = mantissa x 2^exponent with the mantissa's top bit set.
struct ExtendedParts {
    enum class Kind { Zero, Finite, Other };  // Other: infinite, NaN or an invalid encoding
    Kind kind = Kind::Zero;
    bool negative = false;
    uint64_t mantissa = 0;
    int exponent = 0;
};
inline ExtendedParts SplitExtended(long double x) {
    ExtendedParts parts;
    uint16_t signExponent = 0;
    std::memcpy(&parts.mantissa, &x, sizeof parts.mantissa);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    parts.negative = (signExponent & 0x8000) != 0;
    const int biased = signExponent & 0x7fff;
    if (biased == 0 && parts.mantissa == 0) return parts;
    // Infinities, NaNs, and the unnormals and pseudo-denormals that the arithmetic never makes:
    // the integer bit must say whether the exponent is that of a normal.
    parts.kind = ExtendedParts::Kind::Other;
    if (biased == 0x7fff || (biased != 0) != ((parts.mantissa >> 63) != 0)) return parts;
    parts.kind = ExtendedParts::Kind::Finite;
    // A subnormal has the exponent of the smallest normal, without the integer bit.
    const int shift = std::countl_zero(parts.mantissa);
    parts.mantissa <<= shift;
    parts.exponent = (biased == 0 ? 1 : biased) - 16383 - 63 - shift;
    return parts;
}

// |x| x 10^power, x finite and not zero, as a fixed-point number with 64 fraction bits,
// truncated. False for a product of 2^64 or more and for a power beyond those any finite
// extended real needs (|power| above about 4980).
bool ScaleByPowerOfTen(const ExtendedParts& x, int power, Uint128& scaled);

}  // namespace halvern
