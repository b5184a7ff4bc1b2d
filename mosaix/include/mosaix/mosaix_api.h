#pragma once
// The Mosaix library: raster images far larger than memory drawn through a
// tile file (".bbf") beside the image or in a tile folder. An image is loaded
// once into a picture (the tile file made on first use), then drawn for every
// paint from the tiles that meet the window. Every status is 1 on success;
// the others are listed below or are the imaging kit's own, passed through.

#include <cstdint>

#include "mosaix/mosaix_export.h"
#include "platform/win/windefs.h"

class CDC;
class CWnd;
class CMosaixPic;

inline constexpr std::int32_t kMosaixOk = 1;
inline constexpr std::int32_t kMosaixNullPicture = 0;
inline constexpr std::int32_t kMosaixBadSource = -1001;
inline constexpr std::int32_t kMosaixBadDestination = -1002;
inline constexpr std::int32_t kMosaixTileSizeZero = -1003;
inline constexpr std::int32_t kMosaixCannotCreate = -1004;
inline constexpr std::int32_t kMosaixCannotOpen = -1005;
inline constexpr std::int32_t kMosaixCannotReadTile = -1006;
inline constexpr std::int32_t kMosaixNoMemory = -1007;
inline constexpr std::int32_t kMosaixCannotWrite = -1008;  // also: the user cancelled tiling
inline constexpr std::int32_t kMosaixBadPerspective = -12;
inline constexpr std::int32_t kMosaixNotRgb = 50202;
// A format without an open decoder on this system (MrSID).
inline constexpr std::int32_t kMosaixFormatNotAvailable = 50;

extern "C" {
// tileFolder "." keeps the tile file beside the image; format and quality are
// the kit's tile format code and quality factor; parent owns the progress dialog.
MOSAIX_EXPORT std::int32_t mosaixLoadPic(const char* imagePath, const char* tileFolder, CMosaixPic** picture,
                                         std::int32_t tileSize, std::int32_t tileFormat, std::int32_t quality,
                                         CWnd* parent);
// src in image pixels and dst in device pixels are cut back as drawn; clip of
// right or bottom 0 means no clipping; the cache size counts at the first call only.
MOSAIX_EXPORT std::int32_t mosaixDisplayTiles(CDC* dc, CMosaixPic* picture, RECT* src, RECT* dst,
                                              const RECT* clip, std::int32_t cacheSize, std::int32_t unused1,
                                              std::int32_t unused2);
MOSAIX_EXPORT std::int32_t mosaixDisplayPic(CDC* dc, CMosaixPic* picture, RECT* src, RECT* dst);
MOSAIX_EXPORT std::int32_t mosaixFreePic(CMosaixPic* picture);
MOSAIX_EXPORT std::int32_t mosaixGetBmpStats(CMosaixPic* picture, std::int32_t* width, std::int32_t* height);
MOSAIX_EXPORT void mosaixFlushCache(CMosaixPic* picture);
}
