#include "shell/project_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "platform/win/paths.h"
#include "platform/win/profile.h"
#include "platform/win/system_info.h"

namespace {

constexpr const char* kNeverStored = "0.0,0.0,0.0,0.0";
// The widest view a stored rectangle may show; wider ones come from damaged files.
constexpr double kWidestView = 2000000.0;

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct tUserStamp {
    int serial;
    std::string name;
};

tUserStamp CurrentUser() {
    char name[33];
    GetPrivateProfileString("Logon", "LastLogon", "Guest", name, sizeof name,
                            GetAllPaths()->sharedSettingsFile.c_str());
    return {static_cast<int>(winMachineSerialNumber()), name};
}

bool IsProjectLine(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == ';')
        return true;
    if (line[first] == '[')
        return line.find(']', first) != std::string::npos;
    return line.find('=') != std::string::npos;
}

}  // namespace

std::string GetFileExtension(const char* path) {
    const char* name = std::strrchr(path, '/');
    name = name != nullptr ? name + 1 : path;
    const char* dot = std::strrchr(name, '.');
    return dot != nullptr ? std::string(dot) : std::string();
}

std::string WithoutExtension(const std::string& path) {
    const std::size_t name = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return path;
    return path.substr(0, dot);
}

int DrawingTypeOf(const char* path) {
    const std::string extension = LowerCase(GetFileExtension(path));
    const char* const kinds[] = {".drg", ".dwg", ".dxf", ".zdx"};
    for (int kind = 0; kind < 4; ++kind)
        if (extension == kinds[kind])
            return kind + 1;
    return 0;
}

tHemisphereFlags ProjectHemisphereFlags() {
    if (coreGetJobDefaultInt("Global", "Projection", 0) == 1)
        return {};
    const bool northern = coreGetJobDefaultInt("Global", "Hemisphere", 0) != 0;
    return {!northern, northern};
}

bool StoredZoomRect(double rect[4]) {
    char text[256];
    coreGetJobDefault("Global", "ZoomRect", kNeverStored, text, sizeof text);
    if (std::strcmp(text, kNeverStored) == 0)
        return false;
    for (int i = 0; i < 4; ++i)
        rect[i] = coreGetFieldDouble(text, 0.0, i + 1, ',');
    const double limit = kWidestView + coreTolerance(kWidestView);
    return std::fabs(rect[0] - rect[2]) <= limit && std::fabs(rect[1] - rect[3]) <= limit;
}

void StoreZoomRect(double x1, double y1, double x2, double y2) {
    char text[160];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f", x1, y1, x2, y2);
    coreSetJobDefault("Global", "ZoomRect", text);
}

bool ProjectFileDamaged(const char* path) {
    std::ifstream file(winLocalPath(path), std::ios::binary);
    if (!file)
        return true;
    std::stringstream content;
    content << file.rdbuf();
    if (file.bad())
        return true;
    const std::string text = content.str();
    if (text.find('\0') != std::string::npos)
        return true;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!IsProjectLine(line))
            return true;
    return false;
}

bool ProjectUserChanged() {
    const tUserStamp current = CurrentUser();
    char stored[300];
    coreGetJobDefault("Global", "User", "", stored, sizeof stored);
    char name[33];
    coreGetField(stored, "0", name, sizeof name, 2, ',');
    return coreGetFieldInt(stored, 0, 1, ',') != current.serial || current.name != name;
}

void StampProjectUser() {
    const tUserStamp current = CurrentUser();
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%d,%s", current.serial, current.name.c_str());
    coreSetJobDefault("Global", "User", stamp);
}
