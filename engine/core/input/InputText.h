// The engine's side of reading an input file's text: the note on why a file was refused, logged.
#pragma once

#include <string>

#include "files/InputFileText.h"
#include "host/EngineHost.h"

namespace halvern {

// The note, when there is one, as a red log line after the reader's own.
void LogInputFileNote(EngineHost& host, const std::string& path);

}  // namespace halvern
