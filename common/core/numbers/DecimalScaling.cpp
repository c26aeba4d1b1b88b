#include "numbers/DecimalScaling.h"

#include <array>

namespace halvern {

namespace {

// mantissa x 2^exponent with the mantissa's top bit set.
struct Power128 {
    Uint128 mantissa = 0;
    int exponent = 0;
};

constexpr Uint128 kTopBit = Uint128{1} << 127;

constexpr Power128 Normalised(Uint128 value, int exponent) {
    while ((value & kTopBit) == 0) {
        value <<= 1;
        --exponent;
    }
    return {value, exponent};
}

// The top 128 bits of a x b, truncated: below the exact product by less than 2^-127 of it.
constexpr Power128 Multiply(Power128 a, Power128 b) {
    const auto ah = static_cast<uint64_t>(a.mantissa >> 64), al = static_cast<uint64_t>(a.mantissa);
    const auto bh = static_cast<uint64_t>(b.mantissa >> 64), bl = static_cast<uint64_t>(b.mantissa);
    const Uint128 hh = Uint128{ah} * bh, hl = Uint128{ah} * bl, lh = Uint128{al} * bh,
                  ll = Uint128{al} * bl;
    const Uint128 middle = (ll >> 64) + static_cast<uint64_t>(hl) + static_cast<uint64_t>(lh);
    const Uint128 high = hh + (hl >> 64) + (lh >> 64) + (middle >> 64);
    const int exponent = a.exponent + b.exponent + 128;
    if ((high & kTopBit) != 0) return {high, exponent};
    return {(high << 1) | (static_cast<uint64_t>(middle) >> 63), exponent - 1};
}

// 1/d for an integer d below 2^127, by long division: below 1/d by less than 2^-127 of it.
constexpr Power128 Reciprocal(Uint128 d) {
    int bits = 0;
    while ((d >> bits) != 0) ++bits;
    const int steps = 127 + bits;  // floor(2^steps / d) has exactly 128 bits
    Uint128 quotient = 0, remainder = 1;
    for (int i = 0; i < steps; ++i) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    return {quotient, -steps};
}

// 10^power = 10^(kCoarseStep a) x 10^b with 0 <= b < kCoarseStep: the fine powers are exact
// (10^27 < 2^90), the coarse ones products of 10^28 or of its reciprocal. Every entry lies below
// the exact power by at most 2 x 178 truncations of 2^-127, so a scaled product below 2^60 is
// short by less than 2^60 x 2^64 x 357 x 2^-127 < 64 units of 2^-64, plus one for the final
// truncation: kScaledErrorUnits holds it four times over.
constexpr int kCoarseStep = 28;
constexpr int kCoarseReach = 178;  // 28 x 178 = 4984: beyond the smallest subnormal's 10^-4951

struct PowerTables {
    std::array<Power128, kCoarseStep> fine{};
    std::array<Power128, 2 * kCoarseReach + 1> coarse{};
};

constexpr PowerTables MakePowerTables() {
    PowerTables t;
    Uint128 exact = 1;
    for (int b = 0; b < kCoarseStep; ++b) {
        t.fine[static_cast<size_t>(b)] = Normalised(exact, 0);
        exact *= 10;
    }
    const Power128 up = Normalised(exact, 0);  // 10^28, exact
    const Power128 down = Reciprocal(exact);
    t.coarse[kCoarseReach] = Normalised(1, 0);
    for (int a = 1; a <= kCoarseReach; ++a) {
        t.coarse[static_cast<size_t>(kCoarseReach + a)] =
            Multiply(t.coarse[static_cast<size_t>(kCoarseReach + a - 1)], up);
        t.coarse[static_cast<size_t>(kCoarseReach - a)] =
            Multiply(t.coarse[static_cast<size_t>(kCoarseReach - a + 1)], down);
    }
    return t;
}

constexpr PowerTables kPowers = MakePowerTables();

}  // namespace

bool ScaleByPowerOfTen(const ExtendedParts& x, int power, Uint128& scaled) {
    const uint64_t mantissa = x.mantissa;
    const int exponent = x.exponent;
    const int a = (power >= 0 ? power : power - (kCoarseStep - 1)) / kCoarseStep;
    if (a < -kCoarseReach || a > kCoarseReach) return false;
    const int b = power - a * kCoarseStep;
    const Power128 p = Multiply(kPowers.coarse[static_cast<size_t>(a + kCoarseReach)],
                                kPowers.fine[static_cast<size_t>(b)]);
    // mantissa x p.mantissa has 191 or 192 bits: its upper 128 bits, then a shift to 64
    // fraction bits. Whatever is shifted out truncates.
    const Uint128 low = Uint128{mantissa} * static_cast<uint64_t>(p.mantissa);
    const Uint128 high = Uint128{mantissa} * static_cast<uint64_t>(p.mantissa >> 64);
    const Uint128 upper = high + (low >> 64);
    const int shift = -(exponent + p.exponent + 128);
    if (shift < 0) return false;
    scaled = shift >= 128 ? 0 : upper >> shift;
    return true;
}

}  // namespace halvern
