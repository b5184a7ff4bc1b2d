/*
 * Reads an old road file as fixed-size records that refer to each other by number, where record 0
 * is the header and a link of 0 means none. After Open, ReadHeader sets the current chainage
 * record, FindOldChainage and NextOldChainage move it, and ReadOldChainage collects its name,
 * layers and points. ReadOldRecord checks record numbers against the file's length, and two walks,
 * one along the chainages and one along a layer's points, catch links that loop. The first fault
 * is kept, and until Open clears it the chainage calls give nothing.
 */
#include "exchange/old_road_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/file_functions.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "platform/win/paths.h"

namespace {

// Chainages equal to the millimetre, within the comparison's hair.
bool SameChainage(double a, double b) {
    // The margin only absorbs floating-point remains after the rounding: at chainage 10000 it is
    // about 0.00000001, far below a millimetre.
    return std::fabs(dbfRoundChg(a) - dbfRoundChg(b)) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool Below(double a, double b) {
    return a < b && !SameChainage(a, b);
}

bool Finite(double value) {
    return std::isfinite(value);
}

}  // namespace

bool OldRoadFile::Walk::Visit(unsigned record) {
    if (record >= visitedIn.size())
        visitedIn.resize(record + 1, 0);
    // A mark is the number of the walk that last reached the record, so marks of earlier walks do
    // not count as visits and need no clearing. False means this walk has been here before.
    if (visitedIn[record] == number)
        return false;
    visitedIn[record] = number;
    return true;
}

OldRoadFile::~OldRoadFile() {
    Close();
}

bool OldRoadFile::Open(const std::string& path) {
    Close();
    m_path = path;
    m_fault.clear();
    m_current = 0;
    // The marks go by record number and mean nothing in another file.
    m_chain = {};
    m_points = {};
    m_file = std::fopen(winLocalPath(path).c_str(), "rb");
    if (m_file == nullptr)
        return false;
    m_length = coreFileLength(m_file);
    return m_length >= 0;
}

void OldRoadFile::Close() {
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = nullptr;
}

// Keeps the first reason only and always returns false, so that a check can end in "||
// Refuse(...)".
bool OldRoadFile::Refuse(unsigned number, const std::string& why) {
    if (m_fault.empty())
        m_fault =
            "Error reading old road file\n" + m_path + ", record " + std::to_string(number) + ": " + why;
    return false;
}

bool OldRoadFile::Visit(Walk& walk, unsigned record) {
    return walk.Visit(record) || Refuse(record, "reached again, the chain of records loops");
}

bool OldRoadFile::ReadOldRecord(unsigned number, std::uint8_t (&record)[kOldRecordSize]) {
    // Worked out in 64 bits, because a large record number out of a damaged link could overflow a
    // 32-bit product and seem to lie inside the file.
    const std::int64_t at = static_cast<std::int64_t>(number) * static_cast<std::int64_t>(kOldRecordSize);
    if (at + static_cast<std::int64_t>(kOldRecordSize) > m_length)
        return Refuse(number,
                      at < m_length ? "cut short by the end of the file" : "past the end of the file");
    return coreFileBinReadAt(record, kOldRecordSize, at, m_file) != 0 || Refuse(number, "cannot be read");
}

bool OldRoadFile::ReadHeader() {
    std::uint8_t header[kOldRecordSize];
    if (!ReadOldRecord(0, header))
        return false;
    m_current = DecodeOldHeader(header);
    return true;
}

std::optional<OldChainageRecord> OldRoadFile::ReadChainageRecord(unsigned number) {
    std::uint8_t bytes[kOldRecordSize];
    if (!ReadOldRecord(number, bytes))
        return std::nullopt;
    const OldChainageRecord record = DecodeOldChainage(bytes);
    // Beyond these a chainage means "none" to the section file.
    if (!(record.chainage > kFirstChainage && record.chainage < kNoChainage)) {
        Refuse(number, "its chainage is no chainage");
        return std::nullopt;
    }
    if (!Finite(record.x) || !Finite(record.y)) {
        Refuse(number, "its coordinates are no numbers");
        return std::nullopt;
    }
    return record;
}

// Searches from the current record in either direction for the first chainage not below the
// target. With 10, 20 and 30 in the file, a target of 15 gives 20 both from 10 and from 30. A
// target past the end gives the last record, 30 for a target of 40, so the caller has to look at
// the chainage returned.
unsigned OldRoadFile::FindOldChainage(double target, double& chainage) {
    chainage = kNoChainage;
    if (m_current == 0 || !m_fault.empty())
        return 0;
    m_chain.Start();
    std::optional<OldChainageRecord> current;
    if (!Visit(m_chain, m_current) || !(current = ReadChainageRecord(m_current)))
        return 0;
    if (Below(target, current->chainage)) {
        while (current->previous != 0) {
            const unsigned before = current->previous;
            std::optional<OldChainageRecord> record;
            if (!Visit(m_chain, before) || !(record = ReadChainageRecord(before)))
                return 0;
            if (Below(record->chainage, target))
                break;
            // The position moves only once the record has been read and checked, so after a
            // failure it still names a good one.
            m_current = before;
            current = record;
        }
    } else {
        while (Below(current->chainage, target) && current->next != 0) {
            const unsigned after = current->next;
            if (!Visit(m_chain, after) || !(current = ReadChainageRecord(after)))
                return 0;
            m_current = after;
        }
    }
    // The walk along the chain from here starts afresh.
    m_chain.Start();
    // Marking the current record lets NextOldChainage refuse a chain that leads back to it.
    m_chain.Visit(m_current);
    chainage = current->chainage;
    return m_current;
}

// Gives 0 and kNoChainage both at the end of the chain and on a failure; only the fault tells the
// two apart.
unsigned OldRoadFile::NextOldChainage(double& chainage) {
    chainage = kNoChainage;
    if (m_current == 0 || !m_fault.empty())
        return 0;
    std::uint8_t bytes[kOldRecordSize];
    if (!ReadOldRecord(m_current, bytes))
        return 0;
    const unsigned next = DecodeOldChainage(bytes).next;
    std::optional<OldChainageRecord> record;
    if (next == 0 || !Visit(m_chain, next) || !(record = ReadChainageRecord(next)))
        return 0;
    m_current = next;
    chainage = record->chainage;
    return next;
}

std::optional<std::string> OldRoadFile::ReadOldChainageName(const OldChainageRecord& chainage) {
    std::uint8_t bytes[kOldRecordSize];
    if (!ReadOldRecord(chainage.name, bytes))
        return std::nullopt;
    return DecodeOldName(bytes);
}

std::optional<OldLayerRecord> OldRoadFile::ReadOldLayer(unsigned number) {
    std::uint8_t bytes[kOldRecordSize];
    if (!ReadOldRecord(number, bytes))
        return std::nullopt;
    const OldLayerRecord layer = DecodeOldLayer(bytes);
    // The batter slopes and offsets and the results go on into the road's
    // batters and listings.
    if (!std::all_of(std::begin(layer.values), std::end(layer.values), Finite) ||
        !std::all_of(std::begin(layer.results), std::end(layer.results), Finite)) {
        Refuse(number, "its layer values are no numbers");
        return std::nullopt;
    }
    return layer;
}

std::optional<std::vector<OldPoint>> OldRoadFile::ReadOldSection(const OldLayerRecord& layer) {
    std::vector<OldPoint> points;
    m_points.Start();
    for (unsigned number = layer.firstPoints; number != 0;) {
        std::uint8_t bytes[kOldRecordSize];
        // Each layer has its own walk, so a mark from another walk means the record was already
        // taken as some other layer's points. This must come before Visit, which overwrites the
        // mark. Marks last until the next Open, so a chainage's points are to be read once per
        // opening.
        if (m_points.Seen(number) && m_points.visitedIn[number] != m_points.number) {
            Refuse(number, "reached again from another layer, whose points it holds");
            return std::nullopt;
        }
        if (!Visit(m_points, number) || !ReadOldRecord(number, bytes))
            return std::nullopt;
        const OldPointRecord record = DecodeOldPoints(bytes);
        // The count comes from the file and bounds the loop below, so it is checked before it can
        // index past the record's points.
        if (record.count < 0 || record.count > kOldPointsPerRecord) {
            Refuse(number, "claims " + std::to_string(record.count) + " points, a record holds 0 to 6");
            return std::nullopt;
        }
        // Tested before the points are added: with 198 held, a record of 2 fills the section and
        // one of 3 is refused.
        if (points.size() + static_cast<std::size_t>(record.count) > static_cast<std::size_t>(kMostPoints)) {
            Refuse(number, "takes its layer past the 200 points of a section");
            return std::nullopt;
        }
        for (int i = 0; i < record.count; ++i) {
            if (!Finite(record.points[i].offset) || !Finite(record.points[i].elevation)) {
                Refuse(number, "its offsets or elevations are no numbers");
                return std::nullopt;
            }
            points.push_back(record.points[i]);
        }
        number = record.next;
    }
    return points;
}

// Gives the whole chainage or nothing: a fault in its name, a layer or a point list drops what was
// read so far.
std::optional<OldChainage> OldRoadFile::ReadOldChainage() {
    if (m_current == 0 || !m_fault.empty())
        return std::nullopt;
    OldChainage chainage;
    std::optional<OldChainageRecord> record = ReadChainageRecord(m_current);
    if (!record)
        return std::nullopt;
    chainage.record = *record;
    // A name link of 0 leaves the name unset and is no failure; the assignment runs only for a
    // real link.
    if (record->name != 0 && !(chainage.name = ReadOldChainageName(*record)))
        return std::nullopt;
    // Layers count from 1 but their links from 0, and absent layers are skipped. Links in places 0
    // and 2 alone give two entries, numbered 1 and 3, so a layer is known by its number and not by
    // its place in the list.
    for (int k = 1; k <= kOldLayers; ++k) {
        const unsigned number = record->layers[k - 1];
        if (number == 0)
            continue;
        OldLayer layer;
        layer.layer = k;
        std::optional<OldLayerRecord> layerRecord = ReadOldLayer(number);
        if (!layerRecord)
            return std::nullopt;
        layer.record = *layerRecord;
        if (layerRecord->firstPoints != 0 && !(layer.points = ReadOldSection(*layerRecord)))
            return std::nullopt;
        chainage.layers.push_back(std::move(layer));
    }
    return chainage;
}
