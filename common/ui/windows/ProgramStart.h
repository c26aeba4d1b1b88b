// The start of a program: its main window shown, and seen to be mapped.
#pragma once

class QWidget;

namespace halvern {

// Shows the main window (main() calls this before exec). On X11 a window manager that is still
// starting takes over the map requests of the screen and may leave one unanswered: the window
// is then never mapped while the program takes it as shown. A main window that is shown but
// still not exposed a while later is therefore shown again, at growing intervals, until it is
// exposed, hidden or minimised by the program or the user, or the tries run out.
void ShowMainWindow(QWidget* mainWindow);

}  // namespace halvern
