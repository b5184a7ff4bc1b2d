/*
 * Runs a frame window modally in a nested loop until EndModalLoop is called, the window is gone or
 * a quit is posted. A pass delivers waiting input and events, then shows a window whose showing
 * was put off, then runs a queued action, and only with none of these left waits or, when
 * headless, closes the window. EndModalLoop just stores the result and a flag, which the loop
 * notices at its next check.
 */
#include <QApplication>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "message_queue.h"
#include "qt_app.h"

int CFrameWnd::RunModalLoop(DWORD flags) {
    // A frame without a window, or one already in its loop, gets -1 and leaves no record.
    if (m_hWnd == nullptr || m_inModal) {
        return -1;
    }
    tvui::EnsureApplication();
    m_inModal = true;
    const tvui::PicturesShownInLoop picturesShown;
    m_modalEnded = false;
    m_modalResult = -1;
    bool shown = (flags & MLF_SHOWONIDLE) == 0;
    bool closeSent = false;
    std::string caption;
    GetWindowText(caption);
    while (!m_modalEnded && IsWindow()) {
        const bool delivered = tvui::DeliverWaitingInput();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_modalEnded) {
            break;
        }
        if (tvui::QuitPosted()) {
            break;
        }
        // With MLF_SHOWONIDLE the window waits for the first pass that delivered no input.
        if (!shown && !delivered) {
            shown = true;
            // A window shown already keeps its state (maximised, say).
            if (!IsWindowVisible()) {
                ShowWindow(SW_SHOWNORMAL);
            }
            continue;
        }
        std::function<void(CWnd*)> action;
        if (uiTakeModalAction(action)) {
            action(this);
            continue;
        }
        if (uiIsHeadless()) {
            // Nothing is left to do in it and nobody can see it: closed as the user would.
            if (!closeSent) {
                // Sent only once: if the window stays open, a later idle pass gives up with -1
                // instead of looping for ever.
                closeSent = true;
                SendMessage(WM_CLOSE);
                continue;
            }
            std::fprintf(stderr, "Modal window \"%s\" did not end when closed; ended with -1\n", caption.c_str());
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    m_inModal = false;
    const int result = m_modalEnded ? m_modalResult : -1;
    m_modalEnded = false;
    uiRecord(ModalRecord{"Frame", caption, caption, 0, result});
    return result;
}

void CFrameWnd::EndModalLoop(int result) {
    if (m_inModal) {
        m_modalResult = result;
        m_modalEnded = true;
    }
}
