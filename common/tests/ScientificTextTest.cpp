// The scientific number text's fast path against the digit routine, on random values of every
// range the record processes meet, and on values at the rounding boundaries where the two
// roundings (18 digits, then half away from zero) differ from one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "NumberText.h"

using namespace halvern;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kShare = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kShare = 10;
#else
constexpr int kShare = 1;
#endif
#else
constexpr int kShare = 1;
#endif

using Random = std::mt19937_64;

// An extended real from its parts: sign, 15-bit biased exponent, 64-bit mantissa.
long double Extended(bool negative, unsigned biased, uint64_t mantissa) {
    long double x = 0;
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &mantissa, 8);
    const auto signExponent = static_cast<uint16_t>((negative ? 0x8000u : 0u) | (biased & 0x7fff));
    std::memcpy(bytes + 8, &signExponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// Any 32-bit pattern as a record field: every float, subnormal, infinite and NaN ones too.
long double RecordField(Random& random) {
    const auto bits = static_cast<uint32_t>(random());
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
}

// A record field in Angstrom, kg Angstrom/fs or fs.
long double ScaledRecordField(Random& random) {
    const long double factors[] = {1e10L, 1e-5L, 1e15L};
    return RecordField(random) * factors[random() % 3];
}

// A normal extended real with a binary exponent within +-reach.
long double NormalWithin(Random& random, unsigned reach) {
    const auto biased = static_cast<unsigned>(16383 - reach + random() % (2 * reach + 1));
    return Extended(random() & 1, biased, random() | uint64_t{1} << 63);
}

// What expressions make of the fields: every digit pattern from 1e-300 to 1e300.
long double ExpressionResult(Random& random) {
    return NormalWithin(random, 1000);
}

// Huge and tiny: any normal extended real.
long double ExtremeResult(Random& random) {
    return NormalWithin(random, 16382);
}

long double SubnormalResult(Random& random) {
    return Extended(random() & 1, 0, (random() | 1) >> (1 + random() % 63));
}

// Counts and integer-valued reals of any size.
long double WholeNumber(Random& random) {
    const auto n = static_cast<int64_t>(random() >> (random() % 64));
    return static_cast<long double>(random() & 1 ? -n : n);
}

// A decimal text ending in a half, or within a hair of one at the 18th digit, read as the
// nearest extended real, 10^-reach to 10^reach.
long double NearAHalfWithin(Random& random, int reach) {
    const char* tails[] = {"5", "49999999999995", "4999999999999", "50000000000001",
                           "499999999999999999", "4999999999999999999999"};
    for (;;) {
        std::string text = std::to_string(1 + random() % 9) + ".";
        for (uint64_t d = random() % 17; d > 0; --d) text += static_cast<char>('0' + random() % 10);
        text += tails[random() % std::size(tails)];
        text += "E" + std::to_string(static_cast<int>(random() % (2 * reach + 1)) - reach);
        long double x = 0;
        if (ParseReal(text, x) && x != 0) return random() & 1 ? -x : x;
    }
}

long double NearAHalf(Random& random) {
    return NearAHalfWithin(random, 300);
}

long double ExtremeNearAHalf(Random& random) {
    return NearAHalfWithin(random, 4900);
}

// Binary fractions n + 1/2^k: decimal ties at some place.
long double BinaryHalf(Random& random) {
    const auto n = static_cast<long double>(random() >> (random() % 64 + 1));
    return n + std::ldexp(1.0L, -static_cast<int>(1 + random() % 62));
}

long double Special(Random& random) {
    using Limits = std::numeric_limits<long double>;
    const long double values[] = {0.0L,
                                  -0.0L,
                                  Limits::infinity(),
                                  -Limits::infinity(),
                                  Limits::quiet_NaN(),
                                  -Limits::quiet_NaN(),
                                  Limits::max(),
                                  -Limits::max(),
                                  Limits::min(),
                                  Limits::denorm_min(),
                                  -Limits::denorm_min()};
    return values[random() % std::size(values)];
}

std::string Bits(long double x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, 10);
    char text[32];
    std::snprintf(text, sizeof text, "%02x%02x:%02x%02x%02x%02x%02x%02x%02x%02x", bytes[9],
                  bytes[8], bytes[7], bytes[6], bytes[5], bytes[4], bytes[3], bytes[2], bytes[1],
                  bytes[0]);
    return text;
}

// Every range at the processes' widths (14, 23) and at a width drawn from 0 to 30, which gives
// every count of digits: the same text as the digit routine's. 1.2 million values; the extremes
// fewer, since the digit routine takes far longer over them.
TEST(ScientificText, AgreesWithTheDigitRoutineOnEveryRange) {
    const struct {
        const char* name;
        long double (*draw)(Random&);
        int count;
    } ranges[] = {
        {"record fields", RecordField, 300000},
        {"record fields in kg A fs", ScaledRecordField, 300000},
        {"expression results", ExpressionResult, 200000},
        {"whole numbers", WholeNumber, 150000},
        {"binary halves", BinaryHalf, 100000},
        {"near a half", NearAHalf, 100000},
        {"huge and tiny", ExtremeResult, 20000},
        {"huge and tiny near a half", ExtremeNearAHalf, 10000},
        {"subnormals", SubnormalResult, 10000},
        {"zeros, infinities, NaN, limits", Special, 1000},
    };
    Random random(20240611);
    for (const auto& range : ranges) {
        int mismatches = 0;
        for (int i = 0; i < range.count / kShare; ++i) {
            const long double x = range.draw(random);
            for (const int width : {14, 23, static_cast<int>(random() % 31)}) {
                const std::string fast = FormatScientific(x, width);
                const std::string oracle = FormatScientificByDigits(x, width);
                if (fast == oracle) continue;
                if (++mismatches <= 5)
                    ADD_FAILURE() << range.name << ": " << Bits(x) << " at width " << width
                                  << ": '" << fast << "', the digit routine '" << oracle << "'";
            }
        }
        EXPECT_EQ(mismatches, 0) << range.name;
    }
}

// Known answers at the boundaries: a value just below a half at the shown place becomes a half
// at 18 digits and rounds up; a tie at the 18th digit goes to the even digit.
TEST(ScientificText, DoubleRoundingAtTheBoundaries) {
    const struct {
        const char* value;
        int width;
        const char* text;
    } cases[] = {
        {"1.2345649999999999997", 14, " 1.23457E+0000"},
        {"1.23456499999999", 14, " 1.23456E+0000"},
        {"-9.9999949999999999999E-4931", 14, "-1.00000E-4930"},
        {"100000000000000000.5", 26, " 1.00000000000000000E+0017"},
        {"100000000000000001.5", 26, " 1.00000000000000002E+0017"},
        {"999999999999999999.5", 26, " 1.00000000000000000E+0018"},
    };
    for (const auto& c : cases) {
        long double x = 0;
        ASSERT_TRUE(ParseReal(c.value, x)) << c.value;
        EXPECT_EQ(FormatScientific(x, c.width), c.text) << c.value;
        std::string appended = "|";
        AppendScientific(appended, x, c.width);
        EXPECT_EQ(appended, std::string("|") + c.text) << c.value;
    }
}

}  // namespace
