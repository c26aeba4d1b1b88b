// The RTF reader on any bytes, and the writer on what it read: what the writer writes reads
// back, and is written again byte for byte the same. The writer also gets font names as a
// window may hold them, which no reader would make.
#include <cstdlib>
#include <string_view>

#include "FuzzFiles.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

// A document with the default font named by the bytes before the first line end and a run's
// font by those after it: saved, read back and saved again, it is the first save.
void CheckFontNamesSaveTwiceTheSame(std::string_view bytes) {
    using namespace halvern;
    RichDoc doc;
    const size_t cut = bytes.find('\n');
    doc.defaultFont = std::string(bytes.substr(0, cut));
    RichCharFormat run;
    if (cut != std::string_view::npos) run.font = std::string(bytes.substr(cut + 1));
    AppendRichText(doc.paragraphs.emplace_back(), "x", run);
    const std::string written = WriteRtf(doc);
    const RtfReadResult again = ReadRtf(written);
    if (!again.ok || WriteRtf(again.doc) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace halvern;
    if (size <= 256) CheckFontNamesSaveTwiceTheSame(fuzz::AsText(data, size));
    const RtfReadResult read = ReadRtf(fuzz::AsText(data, size));
    if (!read.ok) return 0;
    const std::string written = WriteRtf(read.doc);
    const RtfReadResult again = ReadRtf(written);
    if (!again.ok) std::abort();
    if (WriteRtf(again.doc) != written) std::abort();
    if (RichPlainText(again.doc) != RichPlainText(read.doc)) std::abort();
    return 0;
}
