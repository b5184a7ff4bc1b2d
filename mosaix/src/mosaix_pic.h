#pragma once
// One loaded image (the handle the exports hand out): its tile file header
// and index, the cache of decoded tiles and the geometry of the current
// display call. Made by mosaixLoadPic, ended by mosaixFreePic.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/imaging/kit_bitmap.h"
#include "tile_file.h"
#include "tile_geometry.h"

class CDC;
class CWnd;
class tMosaixLog;

struct TILESLOT {
    std::int16_t tileindex = -1;
    std::int16_t level = -1;
    BITMAPHANDLE bitmap;
    std::uint32_t lastUse = 0;
};

// Where the pixels of a tile come from while a tile file is built.
enum class tTileSource { kKit, kJpeg2000, kMrSid };

class CMosaixPic {
public:
    int LoadBMP(const std::string& imagePath, const std::string& tileFolder, int tileSize, int tileFormat,
                int quality, CWnd* parent, tTileSource source);
    int DisplayTiles(CDC* dc, RECT& src, RECT& dst, const RECT& clip, int cacheSize);
    int DisplayPic(CDC* dc, RECT& src, RECT& dst);
    void FlushCache();
    int FindCachedTile(int level, int tileindex) const;
    void GetOrigWidthHeight(std::int32_t& width, std::int32_t& height) const;
    // Offset and length of a tile; false when the index has no such tile.
    bool FindTileEntry(int tileindex, int level, std::uint32_t& offset, std::uint32_t& length) const;
    void ReleaseCache();

    const BBFHEADER& Header() const { return m_header; }
    const std::string& TilePath() const { return m_tilePath; }

private:
    int ReadForDisplay(int cacheSize, tMosaixLog& log);
    // room: the slot is a free one (else a replaced one), as the log tells.
    int LoadTileIntoSlot(int slot, int tileindex, int level, bool room, tMosaixLog& log);
    int BuildTileFile(const std::string& imagePath, int tileFormat, int quality, CWnd* parent,
                      tTileSource source, tMosaixLog& log);
    int ReuseTileFile(tMosaixLog& log);

    FILEINFO m_info;
    BITMAPHANDLE m_whole;  // held only while the kit source tiles
    int m_bitsPerPixel = 0;
    int m_xcol = 0, m_ycol = 0;
    int m_tileSize = 0;
    CTileGeometry m_geometry;
    BBFHEADER m_header;
    std::string m_tilePath;
    std::vector<TILESLOT> m_slots;
    std::vector<BBFTILEENTRY> m_index;
    std::uint32_t m_cacheSize = 0;
    std::uint32_t m_tilesin = 0;
    bool m_displayed = false;
    int m_currentLevel = -1;
    int m_width = 0, m_height = 0;
};
