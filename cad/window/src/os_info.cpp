#include "cad/window/os_info.h"

#include <sys/utsname.h>

#include <cstdio>
#include <memory>

#include "cad/base/cad_library.h"
#include "platform/ui/message_box.h"

namespace {

std::unique_ptr<tOperatingSystem>& Record() {
    static std::unique_ptr<tOperatingSystem> record;
    return record;
}

}  // namespace

std::int32_t cadOsVersionCode(std::int32_t platform, std::int32_t major, std::int32_t minor) {
    if (platform == 2) {
        if (major == 4 && minor == 0)
            return 4;
        if (major == 4 && minor == 10)
            return 5;
        if (major == 4 && minor == 90)
            return 6;
        return 0;
    }
    if (major == 3)
        return 7;
    if (major == 4)
        return 8;
    if (major == 5 && minor == 0)
        return 9;
    if (major == 5 && minor == 1)
        return 10;
    if (major >= 6)
        return 11;
    return 0;
}

tOperatingSystem::tOperatingSystem() {
    utsname name{};
    int kernelMajor = 0, kernelMinor = 0, patch = 0;
    if (uname(&name) != 0 || std::sscanf(name.release, "%d.%d.%d", &kernelMajor, &kernelMinor, &patch) < 2)
        return;  // the defaults: the old family, 4.0
    // The kernel's numbers, as the current family's newest version.
    platform = 3;
    major = kernelMajor;
    minor = kernelMinor;
    build = patch;
    versionCode = major >= 6 ? cadOsVersionCode(platform, major, minor) : 11;
}

tOperatingSystem* GetOSInfo() {
    if (!Record()) {
        CWnd* frame = cadLibrary().frame;
        MessageBox(frame != nullptr ? frame->m_hWnd : nullptr, "OSInfo not yet initialized", "Error",
                   MB_OK | MB_ICONERROR);
        return nullptr;
    }
    return Record().get();
}

void cadMakeOsInfo() {
    Record() = std::make_unique<tOperatingSystem>();
}
