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

// Reads whole numbers from text into the values in order; those missing stay.
void ReadWholeNumbers(const std::string& text, long* values[], int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            return;
        *values[i] = value;
        p = end;
        while (*p == ' ' || *p == ',')
            ++p;
    }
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
    char proposed[64];
    std::snprintf(proposed, sizeof proposed, "%d %d %d", a, b, c);
    std::string text = proposed;
    if (AskString(prompt, text, 255) != 0)
        return -1;
    long values[3] = {a, b, c};
    long* targets[3] = {&values[0], &values[1], &values[2]};
    ReadWholeNumbers(text, targets, 3);
    a = static_cast<int>(values[0]);
    b = static_cast<int>(values[1]);
    c = static_cast<int>(values[2]);
    return 0;
}

int tDialogPrompts::AskLong(const char* prompt, long& value) {
    std::string text = std::to_string(value);
    if (AskString(prompt, text, 255) != 0)
        return -1;
    long* targets[1] = {&value};
    ReadWholeNumbers(text, targets, 1);
    return 0;
}

int tDialogPrompts::AskShort(const char* prompt, std::int16_t& value) {
    long wide = value;
    const int result = AskLong(prompt, wide);
    value = static_cast<std::int16_t>(wide);
    return result;
}

int tDialogPrompts::GetPolygon(const char*, std::vector<tPolygonPoint>&) {
    return 1;
}
