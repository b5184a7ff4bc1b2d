// CAD.INI read for its print profiles (tPrintSettings::ReadProfiles): every
// name keeps to its length, every printed colour is a colour, and the current
// profile written back and read again gives the same record.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/render/print_pens.h"
#include "core/ini_list.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("CAD.INI", data, size);
    tPrintSettings settings;
    {
        INI_LIST ini(path.c_str());
        settings.ReadProfiles(ini, nullptr);
        if (settings.currentProfile.size() > kProfileNameLength)
            std::abort();
        for (const std::string& name : settings.profileNames)
            if (name.size() > kProfileNameLength)
                std::abort();
        for (COLORREF colour : settings.penColour)
            if (colour > 0xFFFFFF)
                std::abort();
        settings.WriteProfile(ini, nullptr);
    }
    INI_LIST again(path.c_str());
    tPrintSettings back;
    back.ReadProfiles(again, nullptr);
    if (back.currentProfile != settings.currentProfile || back.minPen != settings.minPen ||
        back.maxPen != settings.maxPen || back.printerArcs != settings.printerArcs ||
        std::memcmp(back.penColour, settings.penColour, sizeof back.penColour) != 0)
        std::abort();
    return 0;
}
