/*
 * Creates a new database file, closes the open one, and answers small questions about the shared
 * DbaseState, such as grid extents, point count and the changed flag. Creating closes the open
 * database first, then writes a header page and one empty page through an atomic file, and does
 * not open the result. Closing stores changed buckets and the header, clears the cache slots,
 * closes the file, and only then drops the index in memory.
 */
#include "database/points/point_database.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/atomic_file.h"
#include "database/points/survey_coord.h"
#include "header_projection.h"
#include "platform/proj/projection.h"
#include "platform/win/paths.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_view.h"

namespace {

DbfHeader newHeader(double centreY, double centreX, double size) {
    DbfHeader h;
    h.datum = projGetDatumNumber();
    dbfHeaderTakeProjectProjection(h);
    std::fill(std::begin(h.surfaces), std::end(h.surfaces), 0x03);  // active and shown
    // The grid is made about 22 percent wider than size, with blocks of at least 100. A size of
    // 10000 gives 10000 x 1.2247 / 25 = 489.88 a block; a size of 1000 gives 48.99, which is
    // raised to 100.
    h.blockSize = std::max(size * 1.2247 / kBlocksPerSide, 100.0);
    h.minY = centreY - kBlocksPerSide * h.blockSize / 2;
    h.minX = centreX - kBlocksPerSide * h.blockSize / 2;
    h.maxY = h.minY + kBlocksPerSide * h.blockSize;
    h.maxX = h.minX + kBlocksPerSide * h.blockSize;
    return h;
}

}  // namespace

int dbfMakeDbase(const char* file, double centreY, double centreX, double size) {
    projInitGlobalConstants();
    // An open database is written back first rather than dropped with its changes.
    dbfCloseDbase();
    dbfDbaseState().hand = 1;
    auto image = std::make_unique<unsigned char[]>(2 * std::size_t{kPageSize});  // zeroed
    dbfEncodeHeader(newHeader(centreY, centreX, size), image.get());
    dbfEncodePageHeader({1, 0, 0, 0}, image.get() + kPageSize);

    const std::string path = winLocalPath(file);
    AtomicFile out(path);
    FILE* stream = out.Open();
    if (stream == nullptr ||
        std::fwrite(image.get(), 1, 2 * std::size_t{kPageSize}, stream) != 2 * kPageSize || !out.Close())
        return 0;
    // A journal of an earlier file of this name must not be rolled back onto the new one.
    std::remove(PointPageFile::JournalPath(path).c_str());
    return out.Commit() ? 1 : 0;
}

int dbfCloseDbase() {
    DbaseState& s = dbfDbaseState();
    if (!s.file.IsOpen())
        return 0;
    // Run as a command so that a file error ends only the storing: its message is shown, and the
    // close still goes on to reset the state.
    dbfCommand(0, [] {
        dbfStoreChangedBuckets(false);
        dbfWriteHeader();
        return 0;
    });
    dbfClearCacheSlots();
    if (!s.file.Close())
        dbfShowFileError();  // the journal left beside the file brings back the last commit
    s.buckets = {};
    s.bucketsExist = false;
    s.currentSlot = 0;
    s.protectedBucket = 0;
    s.pointCount = 0;
    dbfSetViewDirty();
    return 0;
}

void dbfGetExtents(RRect* grid, double& blockSize) {
    const DbfHeader& h = dbfDbaseState().header;
    *grid = {h.maxY, h.minY, h.minX, h.maxX};
    blockSize = h.blockSize;
}

double dbfBlockSize() {
    return dbfDbaseState().header.blockSize;
}

long dbfApproxPointCount() {
    return dbfDbaseState().pointCount;
}

std::uint64_t dbfPointRoom() {
    const DbaseState& s = dbfDbaseState();
    if (!s.bucketsExist)
        return 0;
    // The last bucket whose every slot (bucket x 500 + 500) a reference can name.
    constexpr std::uint64_t kLastBucket = (std::uint64_t{UINT32_MAX} - kBucketPoints) / kBucketPoints;
    // One bucket for each block is counted as taken on top of the pages in use, which keeps the
    // answer on the low side. With taken at 1000 the room is (8589933 - 1000) x 500 = 4294466500
    // points.
    const std::uint64_t taken = std::uint64_t{s.header.pagesInUse} + kBlocks;
    return taken < kLastBucket ? (kLastBucket - taken) * kBucketPoints : 0;
}

DbaseState::DbaseState() = default;

int dbfSafeBucketChangeMode(int on) {
    const bool previous = dbfDbaseState().safeMode;
    dbfDbaseState().safeMode = on != 0;
    // Writes are held while safe mode is off, hence the inverted argument. The earlier mode is
    // returned so that a caller can put it back.
    dbfDbaseState().file.HoldWrites(on == 0);
    return previous ? 1 : 0;
}

int dbfEdit() {
    return dbfDbaseState().changed ? 1 : 0;
}

void dbfChanged() {
    dbfDbaseState().changed = true;
}

void dbfSaved() {
    dbfDbaseState().changed = false;
}

bool dbfBBTreeExists() {
    return dbfDbaseState().bucketsExist;
}

const char* dbfRoadLabel(int which) {
    // An index outside 0 to 3 gives an empty text, not null. The pointer leads into the shared
    // state, where the next opening overwrites the labels.
    return which >= 0 && which < 4 ? dbfDbaseState().roadLabels[which] : "";
}
