#include "cad/macro/dialog_prompts.h"

#include <cstdio>
#include <cstdlib>

#include "cad/base/cad_library.h"
#include "cad/macro/item_menu.h"
#include "cad/macro/text_inp_dlg.h"
#include "cad/macro/yes_no_dlg.h"
#include "platform/ui/modal_answers.h"

namespace {

// One modal interaction standing in for the prompt bar:
// true with the answer's text when answered with OK; result says whether it
// was answered at all (false: the user must be asked).
bool TakeDialogAnswer(const char* kind, const char* caption, const char* text, std::string& answer,
                      bool& taken) {
    ModalAnswer queued;
    taken = uiTakeAnswer(queued, IDCANCEL);
    if (!taken)
        return false;
    uiRecord(ModalRecord{kind, caption, text != nullptr ? text : "", 0, queued.result});
    if (queued.result != IDOK)
        return false;
    answer = queued.text;
    return true;
}

// The host's prompt bar exists but is not shown.
bool PromptBarHidden() {
    CWnd* bar = CWnd::FromHandle(cadLibrary().statusWindow);
    return bar != nullptr && !bar->IsWindowVisible();
}

}  // namespace

int tDialogPrompts::AskYesNo(const char* prompt, int defaultYes, CWnd* corner) {
    return cadYesNoDialog(prompt, defaultYes, corner);
}

int tDialogPrompts::AskMenu(const char* items) {
    return cadTrackItemMenu(items);
}

int tDialogPrompts::AskString(const char* prompt, std::string& text, int maxLength) {
    std::string answer = text;
    int result = 0;
    bool taken = true;
    if (PromptBarHidden())
        result = cadTextInputDialog(prompt, answer);
    else if (!TakeDialogAnswer("Dialog", "Input", prompt, answer, taken))
        result = taken ? -1 : cadTextInputDialog(prompt, answer);
    if (result != 0)
        return result;
    text = maxLength >= 0 && answer.size() > static_cast<std::size_t>(maxLength)
               ? answer.substr(0, static_cast<std::size_t>(maxLength))
               : answer;
    return 0;
}

int tDialogPrompts::AskThreeInts(const char* prompt, int& a, int& b, int& c) {
    double values[3] = {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)};
    const int result = AskNumbers(prompt, values, 3, true);
    a = cadCutTo<int>(values[0]);
    b = cadCutTo<int>(values[1]);
    c = cadCutTo<int>(values[2]);
    return result;
}

int tDialogPrompts::AskLong(const char* prompt, long& value) {
    double wide = static_cast<double>(value);
    const int result = AskNumbers(prompt, &wide, 1, true);
    value = cadCutTo<long>(wide);
    return result;
}

int tDialogPrompts::AskShort(const char* prompt, std::int16_t& value) {
    double wide = value;
    const int result = AskNumbers(prompt, &wide, 1, true);
    value = cadCutTo<std::int16_t>(wide);
    return result;
}

int tDialogPrompts::GetPolygon(const char*, std::vector<tPolygonPoint>&) {
    return 1;
}
