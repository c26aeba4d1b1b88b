#include "input/OutputClash.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "EngineUiTestFiles.h"

namespace halvern {
namespace {

using testing::ScratchFolder;

// Only the outputs the run records are compared; an output that leads to an earlier one (here
// through a link to a file not yet made) is named with that one's role.
TEST(OutputClash, RunOutputsCompareOnlyWhatTheRunRecords) {
    ScratchFolder dir("clash");
    std::filesystem::create_symlink(dir.file("a.dyn"), dir.file("link.out"));
    struct Case {
        const char* initial;
        const char* inelastic;
        bool recordInitial;
        bool recordInelastic;
        const char* output;  // "" for no clash
        const char* name;
        const char* other;
    };
    const Case cases[] = {
        {"b.ini", "c.inl", true, true, "", "", ""},
        {"a.dyn", "c.inl", true, true, "initial conditions", "a.dyn",
         "dynamical variables output file"},
        {"a.dyn", "c.inl", false, true, "", "", ""},
        {"b.ini", "b.ini", true, true, "inelastic", "b.ini", "initial conditions output file"},
        {"b.ini", "b.ini", false, true, "", "", ""},
        {"b.ini", "link.out", true, true, "inelastic", "link.out",
         "dynamical variables output file"},
        {"b.ini", "link.out", true, false, "", "", ""},
    };
    for (const Case& c : cases) {
        TEngineFileNames names;
        names.dynamics = dir.file("a.dyn");
        names.initialConditions = dir.file(c.initial);
        names.inelasticEvents = dir.file(c.inelastic);
        const auto clash =
            FindOutputClash(RunOutputs(names, c.recordInitial, c.recordInelastic), {});
        SCOPED_TRACE(std::string(c.initial) + " " + c.inelastic);
        ASSERT_EQ(clash.has_value(), *c.output != '\0');
        if (!clash) continue;
        EXPECT_EQ(clash->output, c.output);
        EXPECT_EQ(clash->name, dir.file(c.name));
        EXPECT_EQ(clash->other, c.other);
    }
}

}  // namespace
}  // namespace halvern
