/*
 * Shows a Windows message box through QMessageBox and returns the Windows id of the button chosen.
 * MessageBox works out the button set and the default id from the type bits, then either uses the
 * answer uiTakeAnswer supplies, with no box shown, or has AskUser run the box in a nested event
 * loop. Both ways end in one uiRecord call before the result goes back. Ids stay Windows ones
 * outside AskUser, which maps them to Qt buttons and back.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/gdi/vector_state.h"
#include "platform/ui/modal_answers.h"
#include "qt_app.h"
#include "window_impl.h"

namespace {

// The box's buttons, left to right, as Windows orders them for each set.
std::vector<int> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        // MB_OK and any type not listed get a lone OK, so the set is never empty and
        // DefaultButtonOf may call front().
        default:
            return {IDOK};
    }
}

// MB_DEFBUTTONn picks the n-th button; one past the set falls back to the first.
int DefaultButtonOf(UINT type, const std::vector<int>& buttons) {
    // MB_DEFBUTTON2 is 0x100, which shifts to index 1, so with MB_YESNO the default is IDNO;
    // MB_DEFBUTTON3 gives 2, past that set, and the default is IDYES.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

// Escape answers Cancel where the box has one, and OK on a lone OK box; other
// sets cannot be dismissed without a choice.
int EscapeButtonOf(const std::vector<int>& buttons) {
    for (int id : buttons) {
        if (id == IDCANCEL) {
            return IDCANCEL;
        }
    }
    // 0 means no escape button, as no button id is 0: MB_YESNO gives 0, MB_OK gives IDOK.
    return buttons.size() == 1 ? buttons.front() : 0;
}

QMessageBox::StandardButton QtButtonOf(int id) {
    switch (id) {
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDABORT:
            return QMessageBox::Abort;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDIGNORE:
            return QMessageBox::Ignore;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        // IDOK has no case of its own and lands here.
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIconOf(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int AskUser(HWND owner, const QString& text, const QString& caption, UINT type,
            const std::vector<int>& buttons, int defaultButton) {
    // Qt needs its application object before any widget is built.
    tvui::EnsureApplication();
    QMessageBox box(QtIconOf(type), caption, text, QMessageBox::NoButton, tvui::WidgetOf(owner));
    // clickedButton() returns a pointer, so each button is kept beside the id it stands for.
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (int id : buttons) {
        QPushButton* button = box.addButton(QtButtonOf(id));
        made.emplace_back(button, id);
        if (id == defaultButton) {
            box.setDefaultButton(button);
        }
        if (id == EscapeButtonOf(buttons)) {
            box.setEscapeButton(button);
        }
    }
    // Set before the box is shown, because changing the flags of a visible window hides it.
    if (type & (MB_SYSTEMMODAL | MB_TOPMOST)) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.exec();
    for (const auto& [button, id] : made) {
        if (box.clickedButton() == button) {
            return id;
        }
    }
    // Reached when the box ended with none of its buttons clicked; the caller still gets an id
    // from the box's own set.
    return EscapeButtonOf(buttons) != 0 ? EscapeButtonOf(buttons) : defaultButton;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    tVectorStateGuard clearOnReturn;
    const std::vector<int> buttons = ButtonsOf(type);
    const int defaultButton = DefaultButtonOf(type, buttons);
    // Windows captions a box without one "Error".
    const std::string captionText = caption != nullptr ? caption : "Error";
    // A std::string cannot be made from null. The copies also keep the record true to the call if
    // the caller's buffers change while the box runs.
    const std::string messageText = text != nullptr ? text : "";

    ModalAnswer answer;
    int result = 0;
    if (uiTakeAnswer(answer, defaultButton)) {
        result = answer.result;
    } else {
        result = AskUser(owner, QString::fromStdString(messageText), QString::fromStdString(captionText),
                         type, buttons, defaultButton);
    }
    // Recorded only now, since the record carries the result.
    uiRecord(ModalRecord{"MessageBox", captionText, messageText, type, result, owner});
    return result;
}

BOOL MessageBeep(UINT /*type*/) {
    // The desktop has one bell; the box kind only chose a sound on Windows.
    tvui::EnsureApplication();
    QApplication::beep();
    // QApplication::beep() returns nothing, so there is no failure to pass on.
    return TRUE;
}
