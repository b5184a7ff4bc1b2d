#include "cad/base/message_boxes.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "platform/ui/message_box.h"

std::string cadFormatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

int cadErrorBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    MessageBeep(MB_ICONERROR);
    ErrorMessage(text.c_str());
    return IDOK;
}

int cadInfoBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    InfoMessage(text.c_str());
    return IDOK;
}

int cadWarningBox(HWND owner, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = cadFormatV(format, args);
    va_end(args);
    return MessageBox(owner, text.c_str(), "", MB_OK | MB_ICONWARNING);
}

void cadLowMemoryBox(const char* text) {
    MessageBox(nullptr, text, "Low on Memory", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

void cadBeep() {
    MessageBeep(MB_OK);
}
