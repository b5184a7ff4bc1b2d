/*
 * Orders the points of a listing by name or number through a work file, so that the keys need not
 * all fit in memory. AddName and AddNumber gather fixed-size records of a key and a point
 * reference, and Flush appends them to the file. Sort has ExternalSort order the record numbers: a
 * single run is sorted in memory, while several are written behind the records and merged.
 * Reference then turns a record number into its point reference. Record numbers and places in
 * m_order both count from 1.
 */
#include "survey/points/list_sort_file.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <queue>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "platform/win/paths.h"
#include "survey/points/list_name_key.h"

namespace {

// The key bytes with the four-byte point reference directly behind them.
constexpr std::size_t kNameRecord = kListNameKeySize + 4;
// Eight bytes of double, four of reference and four left zero.
constexpr std::size_t kNumberRecord = 16;
// Records gathered before they go to the file in one write.
constexpr std::size_t kPendingRecords = 1 << 15;
// Records sorted in memory at a time: one run of the merge.
constexpr std::size_t kRunEntries = 1 << 17;
// The merge's read-ahead, shared among the runs.
constexpr std::size_t kMergeBytes = 4 << 20;
// Merge steps between two questions whether to stop.
constexpr long kMergePoll = 4096;

// A record's key as the bytes the merge compares, and its record number.
template <std::size_t N>
struct tRunEntry {
    unsigned char key[N];
    std::uint32_t record;
};

template <std::size_t N>
bool Before(const tRunEntry<N>& a, const tRunEntry<N>& b) {
    // The record number takes no part, so points with equal keys come out in no guaranteed order.
    return std::memcmp(a.key, b.key, N) < 0;
}

// A double's bytes ordered as its value: the sign bit set for positive
// numbers and every bit turned over for negative ones, high byte first.
void OrderedNumberBytes(double value, unsigned char* bytes) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Traced by the leading digits: -2.0 is C000 and becomes 3FFF, -1.0 is BFF0 and becomes 400F,
    // and 1.0 is 3FF0 and becomes BFF0, so memcmp puts them in the order -2, -1, 1.
    bits = (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
    for (int i = 7; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(bits);
        bits >>= 8;
    }
}

template <std::size_t N>
void EntryOf(const unsigned char* record, std::uint32_t number, tRunEntry<N>& entry) {
    // The name key was built for byte comparison and is copied as it is; a double has to be
    // rearranged first.
    if constexpr (N == kListNameKeySize) {
        std::memcpy(entry.key, record, N);
    } else {
        double value = 0;
        std::memcpy(&value, record, sizeof value);
        OrderedNumberBytes(value, entry.key);
    }
    entry.record = number;
}

// One sorted run read back a block at a time.
template <std::size_t N>
struct tRunCursor {
    std::int64_t offset = 0;  // of the next entry not yet read
    std::size_t left = 0;     // entries not yet read
    std::vector<tRunEntry<N>> block;
    std::size_t at = 0;

    // Replaces the used-up block with the next one. A run with nothing left gives an empty block
    // and still returns true, so false means a failed read.
    bool Fill(FILE* file, std::size_t blockEntries) {
        const std::size_t take = std::min(left, blockEntries);
        block.resize(take);
        at = 0;
        if (take == 0)
            return true;
        if (coreFileBinReadAt(block.data(), take * sizeof(tRunEntry<N>), offset, file) == 0)
            return false;
        offset += static_cast<std::int64_t>(take * sizeof(tRunEntry<N>));
        left -= take;
        return true;
    }
    // Both tests are needed: an empty block may have more behind it in the file, and a run read to
    // its end may still have entries in the block.
    bool Done() const { return at == block.size() && left == 0; }
};

// The records' runs sorted in memory and merged into order.
template <std::size_t N>
class ExternalSort {
public:
    ExternalSort(FILE* file, std::size_t recordSize, long records, std::vector<std::uint32_t>& order)
        : m_file(file),
          m_recordSize(recordSize),
          m_records(static_cast<std::size_t>(records)),
          m_order(order) {}

