// DisplayTiles: the part of a picture a window shows, from the tiles of the
// level that suits the zoom, decoded into a small cache and painted.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "debug_log.h"
#include "mosaix/mosaix_api.h"
#include "mosaix_pic.h"
#include "platform/gdi/dc.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"

namespace {

// The 32-bit count wraps after about 49.7 days, so ticks may only be compared through unsigned
// differences, as the slot replacement in DisplayTiles does.
std::uint32_t TickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Loops because pread may deliver fewer bytes than asked for. End of file counts as failure, so
// true means the whole length was read; a length of 0 succeeds without reading.
bool ReadAt(int fd, std::uint64_t offset, void* buffer, std::size_t length) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    while (length > 0) {
        const ssize_t n = pread(fd, out, length, static_cast<off_t>(offset));
        if (n <= 0)
            return false;
        out += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// Rectangles that do not overlap give a reversed result, which is why callers pass it to IsEmpty
// before using it.
RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

// Runs from DisplayTiles while m_displayed is false. The flag is set only after the header and the
// whole index are in, so a failed read is tried again by the next display call. Once it is set,
// the cacheSize of later calls has no effect.
int CMosaixPic::ReadForDisplay(int cacheSize, tMosaixLog& log) {
    log.Line("m_displayed is FALSE\n");
    // At least one slot is needed, since the replacement search in DisplayTiles starts from slot
    // 0.
    m_cacheSize = static_cast<std::uint32_t>(std::max(cacheSize, 1));
    m_slots.assign(m_cacheSize, TILESLOT{});
    const int fd = open(m_tilePath.c_str(), O_RDONLY);
    if (fd < 0) {
        log.Line("Error opening file %s in mode OF_READ | OF_SHARE_DENY_WRITE\n", m_tilePath.c_str());
        return kMosaixCannotOpen;
    }
    std::uint8_t bytes[kBbfHeaderSize];
    if (!ReadAt(fd, 0, bytes, sizeof bytes)) {
        close(fd);
        return kMosaixCannotOpen;
    }
    m_header = DecodeBbfHeader(bytes);
    m_width = m_header.width;
    m_height = m_header.height;
    m_tileSize = m_header.tileSize;
    log.Line("Bitmapinfo: Width - %d Height - %d Tilesize - %d\n", m_width, m_height, m_tileSize);
    const auto records = static_cast<std::size_t>(std::max(m_header.records, 0));
    struct stat st {};
    // The index must fit in the file before a buffer is sized from the record count, or a damaged
    // count could ask for a huge allocation. An index at offset 1000 with 5 records needs 1000 + 5
    // * 12 = 1060 bytes.
    if (fstat(fd, &st) != 0 || std::uint64_t(m_header.indexOffset) + records * kBbfEntrySize >
                                   static_cast<std::uint64_t>(st.st_size)) {
        close(fd);
        return kMosaixCannotReadTile;
    }
    std::vector<std::uint8_t> raw;
    try {
        raw.resize(records * kBbfEntrySize);
    } catch (const std::bad_alloc&) {
        close(fd);
        log.Line("Error allocating %d bytes of RAM\n", static_cast<int>(records * kBbfEntrySize));
        return kMosaixNoMemory;
    }
    const bool read = ReadAt(fd, m_header.indexOffset, raw.data(), raw.size());
    close(fd);
    if (!read)
        return kMosaixCannotReadTile;
    m_index.clear();
    for (std::size_t i = 0; i < records; ++i)
        m_index.push_back(DecodeBbfEntry(raw.data() + i * kBbfEntrySize));
    m_displayed = true;
    return kMosaixOk;
}

// Works in three stages: check and trim the rectangles, choose a level from the scale, then walk
// that level's grid and paint each tile that touches dst. Both src and dst are changed for the
// caller: src is cut at the picture's right and bottom edges, dst is cut to clip.
int CMosaixPic::DisplayTiles(CDC* dc, RECT& src, RECT& dst, const RECT& clip, int cacheSize) {
    tMosaixLog log("DisplayTiles");
    if (!m_displayed)
        if (const int status = ReadForDisplay(cacheSize, log); status != kMosaixOk)
            return log.End(status);
    src.right = std::min<LONG>(src.right, m_width);
    src.bottom = std::min<LONG>(src.bottom, m_height);
    if (m_width < src.left || m_height < src.top) {
        log.Line("Error in rectangle check: SrcLeft - %d BmpWidth - %d SrcTop - %d BmpHeight - %d\n",
                 src.left, m_width, src.top, m_height);
        return log.End(kMosaixBadSource);
    }
    if (src.right - src.left < 1) {
        log.Line("Error in rectangle check: SrcRight - %d SrcLeft - %d Diff - %d\n", src.right, src.left,
                 src.right - src.left);
        return log.End(kMosaixBadSource);
    }
    if (src.bottom - src.top < 1) {
        log.Line("Error in rectangle check: SrcBottom - %d SrcTop - %d Diff - %d\n", src.bottom, src.top,
                 src.bottom - src.top);
        return log.End(kMosaixBadSource);
    }
    // An empty or reversed destination has no scale to draw at.
    if (dst.right == 0 || dst.bottom == 0 || dst.right - dst.left < 1 || dst.bottom - dst.top < 1) {
        log.Line("Error in rectangle check: DstRight - %d DstBottom - %d\n", dst.right, dst.bottom);
        return log.End(kMosaixBadDestination);
    }
    // Taken after src is trimmed but before dst is clipped, so a clip hides part of the picture
    // without changing its scale.
    const double xscale = static_cast<double>(dst.right - dst.left) / (src.right - src.left);
    const double yscale = static_cast<double>(dst.bottom - dst.top) / (src.bottom - src.top);
    log.Line("xscale - %lf yscale - %lf\n", xscale, yscale);
    m_geometry.Init(dst.left, dst.top, xscale, yscale, src.left, src.top);
    // A clip with right or bottom 0 means no clipping. A clip that misses dst is a success with
    // nothing to paint.
    if (clip.right != 0 && clip.bottom != 0) {
        const RECT cut = Intersect(clip, dst);
        if (IsEmpty(cut)) {
            log.Line("No intersection between Clip and Dest\n");
            return log.End(kMosaixOk);
        }
        dst = cut;
    }
    int level = 0;
    // Level 0 serves while either scale is above 0.75; below that xscale alone decides, and each
    // level halves the stored size. For 0.5, log2(1.75 / 0.5) = 1.81 gives level 1; for 0.25,
    // log2(7) = 2.81 gives level 2, tiles stored at a quarter.
    if (!(xscale > 0.75 || yscale > 0.75))
        level = static_cast<int>(std::log(1.75 / xscale) / std::log(2.0));
    log.Line("level - %d\n", level);
    // num_levels is itself a valid level, so it is the limit and not one past it.
    if (level > m_header.num_levels) {
        level = m_header.num_levels;
        log.Line("level > num_levels - adjusted to %d\n", level);
    }
    if (level != m_currentLevel) {
        log.Line("Flushing cache on level change %d to %d\n", m_currentLevel, level);
        FlushCache();
        m_currentLevel = level;
    }
    int columns = 0, rows = 0;
    CTileGeometry::GetGrid(level, m_width, m_height, m_tileSize, columns, rows);
    log.Line("Getting current display mode\n");
    // A device other than a raster display, such as a printer, starts with an empty cache.
    if (dc->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY)
        FlushCache();
    const double reduction = std::ldexp(1.0, level);
    // previousBottom and previousRight carry the last painted edges, with -1 for none yet. They
    // rely on the grid being walked from top to bottom and left to right.
    LONG previousBottom = -1;
    bool paletteDone = false;
    for (int r = 0; r < rows; ++r) {
        log.Line("Processing y %d of %d\n", r, rows);
        LONG previousRight = -1, rowBottom = -1;
        for (int c = 0; c < columns; ++c) {
            log.Line("Processing x %d of %d\n", c, columns);
            const RECT t = CTileGeometry::GetTileRect(level, c, r, m_width, m_height, m_tileSize);
            const POINT a = m_geometry.ToDevice({t.left, t.top}),
                        b = m_geometry.ToDevice({t.right, t.bottom});
            RECT d = Intersect({a.x, a.y, b.x, b.y}, dst);
            if (IsEmpty(d))
                continue;
            // Neighbouring tiles meet exactly on the device.
            if (previousRight != -1)
                d.left = previousRight;
            // If this tile ends at device x 341 and rounding starts the next at 342, the next is
            // pulled back to 341 and no gap shows.
            previousRight = d.right;
            if (previousBottom != -1)
                d.top = previousBottom;
            // Held apart from previousBottom until the row is done; otherwise the second tile of a
            // row would start at the bottom of the first.
            rowBottom = d.bottom;
            // Numbers the tiles row by row within the level: with 5 columns, row 2 and column 3
            // give 13. This must agree with the tileindex values in the file's index.
            const int n = r * columns + c;
            int k = FindCachedTile(level, n);
            log.Line("MemIndex = %d, level = %d, tileindex = %d\n", k, level, n);
            const POINT p = m_geometry.ToBitmap({d.left, d.top}),
                        q = m_geometry.ToBitmap({d.right, d.bottom});
            // Turns a distance in full-size picture pixels into a rounded one in the reduced tile.
            // At level 2 the reduction is 4, so 202 pixels from the tile's left edge become
            // trunc(50.5 + 0.5) = 51.
            const auto stored = [&](double v) { return static_cast<LONG>(std::trunc(v / reduction + 0.5)); };
            // An edge pulled back to meet its neighbour can lie just before this tile, so left and
            // top are held at 0.
            RECT s{std::max<LONG>(stored(p.x - t.left), 0), std::max<LONG>(stored(p.y - t.top), 0),
                   stored(q.x - t.left), stored(q.y - t.top)};
            if (k != -1) {
                log.Line("Tile in memory\n");
                m_slots[k].lastUse = TickCount();
            } else {
                log.Line("Tile not in memory\n");
                // Slots fill in order and are replaced only when all are taken, so m_tilesin is
                // both the count and the next free slot.
                if (m_tilesin < m_cacheSize) {
                    log.Line("Space in cache: tilesin - %u cache_size - %u\n", m_tilesin, m_cacheSize);
                    k = static_cast<int>(m_tilesin);
                } else {
                    log.Line("Out of space in cache: tilesin = %u, cache_size = %u\n", m_tilesin,
                             m_cacheSize);
                    // Picks the slot unused for longest; on a tie the lowest one wins. The
                    // unsigned difference stays right across a wrap: now 5 and lastUse 4294967291
                    // give an age of 10.
                    const std::uint32_t now = TickCount();
                    k = 0;
                    for (std::uint32_t i = 1; i < m_cacheSize; ++i)
                        if (now - m_slots[i].lastUse > now - m_slots[k].lastUse)
                            k = static_cast<int>(i);
                    log.Line("Dropping cached tile %d\n", k);
                    L_FreeBitmap(&m_slots[k].bitmap);
                    // Keeps FindCachedTile from matching the emptied slot if the load below fails.
                    m_slots[k].level = -1;
                }
                // Taken before m_tilesin changes, since both the error path and the count depend
                // on it.
                const bool room = m_tilesin < m_cacheSize;
                const int status = LoadTileIntoSlot(k, n, level, room, log);
                if (status != kMosaixOk) {
                    // A failed decode into a replaced slot leaves the cache as it is.
                    const bool decode = status != kMosaixCannotOpen && status != kMosaixNoMemory &&
                                        status != kMosaixCannotReadTile;
                    if (room || !decode)
                        FlushCache();
                    return log.End(status);
                }
                m_slots[k].lastUse = TickCount();
                m_slots[k].level = static_cast<std::int16_t>(level);
                m_slots[k].tileindex = static_cast<std::int16_t>(n);
                if (room)
                    ++m_tilesin;
            }
            BITMAPHANDLE& bitmap = m_slots[k].bitmap;
            // Rounding can reach past the decoded bitmap, so its real size sets the limit.
            s.right = std::min<LONG>(s.right, bitmap.Width);
            s.bottom = std::min<LONG>(s.bottom, bitmap.Height);
            if (IsEmpty(s))
                continue;
            if (!paletteDone) {
                // True-colour devices need no palette; the run says once that none was made.
                log.Line("Palette not done\n");
                paletteDone = true;
            }
            log.Line("Calling L_PaintDC\n");
            if (const int status = L_PaintDC(dc, &bitmap, &s, &d, SRCCOPY); status != SUCCESS) {
                log.Line("L_PaintDC failed with code %d\n", status);
                FlushCache();
                return log.End(status);
            }
        }
        // A row wholly outside dst leaves rowBottom at -1 and must not wipe out the edge of the
        // row above.
        if (rowBottom != -1)
            previousBottom = rowBottom;
    }
    log.Line("Resetting display mode\n");
    // Decoded tiles do not outlive a completed call; the next one decodes what it needs afresh.
    FlushCache();
    return log.End(kMosaixOk);
}

// Finds the tile's bytes through the index, reads them whole and decodes them from memory into the
// slot's bitmap. Only the bitmap is set here: the caller fills in level, tileindex and lastUse and
// counts the slot after success. The file is opened for each tile, so no descriptor stays open
// between calls.
int CMosaixPic::LoadTileIntoSlot(int slot, int tileindex, int level, bool room, tMosaixLog& log) {
    std::uint32_t offset = 0, length = 0;
    if (!FindTileEntry(tileindex, level, offset, length)) {
        // Only a damaged index lacks a tile: reported as a tile that cannot be read.
        log.Line("Tile %d of level %d is not in the tile file\n", tileindex, level);
        return kMosaixCannotReadTile;
    }
    if (room) {
        log.Line("BmpOffset is %u at tileindex = %d, level = %d, size = %u\n", offset, tileindex, level,
                 length);
        log.Line("Opening file %s with mode OF_READ | OF_SHARE_DENY_WRITE\n", m_tilePath.c_str());
    } else {
        log.Line("BitmapOffset is %u for tileindex = %d, level = %d, size = %u\n", offset, tileindex, level,
                 length);
    }
    const int fd = open(m_tilePath.c_str(), O_RDONLY);
    if (fd < 0) {
        log.Line("Failed to open file %s as OF_READ | OF_SHARE_DENY_WRITE\n", m_tilePath.c_str());
        return kMosaixCannotOpen;
    }
    if (room)
        log.Line("Calling L_LoadFileOffset with mode LOADFILE_ALLOCATE | LOADFILE_STORE\n");
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(length);
    } catch (const std::bad_alloc&) {
        close(fd);
        return kMosaixNoMemory;
    }
    const bool read = ReadAt(fd, offset, buffer.data(), buffer.size());
    close(fd);
    if (!read)
        return kMosaixCannotReadTile;
    if (const int status = L_LoadBitmapMemory(buffer.data(), buffer.size(), &m_slots[slot].bitmap);
        status != SUCCESS) {
        log.Line("L_LoadFileOffset failed with code %d\n", status);
        return status;
    }
    return kMosaixOk;
}

// Needs both keys, because tileindex starts again at 0 on every level. A linear search takes the
// first match; offset and length stay untouched when there is none.
bool CMosaixPic::FindTileEntry(int tileindex, int level, std::uint32_t& offset, std::uint32_t& length) const {
    for (const BBFTILEENTRY& e : m_index)
        if (e.tileindex == tileindex && e.level == level) {
            offset = e.offset;
            length = e.length;
            return true;
        }
    return false;
}

// Empties the slots in use but keeps the vector at its size and the index loaded, so tiles can be
// loaded again right away.
void CMosaixPic::FlushCache() {
    for (std::uint32_t i = 0; i < m_tilesin && i < m_slots.size(); ++i) {
        m_slots[i].tileindex = m_slots[i].level = -1;
        L_FreeBitmap(&m_slots[i].bitmap);
        m_slots[i].lastUse = 0;
    }
    m_tilesin = 0;
}

void CMosaixPic::ReleaseCache() {
    FlushCache();
    // FlushCache stops at m_tilesin, but a load that failed may have used a slot not yet counted,
    // so all slots are gone through.
    for (TILESLOT& slot : m_slots)
        L_FreeBitmap(&slot.bitmap);
    m_slots.clear();
    m_index.clear();
}

// Both sides are narrowed to 16 bits: tileindex 40000 is stored and sought as -25536. An empty
// slot has level -1, which no real level equals.
int CMosaixPic::FindCachedTile(int level, int tileindex) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].level == static_cast<std::int16_t>(level) &&
            m_slots[i].tileindex == static_cast<std::int16_t>(tileindex))
            return static_cast<int>(i);
    return -1;
}

