/*
 * Tests a file against its decoded header, going from the cheap checks to the costly ones: grid,
 * fixed sizes, file length, every page header, then the chains as a whole. The first failure ends
 * the check with the byte offset at which it lies. Success hands back the page headers, from which
 * the opening code builds its bucket index.
 */
#include "point_database_check.h"

#include <cmath>
#include <memory>

#include "point_page_file.h"

namespace {

DbaseCheck damagedAt(std::uint64_t offset) {
    return {false, offset, {}};
}

// Each used bucket's links must be mirrored by its neighbours, and every used
// bucket reached from the head of a chain, once.
std::uint64_t brokenChain(const std::vector<PageHeader>& pages, std::uint32_t used) {
    const std::uint32_t n = static_cast<std::uint32_t>(pages.size());
    // Bucket numbers start at 1, so the extra entry lets them index directly. The caller has
    // already found them unique and within 1..n.
    std::vector<std::uint32_t> pageOf(n + 1, 0);  // by bucket; 0 = free
    for (std::uint32_t p = 1; p <= used; ++p)
        pageOf[pages[p - 1].bucket] = p;
    const auto linkOffset = [](std::uint32_t page, std::size_t field) { return dbfPageOffset(page) + field; };
    for (std::uint32_t p = 1; p <= used; ++p) {
        const PageHeader& page = pages[p - 1];
        // The range test must come first, since the link is used as an index. If bucket 7 names 9
        // as next, bucket 9 must be in use and name 7 as its previous.
        if (page.next > n || (page.next != 0 && (pageOf[page.next] == 0 ||
                                                 pages[pageOf[page.next] - 1].previous != page.bucket)))
            return linkOffset(p, 4);
        if (page.previous > n ||
            (page.previous != 0 &&
             (pageOf[page.previous] == 0 || pages[pageOf[page.previous] - 1].next != page.bucket)))
            return linkOffset(p, 8);
    }
    // Mirrored links alone would let a ring such as 3, 5, 3 pass, as each neighbour agrees. No
    // bucket of a ring has previous 0, so no walk from a head marks it.
    std::vector<bool> reached(n + 1, false);
    for (std::uint32_t p = 1; p <= used; ++p) {
        if (pages[p - 1].previous != 0)
            continue;
        for (std::uint32_t bucket = pages[p - 1].bucket; bucket != 0 && !reached[bucket];
             bucket = pages[pageOf[bucket] - 1].next)
            reached[bucket] = true;
    }
    for (std::uint32_t p = 1; p <= used; ++p)
        if (!reached[pages[p - 1].bucket])
            return linkOffset(p, 8);  // a ring without a head
    // Zero can mean no fault because a link field lies at least 4 bytes into its page.
    return 0;
}

// The grid's corners and block size must give 25 blocks a side, so that
// every position falls into one of them.
bool sizedGrid(const DbfHeader& h) {
    // The small allowance absorbs rounding in the stored corners. A side shorter than 25 blocks
    // passes; a longer one would leave positions beyond the last block.
    const double side = kBlocksPerSide * h.blockSize * (1 + 1e-9);
    const auto spans = [side](double low, double high) {
        return std::isfinite(low) && std::isfinite(high) && high > low && high - low <= side;
    };
    return std::isfinite(h.blockSize) && h.blockSize > 0 && spans(h.minY, h.maxY) && spans(h.minX, h.maxX);
}

}  // namespace

DbaseCheck dbfCheckDbase(PointPageFile& file, const DbfHeader& header) {
    if (!sizedGrid(header))
        return damagedAt(kGridOffset);
    if (header.pageSize != kPageSize)
        return damagedAt(kPageSizeOffset);
    if (header.blocksPerSide != kBlocksPerSide)
        return damagedAt(kBlocksPerSideOffset);
    const std::uint64_t size = file.Size();
    // The file must end where page N + 1 would begin. Testing this before the resize below ties
    // the page count to the file's real length.
    if (header.pages == 0 || size != dbfPageOffset(header.pages + 1))
        return damagedAt(kPagesOffset);
    if (header.pagesInUse >= header.pages)  // the file always ends with a free page
        return damagedAt(kPagesInUseOffset);

    DbaseCheck check;
    check.pages.resize(header.pages);
    std::vector<bool> seen(header.pages + 1, false);
    for (std::uint32_t p = 1; p <= header.pages; ++p) {
        unsigned char image[kPageHeaderSize];
        if (!file.Read(dbfPageOffset(p), image, sizeof image))
            return damagedAt(dbfPageOffset(p));
        PageHeader& page = check.pages[p - 1];
        dbfDecodePageHeader(image, page);
        // N distinct numbers within 1..N use each number once, so every bucket has exactly one
        // page.
        if (page.bucket == 0 || page.bucket > header.pages || seen[page.bucket])
            return damagedAt(dbfPageOffset(p));
        seen[page.bucket] = true;
        const bool free = p > header.pagesInUse;
        if (page.count > kBucketPoints || (free && page.count != 0))
            return damagedAt(dbfPageOffset(p) + 12);
        if (free && (page.next != 0 || page.previous != 0))
            return damagedAt(dbfPageOffset(p) + 4);
    }
    if (const std::uint64_t offset = brokenChain(check.pages, header.pagesInUse); offset != 0)
        return damagedAt(offset);
    return check;
}
