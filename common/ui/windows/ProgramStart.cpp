#include "windows/ProgramStart.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace halvern {

namespace {

// A window manager answers a map request within milliseconds; one that has not answered after
// the first wait has most likely lost it. Later waits grow for a window manager slowed by a
// loaded machine.
constexpr int kFirstWaitMs = 600;
constexpr int kMostTries = 7;

bool WaitsForMap(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && !window.isMinimized() && handle != nullptr &&
           !handle->isExposed();
}

void ShowAgainUnlessExposed(const QPointer<QWidget>& window, int tries, int waitMs) {
    QTimer::singleShot(waitMs, [window, tries, waitMs] {
        if (!window || !WaitsForMap(*window)) return;
        // Hiding withdraws the unanswered request; showing asks the window manager anew.
        window->hide();
        window->show();
        if (tries > 1) ShowAgainUnlessExposed(window, tries - 1, waitMs * 2);
    });
}

}  // namespace

void ShowMainWindow(QWidget* mainWindow) {
    mainWindow->show();
    // Only X11 lets a map request go unanswered this way.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        ShowAgainUnlessExposed(QPointer<QWidget>(mainWindow), kMostTries, kFirstWaitMs);
}

}  // namespace halvern
