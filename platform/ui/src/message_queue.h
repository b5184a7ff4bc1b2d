#pragma once
// The quit flag and the input PeekMessage caught, shared by the loop
// functions and the application object.

namespace tvui {
bool QuitPosted();
int QuitCode();
void ClearQuit();
// Hands input caught by PeekMessage and not taken to its widgets; false
// when there was none.
bool DeliverWaitingInput();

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
