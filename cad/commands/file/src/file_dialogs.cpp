// The multiple-selection open dialog and the preview of DRG files.
#include "cad/file/file_dialogs.h"

#include <strings.h>

#include <filesystem>

#include "cad/base/app_info.h"
#include "cad/store/drg_preview.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr const char* kMultiFilter =
    "Draftmere DRG|*.drg|AutoCAD DWG|*.dwg|AutoCAD DXF|*.dxf|Zeddix ZDX|*.zdx||";

}  // namespace

int cadFileDialogMulti(CWnd* window, std::vector<std::string>& paths, int /*resource*/, DWORD flags) {
    CFileDialog dialog(
        TRUE, "drg", nullptr,
        OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | flags,
        kMultiFilter, window);
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.preview = [](const std::string& path, CFilePreview& picture) {
        tRgbImage image;
        if (cadLoadDrgPreview(path, image) == 0)
            return false;
        picture.width = image.width;
        picture.height = image.height;
        picture.rgb = std::move(image.rgb);
        return true;
    };
    if (dialog.DoModal() != IDOK)
        return 0;
    for (POSITION at = dialog.GetStartPosition(); at != 0;)
        paths.push_back(dialog.GetNextPathName(at));
    return 1;
}

int cadLoadDrgPreview(const std::string& path, tRgbImage& image) {
    image = tRgbImage();
    const std::string extension = std::filesystem::path(path).extension().string();
    if (strcasecmp(extension.c_str(), ".drg") != 0)
        return 0;
    std::vector<std::uint8_t> pcx;
    if (cadReadDrgPreview(path, pcx) != 1 || !cadDecodePcx24(pcx.data(), pcx.size(), image)) {
        image = tRgbImage();
        return 0;
    }
    return 1;
}
