#include "terrace_network_copy.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "cad/store/byte_io.h"
#include "core/csv_records.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/ground_sections.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_shared.h"
#include "terrain_state.h"

namespace {

constexpr std::size_t kCopyFields = 4 + kOwnLines + 1;
constexpr std::size_t kMostNameLength = 16;
constexpr std::uint16_t kSurfaceNumber = 0xFF;

std::string Decimals3(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

bool ParseCoordinate(const std::string& field, double& value) {
    if (field.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    return end == field.c_str() + field.size() && std::isfinite(value);
}

bool ParseWhole(const std::string& field, std::int32_t& value) {
    if (field.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(field.c_str(), &end, 10);
    if (errno != 0 || end != field.c_str() + field.size() ||
        parsed < std::numeric_limits<std::int32_t>::min() ||
        parsed > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

// A work file of the swap folder, closed and removed however the copy ends.
class WorkFile {
public:
    explicit WorkFile(const char* extension) {
        char path[1024] = "";
        dbfFileName(path, extension, 4, 1);
        m_path = path;
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    ~WorkFile() {
        Close();
        if (m_created)
            std::remove(m_path.c_str());
    }
    bool Open(const char* mode) {
        Close();
        m_file = m_path.empty() ? nullptr : std::fopen(m_path.c_str(), mode);
        m_created = m_created || m_file != nullptr;
        return m_file != nullptr;
    }
    // False when what was written could not all be put in the file.
    bool Close() {
        bool closed = true;
        if (m_file != nullptr)
            closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        return closed;
    }
    std::FILE* File() const { return m_file; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_created = false;
};

// The progress of one pass, shown every hundredth of its items (every item
// below 200), and Escape read at the same steps where the pass may be
// stopped: reading it lets the waiting messages through, too dear for every
// point of a large database.
class Pass {
public:
    Pass(const char* text, long total, int& escape, bool stoppable = true)
        : m_total(total), m_escape(escape), m_stoppable(stoppable) {
        const long step = static_cast<long>(std::floor(total * 0.01));
        m_step = step < 2 ? 1 : step;
        dbfDispStatus(text, 4);
        dbfDispGraph(0, static_cast<int>(total), text);
    }
    // After item i (from 0); true when Escape was pressed.
    bool Due(long i) const { return (i + 1) % m_step == 0; }
    bool Step(long i) {
        if (!Due(i))
            return false;
        dbfDispGraph(static_cast<int>(i + 1), static_cast<int>(m_total), nullptr);
        return m_stoppable && dbfCheckEscape(m_escape, 1) != 0;
    }

private:
    long m_total;
    long m_step = 1;
    int& m_escape;
    bool m_stoppable;
};

void EndProgress() {
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus("", 5);
}

// Walks meeting the temporary surface's points, which no surface shows,
// while the object lives.
class RawWalk {
public:
    RawWalk() { dbfSetRawWalk(true); }
    RawWalk(const RawWalk&) = delete;
    RawWalk& operator=(const RawWalk&) = delete;
    ~RawWalk() { dbfSetRawWalk(false); }
};

// The references of a file turned where points were moved: by where each
// stood before to where it stands now.
void TurnReferences(CMemFile& file, const std::unordered_map<std::uint32_t, std::uint32_t>& now) {
    file.SeekToBegin();
    for (std::uint32_t ref = 0; terrainReadTerraceRef(file, ref);)
        if (const auto at = now.find(ref); at != now.end()) {
            file.Seek(-static_cast<std::int64_t>(sizeof ref), CMemFile::current);
            file.Write(&at->second, sizeof at->second);
        }
}

// Points left on the temporary surface by a merge that did not end are
// taken away; a corner-flagged one stays. A removal packs its bucket by
// moving the bucket's last point into the freed place, which may be a
// terrace point: the network and perimeter files follow it, however the
// pass ends.
bool ClearTemporarySurface(CMemFile& network, CMemFile& perimeter, int& flag) {
    Pass pass("Checking temporary surface (Esc to cancel)", dbfApproxPointCount(), flag);
    // Where a moved point stands now, to where it stood at the start.
    std::unordered_map<std::uint32_t, std::uint32_t> firstPlace;
    bool cleared = true;
    {
        SURVCOORD point{};
        long i = 0;
        const RawWalk raw;
        for (unsigned ref = dbfStartCoord(point, nullptr); ref != 0; ++i) {
            if ((point.surface & (kSurfaceNumber | kTerraceCornerFlag)) == 0) {
                const unsigned removed = ref;
                unsigned movedFrom = 0;
                ref = dbfRemCoordGrabNext(removed, point, movedFrom);
                const auto held = firstPlace.find(removed);
                if (held != firstPlace.end())
                    firstPlace.erase(held);
                if (movedFrom != 0) {
                    std::uint32_t first = movedFrom;
                    if (const auto earlier = firstPlace.find(movedFrom); earlier != firstPlace.end()) {
                        first = earlier->second;
                        firstPlace.erase(earlier);
                    }
                    firstPlace[removed] = first;
                }
            } else {
                ref = dbfNextCoord(point, ref);
            }
            // A repaint let in by the progress or the Escape poll walks as the
            // display does.
            if (!pass.Due(i))
                continue;
            dbfSetRawWalk(false);
            const bool escaped = pass.Step(i);
            dbfSetRawWalk(true);
            if (escaped) {
                cleared = false;
                break;
            }
        }
    }
    std::unordered_map<std::uint32_t, std::uint32_t> now;
    for (const auto& [at, first] : firstPlace)
        if (at != first)
            now[first] = at;
    if (!now.empty()) {
        TurnReferences(network, now);
        TurnReferences(perimeter, now);
    }
    return cleared;
}

// Each network point's place in the network, from 1, in its first four
// status bytes: what its partners' numbered lines give.
bool NumberNetwork(unsigned n, CMemFile& network, int& flag) {
    Pass pass("Cross referencing lines (Esc to cancel)", n, flag);
    network.SeekToBegin();
    for (unsigned k = 1; k <= n; ++k) {
        std::uint32_t ref = 0;
        SURVCOORD point{};
        if (!terrainReadTerraceRef(network, ref) || !dbfGrabCoord(point, ref)) {
            flag = 1;
            return false;
        }
        cadPut<std::uint32_t>(point.work, 0, k);
        dbfStoreCoordFlags(point, ref);
        if (pass.Step(k - 1))
            return false;
    }
    return true;
}

bool WritePoints(unsigned n, CMemFile& network, std::FILE* file, int& flag) {
    Pass pass("Cross referencing points (Esc to cancel)", n, flag);
    network.SeekToBegin();
    for (unsigned k = 0; k < n; ++k) {
        std::uint32_t ref = 0;
        SURVCOORD point{};
        if (!terrainReadTerraceRef(network, ref) || !dbfGrabCoord(point, ref)) {
            flag = 1;
            return false;
        }
        unsigned numbers[kOwnLines] = {};
        dbfNumeratedLines(point, numbers);
        TerraceCopyRecord record;
        record.name = point.name;
        record.y = point.y;
        record.x = point.x;
        record.z = point.z;
        for (int j = 0; j < kOwnLines; ++j) {
            const auto number = static_cast<std::int32_t>(numbers[j]);
            record.lines[j] = (point.features >> j & 1) != 0 ? -number : number;
        }
        record.corner = (point.surface & kTerraceCornerFlag) != 0 ? 1 : 0;
        if (!terrainWriteTerraceCopyRecord(file, record)) {
            flag = 1;
            return false;
        }
        if (pass.Step(k))
            return false;
    }
    return true;
}

// The copies added in network order, each one's reference going to the
// references file and over the terrace point's own in the network and
// perimeter files. Their line slots hold the other ends' sequence numbers
// until the lines are put in. The number of copies added.
unsigned AddCopies(unsigned n, CMemFile& network, CMemFile& perimeter, std::FILE* points, std::FILE* refs,
                   int& flag) {
    Pass pass("Duplicating points", n, flag, false);
    CsvRecordReader reader(points);
    network.SeekToBegin();
    unsigned copies = 0;
    for (;;) {
        TerraceCopyRecord record;
        const TerraceCopyRead read = terrainReadTerraceCopyRecord(reader, record);
        if (read == TerraceCopyRead::kEnd)
            break;
        // More lines than the network has points is no file of this copy.
        if (read == TerraceCopyRead::kDamaged || copies == n) {
            flag = 1;
            break;
        }
        SURVCOORD copy{};
        dbfPackStruct(nullptr, record.y, record.x, record.z, 0, copy);
        // The name as the terrace point has it, blanks and all.
        record.name.copy(copy.name, kMostNameLength);
        copy.surface = record.corner == 1 ? kTerraceCornerFlag : 0;
        copy.features = 0;
        for (int j = 0; j < kOwnLines; ++j) {
            const std::int64_t number = record.lines[j];
            copy.lines[j] = static_cast<std::uint32_t>(number < 0 ? -number : number);
            if (number < 0)
                copy.features = static_cast<std::uint8_t>(copy.features | 1u << j);
        }
        std::uint32_t own = 0;
        if (!terrainReadTerraceRef(network, own)) {
            flag = 1;
            break;
        }
        network.Seek(-static_cast<std::int64_t>(sizeof own), CMemFile::current);
        unsigned added = 0;
        if (dbfAddCoord(copy, added) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            flag = 1;
            return copies;
        }
        const std::uint32_t stored = added;
        if (std::fwrite(&stored, sizeof stored, 1, refs) != 1) {
            // A copy the references file does not hold could never have its
            // numbers turned into lines.
            std::fill(std::begin(copy.lines), std::end(copy.lines), 0u);
            copy.features = 0;
            dbfStoreCoord(copy, added, 0);
            dbfRemCoord(added);
            flag = 1;
            break;
        }
        ++copies;
        network.Write(&stored, sizeof stored);
        const std::uint64_t resume = network.GetPosition();
        perimeter.SeekToBegin();
        for (std::uint32_t ref = 0; terrainReadTerraceRef(perimeter, ref);)
            if (ref == own) {
                perimeter.Seek(-static_cast<std::int64_t>(sizeof ref), CMemFile::current);
                perimeter.Write(&stored, sizeof stored);
            }
        network.Seek(static_cast<std::int64_t>(resume), CMemFile::begin);
        pass.Step(copies - 1);
    }
    if (reader.Failed() || (flag == 0 && copies != n))
        flag = 1;
    return copies;
}

bool ReferenceAt(std::FILE* refs, unsigned index, std::uint32_t& ref) {
    return std::fseek(refs, static_cast<long>(index) * 4, SEEK_SET) == 0 &&
           std::fread(&ref, sizeof ref, 1, refs) == 1;
}

// The copies' line slots turned from sequence numbers to the copies they
// name. A slot that cannot be turned is emptied, so that no copy keeps a
// number as a reference.
void AddLines(unsigned copies, std::FILE* refs, int& flag) {
    Pass pass("Adding line information", copies, flag, false);
    for (unsigned j = 0; j < copies; ++j) {
        std::uint32_t ref = 0;
        if (!ReferenceAt(refs, j, ref)) {
            flag = 1;
            return;
        }
        SURVCOORD copy{};
        if (ref != 0 && dbfGrabCoord(copy, ref)) {
            for (int slot = 0; slot < kOwnLines; ++slot) {
                const std::uint32_t w = copy.lines[slot];
                std::uint32_t to = 0;
                if (w != 0 && w <= copies && w != j + 1 && !ReferenceAt(refs, w - 1, to))
                    flag = 1;
                copy.lines[slot] = to;
                if (to == 0)
                    copy.features = static_cast<std::uint8_t>(copy.features & ~(1u << slot));
            }
            dbfStoreCoord(copy, ref, 1);
        }
        pass.Step(j);
    }
    std::fflush(refs);
}

}  // namespace

std::vector<std::string> terrainTerraceCopyFields(const TerraceCopyRecord& record) {
    std::vector<std::string> fields;
    fields.reserve(kCopyFields);
    fields.push_back(record.name);
    fields.push_back(Decimals3(record.y));
    fields.push_back(Decimals3(record.x));
    fields.push_back(Decimals3(record.z));
    for (std::int32_t line : record.lines)
        fields.push_back(std::to_string(line));
    fields.push_back(std::to_string(record.corner));
    return fields;
}

bool terrainWriteTerraceCopyRecord(std::FILE* file, const TerraceCopyRecord& record) {
    return csvWriteRecord(file, terrainTerraceCopyFields(record));
}

TerraceCopyRead terrainReadTerraceCopyRecord(CsvRecordReader& reader, TerraceCopyRecord& record) {
    std::vector<std::string> fields;
    if (!reader.Next(fields))
        return reader.Failed() ? TerraceCopyRead::kDamaged : TerraceCopyRead::kEnd;
    if (fields.empty())
        return TerraceCopyRead::kEnd;
    if (fields.size() != kCopyFields || fields[0].size() > kMostNameLength)
        return TerraceCopyRead::kDamaged;
    TerraceCopyRecord read;
    read.name = fields[0];
    if (!ParseCoordinate(fields[1], read.y) || !ParseCoordinate(fields[2], read.x) ||
        !ParseCoordinate(fields[3], read.z))
        return TerraceCopyRead::kDamaged;
    for (int j = 0; j < kOwnLines; ++j)
        if (!ParseWhole(fields[4 + j], read.lines[j]))
            return TerraceCopyRead::kDamaged;
    if (!ParseWhole(fields[4 + kOwnLines], read.corner))
        return TerraceCopyRead::kDamaged;
    record = read;
    return TerraceCopyRead::kRecord;
}

int terrainDuplicateTerraceNetwork(unsigned n, CMemFile& network, CMemFile& perimeter) {
    int flag = 0;  // Escape, and any failure after it
    if (!ClearTemporarySurface(network, perimeter, flag) || !NumberNetwork(n, network, flag)) {
        EndProgress();
        return 0;
    }
    WorkFile points("dmp");
    WorkFile refs("tmp");
    if (!points.Open("w+b")) {
        EndProgress();
        return 0;
    }
    if (!WritePoints(n, network, points.File(), flag) || !points.Close()) {
        EndProgress();
        return 0;
    }
    if (!points.Open("rb") || !refs.Open("w+b")) {
        EndProgress();
        return 0;
    }
    // The copies made are given their lines even when the copy failed, so
    // that none keeps sequence numbers for references until the next merge
    // clears them away.
    const unsigned copies = AddCopies(n, network, perimeter, points.File(), refs.File(), flag);
    AddLines(copies, refs.File(), flag);
    dbfDispStatus("", 5);
    // Back references half built leave the copies' lines one-sided.
    if (dbfCreateShadowLines(static_cast<long>(copies), refs.File(), 1) == 0)
        flag = 1;
    EndProgress();
    return flag == 0 ? 1 : 0;
}
