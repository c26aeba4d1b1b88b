// The impact-point file, loaded as the run loads it: the check before allocation and the line
// reader of the impact loop, which must agree on every line.
#include <cstdlib>

#include "FuzzFiles.h"
#include "input/ImpactFile.h"
#include "input/InputText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace halvern;
    TextReader file;
    if (!OpenInputText(file, fuzz::WriteScratchFile("fuzz.imp", fuzz::AsText(data, size))))
        return 0;
    RecordingHost host;
    const bool accepted = CheckImpactFile(file, "fuzz.imp", host);
    TextReader in = file;
    TImpactLine line;
    int points = 0;
    bool allGood = true;
    while (NextImpactLine(in, line)) {
        ++points;
        if (!CheckImpactLine(line, "fuzz.imp", host)) allGood = false;
    }
    if (accepted != (allGood && points > 0)) std::abort();
    return 0;
}
