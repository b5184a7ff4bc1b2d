#pragma once
// A window's picture kept for the documentation: saved as a PNG in the
// temporary folder under a name of this process's own, as test runs side by
// side on one machine would otherwise write and remove each other's file;
// checked to hold more than an empty window, copied into $TV_SCREENSHOT_DIR
// under the name asked for when that is set, and removed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

// Where the picture of that name is saved before it is kept.
inline std::filesystem::path tPictureFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}

// The picture saved at tPictureFile(name) checked, copied and removed.
inline void tKeepPictureFile(const std::string& name, std::uintmax_t minBytes = 3000) {
    const std::filesystem::path file = tPictureFile(name);
    ASSERT_TRUE(std::filesystem::exists(file)) << name;
    EXPECT_GT(std::filesystem::file_size(file), minBytes) << name;
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
}

// Anything with SaveAsPng(path): a window, a bitmap.
template <class Picture>
void tKeepPicture(Picture& picture, const std::string& name, std::uintmax_t minBytes = 3000) {
    ASSERT_TRUE(picture.SaveAsPng(tPictureFile(name).c_str())) << name;
    tKeepPictureFile(name, minBytes);
}

// The window shown and its messages handled first, as a dialog made
// hidden is seen.
inline void tKeepShownPicture(CWnd& window, const std::string& name, std::uintmax_t minBytes = 3000) {
    window.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    tKeepPicture(window, name, minBytes);
}
