/*
 * Shows pictures through the mosaix tile library in place of decoding them whole. The constructor
 * chooses a tile format and opens the picture, Draw passes source, target and clip rectangles to
 * the library, and the destructor frees the handle. A failed opening is remembered in the state,
 * which turns later draws into no-ops.
 */
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_errors.h"
#include "mosaix/mosaix_api.h"
#include "platform/gdi/dc.h"
#include "platform/imaging/kit_file.h"
#include "platform/ui/wnd.h"
#include "platform/win/paths.h"

BitMapTile::BitMapTile(const char* path, tRenderer* window, HWND owner) : CadImage(window, owner) {
    std::strncpy(m_path, path != nullptr ? path : "", MAX_PATH - 1);
    const std::string local = winLocalPath(m_path);
    const char* dot = std::strrchr(m_path, '.');
    struct stat st {};
    int status = SUCCESS;
    // A .bbf file, or one that cannot be found on disk, skips the probe; the status stays SUCCESS
    // and the tile library decides.
    if ((dot == nullptr || strcasecmp(dot, ".bbf") != 0) && stat(local.c_str(), &st) == 0) {
        FILEINFO info;
        status = L_FileInfo(local.c_str(), &info);
        if (status == SUCCESS) {
            // One-bit pictures get one-bit tiles. BMP tiles need at least 8 bits per pixel, less
            // than 1 GiB in memory and CompressedTiles off; otherwise the members keep their
            // initial format.
            if (info.BitsPerPixel == 1) {
                m_tileFormat = FILE_TIF_1BIT;
                m_monochrome = 0;
            } else if (info.SizeMem < 1073741824u && info.BitsPerPixel >= 8 &&
                       !cadSystemSettings().CompressedTiles) {
                m_tileFormat = FILE_BMP;
                m_tileQuality = 0;
            }
        }
    }
    // A format the probe does not support may still be opened by the tile library; other errors
    // skip the loading and are reported below.
    if (status == SUCCESS || status == ERROR_FEATURE_NOT_SUPPORTED)
        status = mosaixLoadPic(local.c_str(), cadSystemSettings().TilePath.c_str(), &m_picture, m_tileSize,
                               m_tileFormat, m_tileQuality, CWnd::FromHandle(owner));
    if (status != kMosaixOk || m_picture == nullptr) {
        if (status != kMosaixOk)
            cadReportImageError(owner, m_path, "Load Bitmap Tile", status);
        m_picture = nullptr;
        m_state = kImageFailed;
        // A size of 1 by 1 keeps the dimensions of a failed picture from being zero.
        m_width = m_height = 1;
        return;
    }
    m_state = kImageLoaded;
    std::int32_t w = 1, h = 1;
    mosaixGetBmpStats(m_picture, &w, &h);
    m_width = w;
    m_height = h;
}

BitMapTile::~BitMapTile() {
    mosaixFreePic(m_picture);
}

// Changes the state but keeps the picture handle until destruction, so Draw still works
// afterwards: it refuses only the failed state.
void BitMapTile::Unload(int) {
    CadImage::Unload(0);
    if (m_state == kImageLoaded)
        m_state = kImageNotLoaded;
}

void BitMapTile::FlushCache() {
    if (m_picture != nullptr)
        mosaixFlushCache(m_picture);
}

int BitMapTile::Draw(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int,
                     DWORD) {
    if (m_state == kImageFailed)
        return 0;
    // Zero sizes stand for the whole picture.
    width = width != 0 ? width : Width();
    height = height != 0 ? height : Height();
    sw = sw != 0 ? sw : Width();
    sh = sh != 0 ? sh : Height();
    if (dc == nullptr || m_picture == nullptr)
        return -1;
    RECT clip{};
    dc->GetClipBox(&clip);
    RECT src{sx, sy, sx + sw, sy + sh}, dst{x, y, x + width, y + height};
    const int status = mosaixDisplayTiles(dc, m_picture, &src, &dst, &clip, m_cacheSize, m_monochrome,
                                          cadSystemSettings().LowResPrint);
    // A display error is reported but still returns 0; -1 is kept for a missing device or picture.
    if (status != kMosaixOk) {
        CWnd* frame = cadLibrary().frame;
        cadReportImageError(frame != nullptr ? frame->m_hWnd : nullptr, m_path, "Tiled Bitmap Error", status);
    }
    return 0;
}
