/*
 * Loads a button's picture by name, first from a bmp file at the resolved path and otherwise from
 * the built-in images.
 */
#include "shell/button_bitmap.h"

#include "cad/base/all_paths.h"
#include "core/file_names.h"
#include "platform/gdi/bmp_file.h"
#include "platform/win/paths.h"
#include "shell/button_images.h"
#include "shell/menu_tokens.h"
#include "shell/shell_helpers.h"

CButtonBitmap::CButtonBitmap() = default;
CButtonBitmap::~CButtonBitmap() = default;

CBitmap* CButtonBitmap::Load(const char* name) {
    // The object owns the picture it returns, so each call ends the life of the previous one, even
    // when the new load fails.
    m_bitmap.reset();
    if (name == nullptr)
        return nullptr;
    char path[MAX_PATH];
    CopyLimited(path, name, MAX_PATH - 1);
    ResolveMenuPath(path, GetAllPaths()->programFolder.c_str());
    coreChangeFileExt(path, "bmp");
    auto bitmap = std::make_unique<CBitmap>();
    // A picture file is found without regard to the case of its name.
    if (const std::string local = winLocalPath(path); FileExists(local.c_str())) {
        // A file that exists but cannot be read ends in a warning, not in the built-in picture.
        if (ReadBmpFile(local.c_str(), *bitmap) != tBmpReadResult::ok) {
            WarningMessage("Error loading bitmap file %s", path);
            return nullptr;
        }
    } else if (!LoadButtonImage(name, *bitmap)) {
        return nullptr;
    }
    m_bitmap = std::move(bitmap);
    return m_bitmap.get();
}
