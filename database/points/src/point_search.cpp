/*
 * Finds a point by nearness to a position or by its name, passing over points whose surface lacks
 * status bit 0x01. The nearness searches visit the cached positions of a window and can show the
 * result as a snap. One name search scans raw bytes, first of the cached buckets and then of the
 * file's pages, so among duplicates its answer depends on what is cached. The other walks the
 * records in scan order and can go on from an earlier match.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/ui/message_box.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_coords.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_records_internal.h"
#include "point_view.h"
#include "point_window.h"

namespace {

// Works on a copy cut to 255 characters, so the caller's text stays as it was.
std::string trimmed(const char* text) {
    char copy[256];
    std::snprintf(copy, sizeof copy, "%s", text);
    return coreTrimStr(copy);
}

// Goes through the window once, in the order of a window scan; a record is
// decoded for the filter only once it is nearer than the best so far. With levelFirst a
// nearer point must also be no further off in height than the best so far.
unsigned closestIn(RRect window, const PNT_3D_record& pos, const NAMEFILT* filter, bool useFilter,
                   bool levelFirst) {
    // This is also a limit: a point two block sizes away or further is not found, even inside the
    // window.
    double best = 2 * dbfBlockSize();
    double bestRise = 1.7e308;
    unsigned found = 0;
    SURVCOORD rec;
    dbfVisitWindow(window, [&](std::uint32_t bucket, int cacheSlot, const std::vector<SlotPosition>& inside) {
        for (const SlotPosition& p : inside) {
            if ((dbfSurfaceStatusByte(p.surface) & 0x01) == 0)
                continue;
            const double dx = pos.x - p.x;
            // The small margin leaves borderline cases to the exact test below, so rounding in the
            // squares cannot drop a point that is nearer.
            const double dy = pos.y - p.y;
            // Most records are plainly further than the best: no square root for them.
            if (dx * dx + dy * dy >= best * best * (1 + 1e-9))
                continue;
            const double d = std::hypot(dx, dy);
            // Of points equally far within the tolerance, the one visited first stays.
            if (d >= best - coreTolerance(best))
                continue;
            if (useFilter) {
                dbfReadImage(dbfSlotRecord(cacheSlot, p.slot), rec);
                if (!dbfPassesFilter(&rec, filter))
                    continue;
            }
            const double rise = std::fabs(pos.z - p.z);
            // With a best at distance 5 and rise 1, a point at distance 3 is taken with rise 0.5
            // but refused with rise 2. One at distance 6 was already dropped above, however level
            // it lies.
            if (levelFirst && rise > bestRise + coreTolerance(bestRise))
                continue;
            best = d;
            bestRise = rise;
            found = dbfMakeRef(bucket, p.slot);
        }
    });
    return found;
}

// Hands found back unchanged, so callers can return its result directly; with show set, a miss
// beeps.
unsigned showSnap(unsigned found, int show) {
    if (show == 0)
        return found;
    if (found == 0) {
        MessageBeep(0);
        return found;
    }
    SURVCOORD rec;
    dbfGrabCoord(rec, found);
    char text[64];
    std::snprintf(text, sizeof text, "Last snap: %s Srf: %d", rec.name, rec.surface & 0xFF);
    dbfShowSnapText(text);
    return found;
}

// A record of slot bytes that starts with the name's bytes, has an active
// surface and whose trimmed name is the name.
bool nameAt(std::uint32_t ref, const std::string& name, SURVCOORD& rec) {
    // The grab goes through the cache and may replace a bucket there, so callers must not be
    // scanning a cache slot's own memory. It also overwrites rec for candidates that then fail the
    // test.
    dbfGrabCoord(rec, ref);
    return (dbfSurfaceStatusByte(rec.surface) & 0x01) != 0 && trimmed(rec.name) == name;
}

// Scans raw record bytes for the name instead of decoding every record.
std::uint32_t findInRecords(const unsigned char* records, std::uint32_t count, std::uint32_t bucket,
                            const std::string& name, SURVCOORD& rec) {
    const std::size_t used = std::size_t{count} * kSurvCoordSize;
    const unsigned char* end = records + used;
    const std::size_t length = std::max<std::size_t>(name.size(), 1);
    const char* needle = name.empty() ? "" : name.c_str();
    for (const unsigned char* at = records; at < end;) {
        const auto* hit =
            static_cast<const unsigned char*>(memmem(at, static_cast<std::size_t>(end - at), needle, length));
        if (hit == nullptr)
            return 0;
        const std::size_t offset = static_cast<std::size_t>(hit - records);
        // Only a hit at a record's start can be its name; others lie inside a name or in other
        // fields. An offset of 2 * kSurvCoordSize is slot 3, as slots count from 1. Searching for
        // "10" also hits "101" here, which nameAt refuses by comparing the whole trimmed name.
        if (offset % kSurvCoordSize == 0) {
            const std::uint32_t ref = dbfMakeRef(bucket, static_cast<int>(offset / kSurvCoordSize) + 1);
            if (nameAt(ref, name, rec))
                return ref;
        }
        // Going on one byte later, not a whole name later, keeps an overlapping hit at the next
        // record's start from being missed.
        at = hit + 1;
    }
    return 0;
}

// The cache is searched first because its buckets may hold changes that their pages in the file do
// not have yet.
std::uint32_t findName(const std::string& name, SURVCOORD& rec) {
    DbaseState& s = dbfDbaseState();
    for (int slot = 1; slot <= static_cast<int>(dbfCacheSize()); ++slot) {
        const CacheSlot held = dbfCacheSlot(slot);
        if (held.bucket == 0)
            continue;
        auto copy = std::make_unique<unsigned char[]>(kSlotBytes);  // grabbing may reuse the slot
        std::memcpy(copy.get(), dbfCacheRecords(slot), std::size_t{held.count} * kSurvCoordSize);
        if (const std::uint32_t ref = findInRecords(copy.get(), held.count, held.bucket, name, rec); ref != 0)
            return ref;
    }
    auto page = std::make_unique<unsigned char[]>(kPageSize);
    for (std::uint32_t p = 1; p <= s.header.pagesInUse; ++p) {
        // Pages are read into a buffer of their own, past the cache, so that the scan itself
        // pushes no bucket out; only a candidate is grabbed.
        if (!s.file.Read(dbfPageOffset(p), page.get(), kPageSize))
            dbfFileError();
        PageHeader header;
        dbfDecodePageHeader(page.get(), header);
        // A bucket with a slot is in the cache, where its current records are; the page could
        // still show a removed or renamed point.
        if (dbfBucketEntry(header.bucket, "dbfFindName", 1).slot != 0)
            continue;
        if (const std::uint32_t ref =
                findInRecords(page.get() + kPageHeaderSize, header.count, header.bucket, name, rec);
            ref != 0)
            return ref;
    }
    return 0;
}

}  // namespace

unsigned dbfFindClosest(PNT_3D_record pos, NAMEFILT* filter, int useFilter, int show) {
    NAMEFILT current{};
    if (filter == nullptr) {
        // Without a filter the caller's useFilter is dropped too: the terrain filter brings its
        // own.
        useFilter = dbfGetTerrainFilter(current);
        filter = &current;
    }
    RRect view;
    dbfGetViewRect(view);
    // The window is a sixth of the view's shorter side: a view of 1200 by 600 gives a half of 50,
    // so a square of 100 around pos.
    const double half = std::min(view.SizeX(), view.SizeY()) / 12;
    const RRect window{pos.y + half, pos.y - half, pos.x - half, pos.x + half};
    return showSnap(dbfCommand(0u, [&] { return closestIn(window, pos, filter, useFilter != 0, false); }),
                    show);
}

// Unlike dbfFindClosest, this takes the caller's window and lets height refuse a nearer point.
unsigned dbfFindClosestInRect(RRect window, PNT_3D_record pos, NAMEFILT* filter, int useFilter, int show) {
    return showSnap(dbfCommand(0u, [&] { return closestIn(window, pos, filter, useFilter != 0, true); }),
                    show);
}

int dbfFindName(char* name, unsigned& ref, SURVCOORD& rec) {
    ref = 0;
    const std::string wanted = trimmed(name);
    ref = dbfCommand(0u, [&] { return findName(wanted, rec); });
    return ref != 0 ? 1 : 0;
}

// With restart 0, ref must hold the earlier match: the walk begins after it, so repeated calls
// step through points of the same name.
int dbfSearchName(const char* name, unsigned& ref, SURVCOORD& rec, int restart) {
    const std::string wanted = trimmed(name);
    unsigned at = 0;
    if (restart != 0) {
        at = dbfStartCoord(rec, nullptr);
    } else {
        dbfScanLimits(nullptr);
        at = dbfNextCoord(rec, ref);
    }
    for (; at != 0; at = dbfNextCoord(rec, at)) {
        if ((dbfSurfaceStatusByte(rec.surface) & 0x01) != 0 && trimmed(rec.name) == wanted) {
            ref = at;
            return 1;
        }
    }
    return 0;
}
