/*
 * Formats messages and shows them as error, information, warning or low-memory boxes, and makes
 * the warning sounds. Two registered queries steer this: the answer query can stand in for the
 * user on information and warning boxes, and the owner query supplies the window for information
 * boxes. Error and low-memory boxes ask neither, so they appear even while a macro is answering.
 */
#include "cad/base/message_boxes.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/ui/message_box.h"

namespace {

constexpr std::size_t kLongestWarning = 1024;

std::function<bool()>& AnswerQuery() {
    static std::function<bool()> query;
    return query;
}

std::function<HWND()>& OwnerQuery() {
    static std::function<HWND()> query;
    return query;
}

}  // namespace

BOOL (*cadBeepSound)(UINT type) = &MessageBeep;

std::string cadFormatV(const char* format, va_list args) {
    if (format == nullptr)
        return {};
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // The extra place is the string's own terminator, which vsnprintf overwrites with a zero.
    if (n > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

void cadSetMessageAnswerQuery(std::function<bool()> query) {
    AnswerQuery() = std::move(query);
}

void cadSetMessageOwnerQuery(std::function<HWND()> query) {
    OwnerQuery() = std::move(query);
}

int cadErrorBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    if (cadBeepSound != nullptr)
        cadBeepSound(MB_ICONERROR);
    return MessageBox(nullptr, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

int cadInfoBox(const char* format, ...) {
    // An empty std::function throws when called, so it is tested first; an answered box is never
    // formatted or shown.
    if (AnswerQuery() && AnswerQuery()())
        return IDOK;
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    const HWND owner = OwnerQuery() ? OwnerQuery()() : nullptr;
    return MessageBox(owner, text.c_str(), "Information", MB_OK | MB_ICONINFORMATION);
}

int cadWarningBox(HWND owner, const char* format, ...) {
    // A macro's answer stands for the user's OK.
    if (AnswerQuery() && AnswerQuery()())
        return 1;
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    if (text.size() > kLongestWarning)
        text.resize(kLongestWarning);
    return MessageBox(owner, text.c_str(), "", MB_OK | MB_ICONWARNING);
}

void cadLowMemoryBox(const char* text) {
    // The text is shown as it stands, so no string has to be allocated here when memory is short.
    MessageBox(nullptr, text, "Low on Memory", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

void cadBeep(int /*tone*/, int /*length*/) {
    if (cadBeepSound != nullptr)
        cadBeepSound(MB_OK);
}

void cadErrorBeep() {
    if (cadBeepSound != nullptr)
        cadBeepSound(MB_ICONERROR);
}

void cadAlarm() {
    for (int i = 0; i < 3; ++i)
        cadBeep();
}