// Reports the size from the tile file header, so it is 0 by 0 until a header has been filled in.
void CMosaixPic::GetOrigWidthHeight(std::int32_t& width, std::int32_t& height) const {
    tMosaixLog log("GetOrigWidthHeight");
    width = m_header.width;
    height = m_header.height;
    log.Line("this is NOT NULL\n");
    log.Line("Width - %d Height - %d\n", width, height);
    log.End(kMosaixOk);
}

// Paints the picture from m_whole at its full size and draws a red outline around each of the
// m_xcol by m_ycol tiles. It depends on m_whole still holding the picture, and it overwrites the
// caller's src and the right and bottom of dst.
int CMosaixPic::DisplayPic(CDC* dc, RECT& src, RECT& dst) {
    src = {0, 0, m_width, m_height};
    dst.right = m_width;
    dst.bottom = m_height;
    if (const int status = L_PaintDC(dc, &m_whole, &src, &dst, SRCCOPY); status != SUCCESS)
        return status;
    CBrush frame;
    frame.CreateSolidBrush(RGB(255, 0, 0));
    for (int r = 0; r < m_ycol; ++r)
        for (int c = 0; c < m_xcol; ++c) {
            const RECT t = CTileGeometry::GetTileRect(1, c, r, m_width, m_height, m_tileSize);
            dc->FrameRect(&t, &frame);
        }
    return kMosaixOk;
}
