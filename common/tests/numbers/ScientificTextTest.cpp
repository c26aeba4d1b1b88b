// The scientific number text's fast path against the digit routine, on random values of every
// range the record processes meet: record fields, what expressions make of them (huge, tiny,
// subnormal, whole, infinite, NaN) and values at a rounding half.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numbers/NumberText.h"

using namespace halvern;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kShare = 10;  // the sanitizer build checks a tenth of the values
#else
constexpr int kShare = 1;
#endif

using Random = std::mt19937_64;

// An extended real from its sign, 15-bit biased exponent and 64-bit mantissa.
long double Extended(bool negative, unsigned biased, uint64_t mantissa) {
    unsigned char bytes[sizeof(long double)] = {};
    const auto signExponent = static_cast<uint16_t>((negative ? 0x8000u : 0u) | biased);
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double x = 0;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// Any 32-bit pattern as a record field: subnormal, infinite and NaN floats too.
long double RecordField(Random& r) {
    const auto bits = static_cast<uint32_t>(r());
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
}

// A normal extended real with a binary exponent within +-reach.
long double NormalWithin(Random& r, unsigned reach) {
    return Extended(r() & 1, 16383 - reach + r() % (2 * reach + 1), r() | uint64_t{1} << 63);
}

// A decimal text ending in a half, or within a hair of one at the 18th digit, read as the
// nearest extended real between 10^-reach and 10^reach.
long double NearAHalf(Random& r, int reach) {
    const char* tails[] = {"5",
                           "49999999999995",
                           "4999999999999",
                           "50000000000001",
                           "499999999999999999",
                           "4999999999999999999999"};
    for (long double x = 0;;) {
        std::string text = std::to_string(1 + r() % 9) + ".";
        for (uint64_t d = r() % 17; d > 0; --d) text += static_cast<char>('0' + r() % 10);
        text += tails[r() % std::size(tails)];
        text += "E" + std::to_string(static_cast<int>(r() % (2 * reach + 1)) - reach);
        if (ParseReal(text, x) && x != 0) return r() & 1 ? -x : x;
    }
}

long double Special(Random& r) {
    using L = std::numeric_limits<long double>;
    const long double values[] = {0.0L,           -0.0L,           L::infinity(),   -L::infinity(),
                                  L::quiet_NaN(), -L::quiet_NaN(), L::max(),        -L::max(),
                                  L::min(),       L::denorm_min(), -L::denorm_min()};
    return values[r() % std::size(values)];
}

// Every range at the processes' widths (14, 23) and at a width drawn from 0 to 30, which gives
// every count of digits: the same text as the digit routine's. 1.2 million values; fewer of the
// extremes, over which the digit routine takes far longer.
TEST(ScientificText, AgreesWithTheDigitRoutineOnEveryRange) {
    const struct {
        const char* name;
        long double (*draw)(Random&);
        int count;
    } ranges[] = {
        {"record fields", RecordField, 300000},
        {"record fields in kg A fs",
         [](Random& r) {
             return RecordField(r) * (r() & 1 ? 1e10L : r() & 2 ? 1e-5L : 1e15L);
         },
         300000},
        {"expression results", [](Random& r) { return NormalWithin(r, 1000); }, 200000},
        {"whole numbers",
         [](Random& r) { return static_cast<long double>(static_cast<int64_t>(r()) >> r() % 64); },
         150000},
        {"binary fractions n + 2^-k",
         [](Random& r) {
             const auto n = static_cast<long double>(r() >> (1 + r() % 63));
             return n + std::ldexp(1.0L, -1 - static_cast<int>(r() % 62));
         },
         100000},
        {"near a half", [](Random& r) { return NearAHalf(r, 300); }, 100000},
        {"huge and tiny", [](Random& r) { return NormalWithin(r, 16382); }, 20000},
        {"huge and tiny near a half", [](Random& r) { return NearAHalf(r, 4900); }, 10000},
        {"subnormals", [](Random& r) { return Extended(r() & 1, 0, (r() | 1) >> (1 + r() % 63)); },
         10000},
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
                if (fast != oracle && ++mismatches <= 5) {
                    char value[64];
                    std::snprintf(value, sizeof value, "%La", x);
                    ADD_FAILURE() << range.name << ": " << value << " at width " << width << ": '"
                                  << fast << "', the digit routine '" << oracle << "'";
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << range.name;
    }
}

}  // namespace
