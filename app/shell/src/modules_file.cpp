/*
 * Writes a text list of the program's modules, one line with file name and version for each.
 * WriteModulesFile walks a fixed table and asks the platform helper for a library's version, or
 * GetProgramVersion for the row that names no library. If the program's version block cannot be
 * read, its line shows Unknown.
 */
#include "shell/modules_file.h"

#include <cstdio>
#include <memory>
#include <new>

#include "platform/win/system_info.h"
#include "platform/win/version_info.h"

namespace {

// The file name each line shows and the build target whose version it reads.
// A library not built yet (or not loaded) reads "Unknown"; the program's
// line is its own version block.
struct ModuleLine {
    const char* fileName;
    const char* library;
};

constexpr ModuleLine kModules[] = {
    {"Terravane.exe", nullptr},       {"Cad.dll", "CAD"},           {"Core.dll", "Core"},
    {"Projection.dll", "Projection"}, {"Turn.dll", "Turn"},         {"Toolkit.dll", "Toolkit"},
    {"Database.dll", "Database"},     {"Flowmere.dll", "Flowmere"}, {"Modalis.dll", "Modalis"},
    {"Design.dll", "Design"},         {"Output.dll", "Output"},     {"Vazuv.dll", "Vazuv"},
    {"Sewer.dll", "Sewer"},           {"Spread.dll", "Spread"},     {"Storm.dll", "Storm"},
    {"Survey.dll", "Survey"},         {"Terrain.dll", "Terrain"},   {"Map.dll", "MAP"},
};

}  // namespace

std::string GetProgramVersion() {
    std::string version = "Unknown";
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize("Terravane.exe", &handle);
    if (size == 0)
        return version;
    // The block is zeroed and ten bytes longer than reported; the nothrow form makes a lack of
    // memory end in Unknown too.
    std::unique_ptr<char[]> block(new (std::nothrow) char[size + 10]());
    if (!block || !GetFileVersionInfo("Terravane.exe", handle, size, block.get()))
        return version;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block.get(), "\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return version;
    const WORD* translation = static_cast<const WORD*>(value);
    char path[64];
    // The text has 16 + 8 + 12 characters and a zero, 37 bytes in all, so 64 hold it.
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\FileVersion", translation[0],
                  translation[1]);
    if (VerQueryValue(block.get(), path, &value, &length))
        version = static_cast<const char*>(value);
    return version;
}

bool WriteModulesFile(const std::string& folder) {
    // The folder has to end with its separator, since the name is joined on directly.
    const std::string path = folder + "Modules.ver";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    bool written = true;
    for (const ModuleLine& module : kModules) {
        const std::string version =
            module.library ? winLibraryFileVersion(module.library) : GetProgramVersion();
        // Printing stands before the && so that later lines are still tried after one has failed.
        written = std::fprintf(file.get(), "%s - %s\r\n", module.fileName, version.c_str()) > 0 && written;
    }
    return written;
}
