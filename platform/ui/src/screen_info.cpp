/*
 * Gives the primary screen's colour depth, or 0 when there is no screen.
 */
#include "platform/ui/screen_info.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt_app.h"

int GetScreenBitsPerPixel() {
    tvui::EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 0;
}
