// The scientific number text (x:w) by integer arithmetic. FormatScientificByDigits states the
// rule: the exact value rounded to 18 significant digits, then half away from zero at the last
// digit shown. Here the value is scaled so that the digits shown are its integer part, y; the two
// roundings together round y up exactly when its fraction reaches
//     T = 0.5 - 0.5 x 10^(s - 18)       (s digits shown; T = 0.5 for s = 18),
// since the 18 digits turn every fraction in [T, 0.5) into a half. Where the scaled value lies too
// near T to decide, the digit routine answers.
#include <algorithm>
#include <array>
#include <cstring>

#include "numbers/DecimalScaling.h"
#include "numbers/NumberText.h"

namespace halvern {

namespace {

constexpr int kMostDigits = 18;

constexpr std::array<uint64_t, kMostDigits + 1> MakePowersOfTen() {
    std::array<uint64_t, kMostDigits + 1> p{};
    p[0] = 1;
    for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
}
constexpr auto kPowersOfTen = MakePowersOfTen();

// T x 2^64 for s digits, within one unit.
constexpr std::array<uint64_t, kMostDigits + 1> MakeRoundingThresholds() {
    std::array<uint64_t, kMostDigits + 1> t{};
    constexpr uint64_t half = uint64_t{1} << 63;
    for (int s = 1; s <= kMostDigits; ++s) {
        const uint64_t below = kPowersOfTen[static_cast<size_t>(kMostDigits - s)];
        t[static_cast<size_t>(s)] = half - (s == kMostDigits ? 0 : (half + below - 1) / below);
    }
    return t;
}
constexpr auto kRoundingThresholds = MakeRoundingThresholds();

// floor(log10 |x|) or one off it, from the binary exponent (log10(2) x 2^32 = 1292913986.07).
int EstimateDecimalExponent(const ExtendedParts& x) {
    return static_cast<int>((int64_t{x.exponent + 63} * 1292913986) >> 32);
}

// The s digits shown of a finite non-zero value, as an integer, and the decimal exponent of the
// first; false where the fraction lies within the scaling's error of the threshold.
bool ScientificDigits(const ExtendedParts& x, int s, uint64_t& digits, int& exponent) {
    const uint64_t lowest = kPowersOfTen[static_cast<size_t>(s - 1)];
    const uint64_t beyond = kPowersOfTen[static_cast<size_t>(s)];
    const uint64_t threshold = kRoundingThresholds[static_cast<size_t>(s)];
    int k = EstimateDecimalExponent(x);
    for (int attempt = 0; attempt < 4; ++attempt) {
        Uint128 scaled = 0;
        if (!ScaleByPowerOfTen(x, s - 1 - k, scaled)) return false;
        const auto whole = static_cast<uint64_t>(scaled >> 64);
        const auto fraction = static_cast<uint64_t>(scaled);
        // The exact y is at least the scaled one and less than kScaledErrorUnits above it.
        if (whole >= beyond) {
            ++k;
            continue;
        }
        if (whole < lowest - 1 || (whole == lowest - 1 && fraction < -kScaledErrorUnits)) {
            --k;
            continue;
        }
        if (whole < lowest) {
            // y lies at 10^(s-1) or just below it: with either exponent the text is 1.000...
            digits = lowest;
            exponent = k;
            return true;
        }
        const uint64_t distance =
            fraction > threshold ? fraction - threshold : threshold - fraction;
        if (distance <= kScaledErrorUnits + 1) return false;
        // A fraction just short of 1 whose exact value passes it rounds to the same digits.
        digits = whole + (fraction > threshold ? 1 : 0);
        exponent = k;
        if (digits == beyond) {
            digits = lowest;
            ++exponent;
        }
        return true;
    }
    return false;
}

// "00" to "99", so that digits go two at a time.
constexpr std::array<char, 200> MakeDigitPairs() {
    std::array<char, 200> pairs{};
    for (size_t k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}
constexpr auto kDigitPairs = MakeDigitPairs();

// The `count` lowest decimal digits of n, written backwards ending before `end`.
char* DigitsBackwards(uint64_t n, int count, char* end) {
    for (; count >= 2; count -= 2, n /= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (n % 100)], 2);
    }
    if (count == 1) *--end = static_cast<char>('0' + n % 10);
    return end;
}

}  // namespace

void AppendScientific(std::string& out, long double x, int width) {
    const int fraction = std::clamp(width - 9, 1, kMostDigits - 1);
    const int s = fraction + 1;
    const ExtendedParts parts = SplitExtended(x);
    uint64_t digits = 0;
    int exponent = 0;
    if (parts.kind == ExtendedParts::Kind::Other ||
        (parts.kind == ExtendedParts::Kind::Finite &&
         !ScientificDigits(parts, s, digits, exponent))) {
        out += FormatScientificByDigits(x, width);
        return;
    }
    // sign, d, ".", the fraction, "E", the exponent's sign and four digits
    char text[32];
    char* end = text + sizeof text;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    char* p = DigitsBackwards(static_cast<uint64_t>(magnitude), 4, end);
    *--p = exponent < 0 ? '-' : '+';
    *--p = 'E';
    p = DigitsBackwards(digits, fraction, p);
    *--p = '.';
    *--p = static_cast<char>('0' + digits / kPowersOfTen[static_cast<size_t>(fraction)]);
    // A negative zero is written as zero, as x < 0 says.
    *--p = parts.negative && parts.kind == ExtendedParts::Kind::Finite ? '-' : ' ';
    const auto length = static_cast<int>(end - p);
    if (width > length) out.append(static_cast<size_t>(width - length), ' ');
    out.append(p, end);
}

}  // namespace halvern
