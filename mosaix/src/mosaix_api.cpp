// The library's exports: pictures made, drawn, measured and ended.

#include "mosaix/mosaix_api.h"

#include <memory>
#include <new>
#include <string>

#include "mosaix_pic.h"

namespace {

std::string LowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    // A dot followed by a slash belongs to a folder: "maps.v2/sheet" has no extension.
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return {};
    std::string extension = path.substr(dot);
    // Only A to Z are folded, whatever the locale, so "SHEET.JP2" gives ".jp2".
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension;
}

}  // namespace

// On success the caller owns the picture and ends it with mosaixFreePic.
std::int32_t mosaixLoadPic(const char* imagePath, const char* tileFolder, CMosaixPic** picture,
                           std::int32_t tileSize, std::int32_t tileFormat, std::int32_t quality,
                           CWnd* parent) {
    // Held by the unique_ptr until the load has succeeded, so each early return deletes it. The
    // nothrow form turns a failed allocation into a null that the next test catches.
    std::unique_ptr<CMosaixPic> pic(new (std::nothrow) CMosaixPic);
    // These returns leave the caller's pointer as it was, unlike a failed load, which sets it to
    // null.
    if (!pic || picture == nullptr || imagePath == nullptr)
        return kMosaixNullPicture;
    const std::string path = imagePath;
    const std::string extension = LowerExtension(path);
    // The decoder is chosen from the name alone, without opening the image; any other extension,
    // or none, goes to the kit.
    const tTileSource source = extension == ".sid"   ? tTileSource::kMrSid
                               : extension == ".jp2" ? tTileSource::kJpeg2000
                                                     : tTileSource::kKit;
    const std::int32_t status = pic->LoadBMP(path, tileFolder != nullptr ? tileFolder : ".", tileSize,
                                             tileFormat, quality, parent, source);
    if (status != kMosaixOk) {
        *picture = nullptr;
        return status;
    }
    *picture = pic.release();
    return kMosaixOk;
}

std::int32_t mosaixDisplayTiles(CDC* dc, CMosaixPic* picture, RECT* src, RECT* dst, const RECT* clip,
                                std::int32_t cacheSize, std::int32_t, std::int32_t) {
    if (picture == nullptr || dc == nullptr || src == nullptr || dst == nullptr)
        return kMosaixNullPicture;
    // Stands in for a null clip: its right and bottom of 0 mean no clipping.
    const RECT none{};
    return picture->DisplayTiles(dc, *src, *dst, clip != nullptr ? *clip : none, cacheSize);
}

std::int32_t mosaixDisplayPic(CDC* dc, CMosaixPic* picture, RECT* src, RECT* dst) {
    if (picture == nullptr || dc == nullptr || src == nullptr || dst == nullptr)
        return kMosaixNullPicture;
    return picture->DisplayPic(dc, *src, *dst);
}

std::int32_t mosaixFreePic(CMosaixPic* picture) {
    if (picture == nullptr)
        return kMosaixNullPicture;
    // The cache is released while the picture still exists. The caller's pointer is not cleared,
    // so it must not be passed to any of these functions afterwards.
    picture->ReleaseCache();
    delete picture;
    return kMosaixOk;
}

std::int32_t mosaixGetBmpStats(CMosaixPic* picture, std::int32_t* width, std::int32_t* height) {
    if (picture == nullptr || width == nullptr || height == nullptr)
        return kMosaixNullPicture;
    picture->GetOrigWidthHeight(*width, *height);
    return kMosaixOk;
}

// With no status to return, a null picture is simply ignored.
void mosaixFlushCache(CMosaixPic* picture) {
    if (picture != nullptr)
        picture->FlushCache();
}
