#include "ResultEditing.h"

#include <filesystem>
#include <system_error>

#include "numbers/NumberText.h"

namespace brisal {

bool MayOpenResultInEditor(const std::string& fileName, halvern::MessageSink& sink) {
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(fileName, ec);
    if (ec || bytes <= kLargeResultBytes) return true;
    return sink.askYesNo(LargeResultQuestion(fileName, bytes), halvern::BoxIcon::Warning);
}

// Decimal megabytes, as the 50 MB of the threshold, to a tenth rounded up (as `ls --si` rounds):
// a size over the threshold never reads as 50.0.
std::string LargeResultQuestion(const std::string& fileName, uint64_t bytes) {
    const uint64_t tenths = bytes / 100'000 + (bytes % 100'000 != 0);
    return fileName + " is larger than 50 MB (" +
           halvern::FormatFixed(static_cast<long double>(tenths) / 10, 0, 1) +
           " MB). Open it in an editor?";
}

}  // namespace brisal
