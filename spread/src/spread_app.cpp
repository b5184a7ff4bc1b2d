/*
 * Holds the library's single application object, built on first use, whose help path is derived
 * from the place the library was loaded from.
 */
#include "spread/spread_app.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/win/system_info.h"

namespace {

// The library's file, found from an address inside it.
std::filesystem::path LibraryFile() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryFile), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return std::filesystem::absolute(info.dli_fname);
}

}  // namespace

// A library at /opt/x/libspread.so gives /opt/x/libspread.chm.
CSpreadApp::CSpreadApp() : m_helpFilePath(LibraryFile().replace_extension(".chm").string()) {}

CSpreadApp& spreadApp() {
    static CSpreadApp app;
    return app;
}

std::string spreadGetAppVersion() {
    return winLibraryFileVersion("Spread");
}
