#pragma once
// The quit flag, the input PeekMessage caught and the paints held back,
// shared by the loop functions, the windows' paints and the application.

#include <QPointer>
#include <QWindow>

class QWidget;

namespace tvui {
bool QuitPosted();
int QuitCode();
void ClearQuit();
// Hands input caught by PeekMessage and not taken to its widgets; false
// when there was none.
bool DeliverWaitingInput();

// While a window's client area paints, paints of that window a pump takes
// wait for the paint to end, as Qt cannot paint a window within its own
// paint.
class WindowPainting {
public:
    explicit WindowPainting(QWidget* area);
    ~WindowPainting();
    WindowPainting(const WindowPainting&) = delete;
    WindowPainting& operator=(const WindowPainting&) = delete;

private:
    QPointer<QWindow> m_window;
};

// True while a client area of the widget's window paints. Qt paints the
// areas of a window it found waiting one after another: a widget of the
// window leaving it or going in the meantime must wait until the paint is
// over, or Qt goes on to paint a widget no longer in it.
bool WindowPaints(QWidget* widget);

// A loop of its own run by work a pump does (a frame's modal loop) pumps at
// the pump's loop level, yet its window is answered while it runs: the
// pump's holding of pictures is let go for as long as the loop lasts, and
// what it held goes up.
class PicturesShownInLoop {
public:
    PicturesShownInLoop();
    ~PicturesShownInLoop();
    PicturesShownInLoop(const PicturesShownInLoop&) = delete;
    PicturesShownInLoop& operator=(const PicturesShownInLoop&) = delete;

private:
    bool m_outerHold;
};
}  // namespace tvui
