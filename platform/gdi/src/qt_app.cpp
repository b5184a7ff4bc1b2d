#include "qt_app.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "platform/gdi/vector_state.h"

namespace tvui {

QApplication& EnsureApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    // Without a display the default platform plugin would abort the process.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool noDisplay =
        (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
    if (noDisplay && std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "terravane";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        auto* made = new QApplication(argc, argv);
        // Qt gives the C library the desktop's locale; numbers in files,
        // macros and answers are written and read with a point for decimals.
        std::setlocale(LC_NUMERIC, "C");
        tvClearVectorState();  // the start leaves the registers in use
        return made;
    }();
    return *application;
}

}  // namespace tvui