    bool Run(const std::function<bool()>& escaped) {
        // One slot more than there are records, because places count from 1 and slot 0 stays zero.
        m_order.assign(m_records + 1, 0);
        if (m_records == 0)
            return !escaped();
        // Rounded up, so that a short last run is counted: 300000 records make three runs of at
        // most 131072.
        const std::size_t runs = (m_records + kRunEntries - 1) / kRunEntries;
        std::vector<tRunEntry<N>> entries;
        for (std::size_t run = 0; run < runs; ++run) {
            if (!SortRun(run, entries) || escaped())
                return false;
            // A single run is already the whole order, so it is neither written to the file nor
            // merged.
            if (runs == 1) {
                for (std::size_t i = 0; i < entries.size(); ++i)
                    m_order[i + 1] = entries[i].record;
                return true;
            }
            if (!WriteRun(run, entries))
                return false;
        }
        entries = {};
        return Merge(runs, escaped);
    }

private:
    // The runs lie behind the records instead of over them, because Reference still reads the
    // point references from the records after the sort.
    std::int64_t RunsStart() const { return static_cast<std::int64_t>(m_records * m_recordSize); }

    bool SortRun(std::size_t run, std::vector<tRunEntry<N>>& entries) {
        const std::size_t first = run * kRunEntries;
        const std::size_t count = std::min(kRunEntries, m_records - first);
        std::vector<unsigned char> bytes(count * m_recordSize);
        if (coreFileBinReadAt(bytes.data(), bytes.size(), static_cast<std::int64_t>(first * m_recordSize),
                              m_file) == 0)
            return false;
        entries.resize(count);
        // The number counts through the whole file, not the run: the first entry of the second run
        // is record 131073.
        for (std::size_t i = 0; i < count; ++i)
            EntryOf<N>(bytes.data() + i * m_recordSize, static_cast<std::uint32_t>(first + i + 1),
                       entries[i]);
        std::sort(entries.begin(), entries.end(), Before<N>);
        return true;
    }

    bool WriteRun(std::size_t run, const std::vector<tRunEntry<N>>& entries) {
        // Every run before the last is full, so a run's place follows from its number alone; Merge
        // computes the same offset.
        const std::int64_t offset =
            RunsStart() + static_cast<std::int64_t>(run * kRunEntries * sizeof(tRunEntry<N>));
        return coreFileBinWriteAt(entries.data(), entries.size() * sizeof(tRunEntry<N>), offset, m_file) != 0;
    }

    bool Merge(std::size_t runs, const std::function<bool()>& escaped) {
        // With 8 runs of 12-byte entries, a run reads 43690 at a time. The floor of 256 avoids
        // tiny reads when there are very many runs, at the price of going over kMergeBytes.
        const std::size_t blockEntries =
            std::max<std::size_t>(256, kMergeBytes / runs / sizeof(tRunEntry<N>));
        std::vector<tRunCursor<N>> cursors(runs);
        for (std::size_t run = 0; run < runs; ++run) {
            tRunCursor<N>& cursor = cursors[run];
            cursor.offset = RunsStart() + static_cast<std::int64_t>(run * kRunEntries * sizeof(tRunEntry<N>));
            cursor.left = std::min(kRunEntries, m_records - run * kRunEntries);
            // The first blocks must be in memory before the heap is built, since its comparison
            // looks at each run's current entry. No run is empty, so all of them may enter the
            // heap.
            if (!cursor.Fill(m_file, blockEntries))
                return false;
        }
        // The run whose next entry comes first on top.
        const auto later = [&](std::size_t a, std::size_t b) {
            // A priority_queue keeps its greatest element on top, so the comparison is turned
            // round to bring up the smallest key.
            return Before<N>(cursors[b].block[cursors[b].at], cursors[a].block[cursors[a].at]);
        };
        std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> heads(later);
        for (std::size_t run = 0; run < runs; ++run)
            heads.push(run);
        std::size_t placed = 0;
        while (!heads.empty()) {
            const std::size_t run = heads.top();
            // The run leaves the heap before its cursor moves on. The heap compares through the
            // cursors, so advancing one still inside would upset its order.
            heads.pop();
            tRunCursor<N>& cursor = cursors[run];
            m_order[++placed] = cursor.block[cursor.at++].record;
            // Refilled at once, so a run put back into the heap has a current entry to compare.
            if (cursor.at == cursor.block.size() && !cursor.Fill(m_file, blockEntries))
                return false;
            if (!cursor.Done())
                heads.push(run);
            if (placed % kMergePoll == 0 && escaped())
                return false;
        }
        return !escaped();
    }

    FILE* m_file;
    std::size_t m_recordSize;
    std::size_t m_records;
    std::vector<std::uint32_t>& m_order;
};

std::string WorkFilePath() {
    char name[PATH_MAX] = "";
    dbfFileName(name, "lst", 4, 1);
    return winLocalPath(name);
}

}  // namespace

