#include "input/InputText.h"

namespace halvern {

void LogInputFileNote(EngineHost& host, const std::string& path) {
    if (const std::string note = InputFileNote(path); !note.empty())
        LogLine(host, "  " + note, colour::Red);
}

}  // namespace halvern
