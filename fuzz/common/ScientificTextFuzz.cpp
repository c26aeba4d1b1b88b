// The scientific number text on any extended real: ten bytes make the value (every encoding,
// the invalid ones too), the next byte the width. The fast path and the digit routine must
// write the same text.
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace halvern;
    if (size < 11) return 0;
    long double x = 0;
    std::memcpy(&x, data, 10);
    const int width = data[10] % 32;
    if (FormatScientific(x, width) != FormatScientificByDigits(x, width)) std::abort();
    std::string appended = "x";
    AppendScientific(appended, x, width);
    if (appended.compare(1, std::string::npos, FormatScientificByDigits(x, width)) != 0)
        std::abort();
    return 0;
}
