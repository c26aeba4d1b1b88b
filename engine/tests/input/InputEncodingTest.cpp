// Input files saved by editors that mark their encoding: a UTF-8 byte-order mark is dropped, and
// UTF-16 text is refused, each reader saying why.
#include <gtest/gtest.h>

#include "EngineTestRuns.h"

namespace halvern::test {
namespace {

// ASCII text as UTF-16, little-endian, with or without its byte-order mark.
std::string Utf16(const std::string& text, bool mark) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

TEST(InputEncoding, EveryReaderSkipsAByteOrderMarkAndRefusesUtf16) {
    for (const char* ext : {".prj", ".trg", ".mdl", ".run", ".imp"}) {
        for (const int form : {0, 1, 2}) {  // UTF-8 with its mark, UTF-16 with and without
            SCOPED_TRACE(std::string(ext) + " form " + std::to_string(form));
            TestProject p;
            p.write();
            const std::string text = Lines(p.lines(ext));
            p.folder.write("cu" + std::string(ext),
                           form == 0 ? "\xEF\xBB\xBF" + text : Utf16(text, form == 1));
            RunSimulationSteps(p.names(), true, p.rs);
            const std::string said =
                Joined(p.host.messages.texts()) + "\n" + Joined(RedLines(p.host));
            const std::string note = p.path(ext) + " is UTF-16 text: save it as plain text.";
            // Nothing said of a marked file; the note among the refusal's words for UTF-16.
            EXPECT_TRUE(form == 0 ? said == "\n" : said.find(note) != std::string::npos) << said;
            EXPECT_EQ(p.output("dynvars.osl").empty(), form != 0);
        }
    }
}

}  // namespace
}  // namespace halvern::test
