#include "cad/macro/dialog_prompts.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"

namespace {

// One modal interaction: true with the answer's text when answered with OK.
bool TakeDialogAnswer(const char* kind, const char* caption, const char* text, std::string& answer) {
    ModalAnswer taken;
    // With a screen and nothing queued the window's own prompt bar asks; this
    // layer has no dialog of its own to show, so the question is cancelled.
    if (!uiTakeAnswer(taken, IDCANCEL))
        taken = ModalAnswer{IDCANCEL, {}};
    uiRecord(ModalRecord{kind, caption, text != nullptr ? text : "", 0, taken.result});
    if (taken.result != IDOK)
        return false;
    answer = taken.text;
    return true;
}

}  // namespace

int tDialogPrompts::AskYesNo(const char* prompt, int defaultYes) {
    const UINT type = MB_YESNO | MB_ICONQUESTION | (defaultYes ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    return MessageBox(nullptr, prompt, "", type) == IDYES ? 1 : 0;
}

int tDialogPrompts::AskMenu(const char* items) {
    std::string answer;
    if (!TakeDialogAnswer("Menu", "Cadpopup", items, answer) || answer.empty())
        return -1;
    char* end = nullptr;
    const long number = std::strtol(answer.c_str(), &end, 10);
    return *end == '\0' ? static_cast<int>(number) : static_cast<unsigned char>(answer[0]);
}

int tDialogPrompts::AskString(const char* prompt, std::string& text, int maxLength) {
    std::string answer;
    if (!TakeDialogAnswer("Dialog", "Input", prompt, answer))
        return -1;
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
