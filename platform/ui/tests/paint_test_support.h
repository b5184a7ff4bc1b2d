#pragma once
// Pumping and reading the screen for the tests of windows' paints.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/gdi/dc.h"
#include "platform/ui/win_app.h"

namespace painttest {

inline void PumpFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Pumps until done() or two seconds pass.
inline bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// What the screen shows at a point of the widget.
inline QRgb ShownAt(QWidget* widget, int x, int y) {
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(x, y));
    return QGuiApplication::primaryScreen()
        ->grabWindow(top->winId(), at.x(), at.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

inline QRgb Q(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace painttest
