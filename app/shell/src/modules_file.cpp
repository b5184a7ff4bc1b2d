#include "shell/modules_file.h"

#include <cstdio>
#include <memory>

#include "platform/win/system_info.h"

namespace {

// The file name each line shows and the build target whose version it reads.
// A library not built yet (or not loaded) reads "Unknown".
struct ModuleLine {
    const char* fileName;
    const char* library;
};

constexpr ModuleLine kModules[] = {
    {"Terravane.exe", "Terravane"},   {"Cad.dll", "CAD"},           {"Core.dll", "Core"},
    {"Projection.dll", "Projection"}, {"Turn.dll", "Turn"},         {"Toolkit.dll", "Toolkit"},
    {"Database.dll", "Database"},     {"Flowmere.dll", "Flowmere"}, {"Modalis.dll", "Modalis"},
    {"Design.dll", "Design"},         {"Output.dll", "Output"},     {"Vazuv.dll", "Vazuv"},
    {"Sewer.dll", "Sewer"},           {"Spread.dll", "Spread"},     {"Storm.dll", "Storm"},
    {"Survey.dll", "Survey"},         {"Terrain.dll", "Terrain"},   {"Map.dll", "MAP"},
};

}  // namespace

std::string GetProgramVersion() {
    return winLibraryFileVersion("Terravane");
}

bool WriteModulesFile(const std::string& folder) {
    const std::string path = folder + "Modules.ver";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    bool written = true;
    for (const ModuleLine& module : kModules) {
        const std::string version = winLibraryFileVersion(module.library);
        written = std::fprintf(file.get(), "%s - %s\r\n", module.fileName, version.c_str()) > 0 && written;
    }
    return written;
}
