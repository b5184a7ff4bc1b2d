#pragma once
// The window walk a block at a time, each record handed out where it lies in
// its cache page: for a pass that walks more than one window over the same
// points and reads only a few fields of each, so that every block is read
// once and no record is decoded whole.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

#include "cad/store/byte_io.h"
#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

// The blocks a walk of a window goes through: rows minRow..maxRow, in each
// the columns minColumn..maxColumn.
struct tPointBlocks {
    int minRow, maxRow, minColumn, maxColumn;
    bool Holds(int row, int column) const {
        return row >= minRow && row <= maxRow && column >= minColumn && column <= maxColumn;
    }
};
tPointBlocks dbfBlocksOf(const RRect& window);

// A count that moves on every change of a record, of a surface's status, of
// the open database and of the walks' raw mode, and on every command an
// error ended: a pass that keeps what it read between repaints keeps it
// while the count stays.
std::uint64_t dbfPointChanges();
// visit(bucket, row, column) for each bucket whose records changed since the
// count was count, with the block whose walk holds it; false when a change
// since then cannot say where (everything read then is stale).
using tPointChangeVisit = std::function<void(std::uint32_t bucket, int row, int column)>;
bool dbfPointChangesSince(std::uint64_t count, const tPointChangeVisit& visit);
// The records a bucket holds; a reference is its bucket's number times this
// plus its place there, from 1.
inline constexpr std::uint32_t kPointsPerBucket = 500;
// The bucket that holds the record of ref: what a pass that keeps what it
// read notes of each point it read. Inline, as a pass notes every record.
inline std::uint32_t dbfBucketOfPoint(unsigned ref) {
    return ref == 0 ? 0 : (ref - 1) / kPointsPerBucket;
}

// A record image in its cache page, good while the page stays (until the
// database is next read).
class tPointImage {
public:
    explicit tPointImage(const unsigned char* image) : m_image(image) {}
    // The projected position, as dbfGrabCoord gives it.
    void Position(double& y, double& x) const;
    double Height() const { return cadGet<double>(m_image, 33); }
    std::uint16_t Surface() const { return cadGet<std::uint16_t>(m_image, 41); }
    // Line slot k: own lines 0..7, then shadows, one run of slots.
    std::uint32_t Line(int k) const { return cadGet<std::uint32_t>(m_image, 44 + 4 * k); }
    // Slots first.. into each of out, in one copy where the record's byte
    // order is the processor's: a pass that keeps every point's lines reads
    // them all.
    template <std::size_t N>
    void Lines(int first, std::uint32_t (&out)[N]) const {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, m_image + 44 + 4 * first, sizeof out);
        } else {
            for (std::size_t i = 0; i < N; ++i)
                out[i] = Line(first + static_cast<int>(i));
        }
    }
    // The whole record, as dbfGrabCoord gives it.
    void Read(SURVCOORD& rec) const;
    // The work reference (bytes 140 to 143), as dbfWorkRef reads it.
    std::uint32_t WorkRef() const { return cadGet<std::uint32_t>(m_image, 140); }
    // The first work byte (work[0]), the mark the point passes set.
    std::uint8_t Mark() const { return static_cast<std::uint8_t>(WorkRef()); }

private:
    const unsigned char* m_image;
};

// visit(ref, image) for each record of the block at (row, column) that a
// walk takes, in the walk's order, its position not tested: a walk of a
// window takes those of its block inside tPointWalkBounds. visit must not
// read the database.
using tPointImageVisit = std::function<void(unsigned ref, const tPointImage& image)>;
void dbfVisitBlock(int row, int column, const tPointImageVisit& visit);
// The same for the buckets of the block's chain that read(bucket) gives true
// for, asked of each bucket in the chain's order before its records: a pass
// that keeps a block's points by bucket reads again only the buckets that
// changed.
using tPointBucketChoice = std::function<bool(std::uint32_t bucket)>;
void dbfVisitBlockBuckets(int row, int column, const tPointBucketChoice& read, const tPointImageVisit& visit);
// The block's chain as it is now against the one a pass kept of it (kept,
// its buckets in their order then): place(bucket, i, read) for each bucket
// in the chain's order, i its place in kept or kBucketNotKept, then visit
// for its records when read: those not kept or in changed (sorted). The
// chain keeps its order but for the buckets an edit linked or unlinked.
constexpr std::uint32_t kBucketNotKept = UINT32_MAX;
using tKeptBucketPlace = std::function<void(std::uint32_t bucket, std::uint32_t kept, bool read)>;
void dbfVisitChangedBlockBuckets(int row, int column, std::span<const std::uint32_t> kept,
                                 std::span<const std::uint32_t> changed, const tKeptBucketPlace& place,
                                 const tPointImageVisit& visit);

// The positions a walk of window takes: inside it or within its tolerance,
// or every one while the walk is raw.
class tPointWalkBounds {
public:
    explicit tPointWalkBounds(const RRect& window);
    bool Contain(double y, double x) const {
        return m_raw || (y <= m_maxY && y >= m_minY && x <= m_maxX && x >= m_minX);
    }

private:
    double m_minY, m_maxY, m_minX, m_maxX;
    bool m_raw;
};
