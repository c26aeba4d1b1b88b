#include "processes/ProcessHost.h"

#include "numbers/NumberText.h"
#include "numbers/ShortString.h"

namespace halvern {

std::string ProgressText(int64_t records) {
    return CutTo("Working... please wait (" + std::to_string(records) + " records processed)", 60);
}

std::string PassProgressText(int pass, int passes, int64_t records, int64_t total) {
    return "Working... function " + std::to_string(pass) + " of " + std::to_string(passes) + ": " +
           GroupThousands(std::to_string(records)) + " of " +
           GroupThousands(std::to_string(total)) + " records";
}

void RecordingProcessHost::statusText(const std::string& text) {
    events.push_back("status: " + text);
    ++statusCount;
}

void RecordingProcessHost::pumpEvents() {
    events.push_back("pump");
    ++pumps;
    if (onPump) onPump(*this);
}

}  // namespace halvern
