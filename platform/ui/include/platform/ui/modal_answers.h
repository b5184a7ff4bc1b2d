#pragma once
// Answers to modal interactions (message boxes, modal dialogs, file, colour,
// font and print dialogs), given ahead. Each modal interaction takes the next
// queued answer instead of waiting for the user, and is recorded. With no
// answer queued and no screen to show it on (QT_QPA_PLATFORM=offscreen), the
// interaction takes its default answer at once and names itself on standard
// error, so nothing ever waits for a person and a missed answer is easy to see.

#include <functional>
#include <string>
#include <vector>

#include "platform/win/windefs.h"

struct ModalAnswer {
    int result = IDOK;  // the button or dialog result
    std::string text;   // a chosen file name, folder, printer ... where the interaction returns one
};

struct ModalRecord {
    std::string kind;      // "MessageBox", "Dialog", "FileDialog" ...
    std::string caption;   // the box's or dialog's caption
    std::string text;      // the message text, or the dialog's name
    UINT type = 0;         // MB_* flags of a message box
    int result = 0;        // the answer taken
    HWND owner = nullptr;  // the window a message box was shown over (null: none)
};

void uiQueueAnswer(int result, std::string text = {});
// Forgets queued answers and recorded interactions.
void uiClearAnswers();
// The interactions shown since the last uiClearAnswers, oldest first.
const std::vector<ModalRecord>& uiModalRecords();
// True when no screen can show a window (offscreen or no display).
bool uiIsHeadless();

// Steps a test takes inside the next modal window loops (a frame's
// RunModalLoop), in order, each given the window; uiClearAnswers forgets them.
class CWnd;
void uiQueueModalAction(std::function<void(CWnd*)> action);
bool uiTakeModalAction(std::function<void(CWnd*)>& action);

// For the layer's modal interactions: takes the next queued answer, or the
// default when headless with none queued; false when the user must be asked.
bool uiTakeAnswer(ModalAnswer& answer, int defaultResult);
// Records an interaction and its result.
void uiRecord(ModalRecord record);
