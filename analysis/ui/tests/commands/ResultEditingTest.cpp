// A result larger than 50 MB opens in an editor only after the user agrees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ResultEditing.h"
#include "basics/MessageSink.h"
#include "files/FileSafety.h"

namespace {

TEST(ResultEditing, LargeResultsAsk) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brisal_result_editing_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string small = (dir / "small.dat").string();
    const std::string large = (dir / "large.dat").string();
    ASSERT_TRUE(halvern::WriteFileReplacing(small, ""));
    std::filesystem::resize_file(small, brisal::kLargeResultBytes);  // 50 MB exactly: no question
    ASSERT_TRUE(halvern::WriteFileReplacing(large, ""));
    std::filesystem::resize_file(large, brisal::kLargeResultBytes + 1);  // sparse: no disk used
    halvern::RecordingSink sink;
    EXPECT_TRUE(brisal::MayOpenResultInEditor(small, sink));
    EXPECT_TRUE(brisal::MayOpenResultInEditor((dir / "missing.dat").string(), sink));
    EXPECT_TRUE(sink.entries().empty());
    sink.scriptAnswers({false, true});
    EXPECT_FALSE(brisal::MayOpenResultInEditor(large, sink));
    EXPECT_TRUE(brisal::MayOpenResultInEditor(large, sink));
    EXPECT_EQ(sink.texts(),
              std::vector<std::string>(
                  2, large + " is larger than 50 MB (50.1 MB). Open it in an editor?"));
    std::filesystem::remove_all(dir);
}

// Decimal megabytes, as the threshold counts them, to a tenth rounded up.
TEST(ResultEditing, QuestionGivesTheSizeInDecimalMegabytes) {
    const struct {
        uint64_t bytes;
        const char* size;
    } cases[] = {{247'500'000, "247.5"},
                 {247'400'001, "247.5"},
                 {50'000'001, "50.1"},
                 {3ull << 30, "3221.3"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            brisal::LargeResultQuestion("r.dat", c.bytes),
            std::string("r.dat is larger than 50 MB (") + c.size + " MB). Open it in an editor?");
}

}  // namespace
