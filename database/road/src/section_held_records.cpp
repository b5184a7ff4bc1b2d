#include "section_held_records.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "core/messages.h"

bool dbfSectionWriteAt(FILE* file, std::uint32_t record, std::size_t within, const unsigned char* bytes,
                       std::size_t size) {
    auto at = static_cast<off_t>(record) * static_cast<off_t>(kRoadRecordSize) + static_cast<off_t>(within);
    while (size > 0) {
        const ssize_t written = ::pwrite(::fileno(file), bytes, size, at);
        if (written <= 0) {
            ErrorMessage("Error writing to file");
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
        at += written;
    }
    return true;
}

const unsigned char* HeldRecords::Find(std::uint32_t record) const {
    const std::uint32_t place = record < m_placeOf.size() ? m_placeOf[record] : 0;
    return place == 0 ? nullptr : m_images.data() + std::size_t{place - 1} * kRoadRecordSize;
}

unsigned char* HeldRecords::Find(std::uint32_t record) {
    return const_cast<unsigned char*>(std::as_const(*this).Find(record));
}

unsigned char* HeldRecords::Add(std::uint32_t record, const unsigned char* image) {
    if (unsigned char* held = Find(record)) {
        std::memcpy(held, image, kRoadRecordSize);
        return held;
    }
    if (m_images.capacity() == 0)
        m_images.reserve(kMaxBytes + kRoadRecordSize);
    if (record >= m_placeOf.size())
        m_placeOf.resize(std::max<std::size_t>(std::size_t{record} + 1, m_placeOf.size() * 2), 0);
    m_records.push_back(record);
    m_placeOf[record] = static_cast<std::uint32_t>(m_records.size());
    m_images.insert(m_images.end(), image, image + kRoadRecordSize);
    return m_images.data() + m_images.size() - kRoadRecordSize;
}

namespace {

// The parts written back to back from `at`, as many to a call as the system
// takes, without copying them together.
bool WriteGathered(FILE* file, std::vector<iovec>& parts, off_t at) {
    std::size_t first = 0;
    while (first < parts.size()) {
        const auto count = static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX));
        ssize_t written = ::pwritev(::fileno(file), parts.data() + first, count, at);
        if (written <= 0) {
            ErrorMessage("Error writing to file");
            return false;
        }
        at += written;
        // Past the parts written whole, into the one cut short.
        while (written > 0) {
            iovec& part = parts[first];
            const auto taken = std::min(part.iov_len, static_cast<std::size_t>(written));
            part.iov_base = static_cast<unsigned char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            written -= static_cast<ssize_t>(taken);
            if (part.iov_len == 0)
                ++first;
        }
    }
    return true;
}

}  // namespace

bool HeldRecords::WriteRuns(FILE* file, const Placed* from, const Placed* to) {
    std::vector<iovec> run;
    while (from != to) {
        // Neighbouring records go out together.
        const std::uint32_t first = from->record;
        std::uint32_t next = first;
        run.clear();
        for (; from != to && from->record == next; ++from, ++next) {
            unsigned char* image = m_images.data() + std::size_t{from->place} * kRoadRecordSize;
            // Images held one after another (records appended in order, as a
            // run makes them) go as one part: the system copies fewer pieces.
            if (!run.empty() &&
                static_cast<unsigned char*>(run.back().iov_base) + run.back().iov_len == image)
                run.back().iov_len += kRoadRecordSize;
            else
                run.push_back({image, kRoadRecordSize});
        }
        if (!WriteGathered(file, run, static_cast<off_t>(first) * static_cast<off_t>(kRoadRecordSize)))
            return false;
    }
    return true;
}

bool HeldRecords::WriteOut(FILE* file, std::uint32_t counted, const unsigned char* header,
                           std::size_t headerBytes) {
    std::vector<Placed> order(m_records.size());
    for (std::uint32_t place = 0; place < m_records.size(); ++place)
        order[place] = {m_records[place], place};
    std::sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) { return a.record < b.record; });
    const Placed* begin = order.data();
    const Placed* end = begin + order.size();
    const Placed* uncounted =
        std::lower_bound(begin, end, counted, [](const Placed& p, std::uint32_t n) { return p.record < n; });
    const bool written = WriteRuns(file, uncounted, end) &&
                         (header == nullptr || dbfSectionWriteAt(file, 0, 0, header, headerBytes)) &&
                         WriteRuns(file, begin, uncounted);
    Clear();
    return written;
}

void HeldRecords::Clear() {
    for (std::uint32_t record : m_records)
        m_placeOf[record] = 0;
    m_records.clear();
    m_images.clear();
}