ListSortFile::ListSortFile(Keys keys)
    : m_keys(keys), m_recordSize(keys == Keys::kName ? kNameRecord : kNumberRecord), m_path(WorkFilePath()) {
    // A file that cannot be opened leaves m_file null; the constructor reports nothing, and the
    // failure shows at the first Flush.
    m_file = coreFileOpen(m_path.c_str(), "w+b");
    m_pending.reserve(kPendingRecords * m_recordSize);
}

ListSortFile::~ListSortFile() {
    // The object owns the view, the open file and the file on disk, and gives them up in that
    // order.
    if (m_view != nullptr)
        ::munmap(const_cast<unsigned char*>(m_view), m_viewBytes);
    if (m_file == nullptr)
        return;
    std::fclose(m_file);
    std::remove(m_path.c_str());
}

bool ListSortFile::AddName(const char* name, unsigned ref) {
    const ListNameKey key = surveyListNameKey(name);
    const auto reference = static_cast<std::uint32_t>(ref);
    m_pending.insert(m_pending.end(), key.begin(), key.end());
    const auto* bytes = reinterpret_cast<const unsigned char*>(&reference);
    m_pending.insert(m_pending.end(), bytes, bytes + sizeof reference);
    ++m_records;
    // False comes from a failed Flush, which is tried when kPendingRecords have gathered; until
    // then records just collect in memory.
    return m_pending.size() < kPendingRecords * m_recordSize || Flush();
}

bool ListSortFile::AddNumber(double value, unsigned ref) {
    // Zeroed first, so the unused last four bytes go to the file with a defined value.
    unsigned char record[kNumberRecord] = {};
    const auto reference = static_cast<std::uint32_t>(ref);
    std::memcpy(record, &value, sizeof value);
    std::memcpy(record + sizeof value, &reference, sizeof reference);
    m_pending.insert(m_pending.end(), record, record + sizeof record);
    ++m_records;
    return m_pending.size() < kPendingRecords * m_recordSize || Flush();
}

bool ListSortFile::Flush() {
    if (m_file == nullptr)
        return false;
    if (m_pending.empty())
        return true;
    // m_records already counts the pending records. With 40000 number records of which 7232 are
    // pending, the offset is 640000 - 115712 = 524288, just behind the 32768 written before.
    const std::int64_t offset = static_cast<std::int64_t>(m_records * m_recordSize - m_pending.size());
    const bool written = coreFileBinWriteAt(m_pending.data(), m_pending.size(), offset, m_file) != 0;
    m_pending.clear();
    return written;
}

bool ListSortFile::Sort(const std::function<bool()>& escaped) {
    // The sort reads its records from the file, so the last partly filled batch has to be written
    // first.
    if (!Flush())
        return false;
    const bool sorted =
        m_keys == Keys::kName
            ? ExternalSort<kListNameKeySize>(m_file, m_recordSize, m_records, m_order).Run(escaped)
            : ExternalSort<8>(m_file, m_recordSize, m_records, m_order).Run(escaped);
    // Leaves before the mapping when there are no records, because mmap refuses a length of zero.
    if (!sorted || m_records == 0)
        return sorted;
    // The references are read all over the records in the listing's order:
    // through a view of them the page cache serves what it holds. Without
    // one each is read from the file.
    const std::size_t bytes = static_cast<std::size_t>(m_records) * m_recordSize;
    void* view = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, ::fileno(m_file), 0);
    // A failed mapping is not an error: m_view stays null and Reference reads from the file.
    if (view != MAP_FAILED) {
        m_view = static_cast<const unsigned char*>(view);
        m_viewBytes = bytes;
    }
    return true;
}

bool ListSortFile::Reference(std::uint32_t record, unsigned& ref) const {
    // Zero is never a record number, and the upper bound keeps the read below inside the records,
    // away from the runs behind them.
    if (record == 0 || record > static_cast<std::uint32_t>(m_records))
        return false;
    // Steps over the earlier records and then over the key: number record 3 has its reference at 2
    // * 16 + 8 = 40.
    const std::size_t at =
        (record - 1) * m_recordSize + (m_keys == Keys::kName ? kListNameKeySize : sizeof(double));
    std::uint32_t reference = 0;
    if (m_view != nullptr)
        std::memcpy(&reference, m_view + at, sizeof reference);
    else if (coreFileBinReadAt(&reference, sizeof reference, static_cast<std::int64_t>(at), m_file) == 0)
        return false;
    ref = reference;
    return true;
}
