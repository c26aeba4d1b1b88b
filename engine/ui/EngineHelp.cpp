#include "EngineHelp.h"

#include "messages/HelpWindow.h"

namespace halvern {

void ShowEngineHelp(int context) {
    ShowHelp(kEngineHelpProgram, context);
}

}  // namespace halvern
