/*
 * Splits a version string into a number and a build text, and serves one shared AppInfo made at
 * the first GetAppInfo call. The library file's own version is preferred; the fixed one stands in
 * when that reads "Unknown".
 */
#include "cad/base/app_info.h"

#include <cstdio>

#include "platform/win/system_info.h"

namespace {

// The version block of a build of the library that carries none.
constexpr const char* kFixedCompany = "Vellmora";
constexpr const char* kFixedProduct = "CAD";
constexpr const char* kFixedVersion = "3.60 (Build 19)";

}  // namespace

AppInfo::AppInfo(const char* libraryName) : AppInfo(kFixedCompany, kFixedProduct, kFixedVersion) {
    const std::string version = winLibraryFileVersion(libraryName);
    // The whole object is replaced, so the number and the build text are parsed again along with
    // the version.
    if (version != "Unknown")
        *this = AppInfo(kFixedCompany, kFixedProduct, version);
}

AppInfo::AppInfo(const std::string& company, const std::string& product, const std::string& fileVersion)
    : m_product(product), m_company(company), m_version(fileVersion) {
    int major = 0, minor = 0;
    char first[101] = {}, second[11] = {};
    // "3.60 (Build 19)" gives 3, 60, "(Build" and "19)", hence version number 360 and build text
    // "(Build 19)". Parts that do not parse stay 0 or empty.
    std::sscanf(fileVersion.c_str(), "%d.%d %100s %10s", &major, &minor, first, second);
    m_versionNumber = major * 100 + minor;
    if (first[0] != '\0')
        m_buildText = second[0] != '\0' ? std::string(first) + " " + second : std::string(first);
}

std::string AppInfo::GetAppRegKeyString() const {
    return "SOFTWARE\\" + m_company + "\\" + m_product + "\\" + m_version;
}

AppInfo* GetAppInfo() {
    static AppInfo info("CAD");
    return &info;
}

std::string cadGetAppVersion() {
    return winLibraryFileVersion("CAD");
}
