#include "platform/gdi/system_profile.h"

#include <QPrinterInfo>
#include <algorithm>
#include <cstring>
#include <string>

#include "qt_app.h"

namespace {

bool SameName(const char* a, const char* b) {
    return a != nullptr && strcasecmp(a, b) == 0;
}

}  // namespace

DWORD GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size) {
    std::string value = defaultValue != nullptr ? defaultValue : "";
    if (SameName(section, "windows") && SameName(key, "device")) {
        tvui::EnsureApplication();
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (!printer.isNull() && !printer.printerName().isEmpty())
            value = printer.printerName().toStdString() + ",CUPS,CUPS:";
    }
    if (buffer == nullptr || size == 0)
        return 0;
    const std::size_t copied = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}
