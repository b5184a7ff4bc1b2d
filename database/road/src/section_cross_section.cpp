// A layer's cross section of the open file, loaded and stored.

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "cad/store/byte_io.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "section_chainage_walk.h"
#include "section_data_records.h"
#include "section_delete.h"
#include "section_slots.h"

namespace {

constexpr std::size_t kMostSectionRecords =
    (kSectionCapacity + kPointsPerSectionRecord - 1) / kPointsPerSectionRecord;

struct ChainRecord {
    std::uint32_t record;
    std::uint32_t previous;
    std::uint32_t next;
};

// The layer's stored chain, checked before anything is written over it:
// section-data records of this layer only, none twice, each naming the one
// before it (the first its layer record). Freeing the chain's tail clears the
// link its first record names as its previous one, so a chain run on into
// another layer's records would cut that layer's section off. A chain is
// most often the records after its first, as many as its points fill
// (expected): those are read together.
bool ReadChain(const SectionReader& reader, std::uint32_t layerRecord, std::uint32_t first, short layer,
               std::size_t expected, std::vector<ChainRecord>& chain) {
    std::unordered_set<std::uint32_t> seen;
    std::array<unsigned char, kMostSectionRecords * kRoadRecordSize> ahead;
    std::uint32_t aheadFirst = 0, aheadCount = 0;
    const auto readAhead = [&](std::uint32_t record) {
        return record >= aheadFirst && record - aheadFirst < aheadCount;
    };
    unsigned char own[kRoadRecordSize];
    for (std::uint32_t record = first; record != 0;) {
        if (!readAhead(record) && chain.size() < expected) {
            aheadFirst = record;
            aheadCount =
                reader.ReadAhead(record, static_cast<std::uint32_t>(expected - chain.size()), ahead.data());
        }
        const unsigned char* image = own;
        if (readAhead(record))
            image = ahead.data() + std::size_t{record - aheadFirst} * kRoadRecordSize;
        else if (!reader.Read(record, own))
            return false;
        const auto previous = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kPrevious));
        if (image[0] != kSectionDataRecord || cadGet<std::int16_t>(image, kSectionLayerAt) != layer ||
            previous != (chain.empty() ? layerRecord : chain.back().record) || !seen.insert(record).second) {
            reader.ReportCorruption();
            return false;
        }
        const auto next = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kNext));
        chain.push_back({record, previous, next});
        record = next == record ? 0 : next;
    }
    return true;
}

// Positions the cursor on the chainage, inserting it when it is new; owner
// receives its record as on disk.
bool PositionOn(double chainage, CHGBASE& owner) {
    OpenSectionFile& file = dbfSectionFile();
    double found = chainage;
    if (ChainageWalk(file.Reader(), file.Header().cursor).Find(found, 1, &owner) != 0 &&
        dbfSameChainage(found, chainage))
        return true;
    CHGBASE inserted{};
    return dbfInsertChainage(chainage, &inserted) != 0 &&
           file.Reader().ReadChainage(file.Header().cursor, owner);
}

// The section's records go over the old chain's in order, keeping their
// links, and the rest after the file's last record (and after the layer
// record when it is new), appended in one write with their links set.
// Links naming appended records are written only once the header counts
// them; used receives how many of the old chain's records were written over.
bool WritePoints(OpenSectionFile& file, const XSECTION& section, short layer, std::uint32_t layerRecord,
                 bool newLayer, LAYBASE& layerImage, const std::vector<ChainRecord>& chain,
                 std::size_t& used) {
    const std::size_t records = (section.count + kPointsPerSectionRecord - 1) / kPointsPerSectionRecord;
    used = std::min(records, chain.size());
    const std::uint32_t firstAdded = file.Header().count + (newLayer ? 1 : 0);
    // On the stack, as a section is stored at every chainage of a run; each
    // image is encoded whole.
    std::array<std::uint32_t, kMostSectionRecords> numbers;
    for (std::size_t k = 0; k < records; ++k)
        numbers[k] = k < used ? chain[k].record : firstAdded + static_cast<std::uint32_t>(k - used);
    // The layer record first, then the section's records in chain order.
    std::array<unsigned char, (kMostSectionRecords + 1) * kRoadRecordSize> images;
    for (std::size_t k = 0; k < records; ++k) {
        unsigned char* image = images.data() + (k + 1) * kRoadRecordSize;
        const int first = static_cast<int>(k) * kPointsPerSectionRecord;
        dbfEncodeSectionPoints(section, first, std::min(kPointsPerSectionRecord, section.count - first),
                               layer, layerImage.chainage, image);
        std::uint32_t previous = k == 0 ? layerRecord : numbers[k - 1];
        std::uint32_t next = k + 1 < records ? numbers[k + 1] : 0;
        // A record written over keeps its links, but the last one leads on
        // to the appended records.
        if (k < used) {
            previous = chain[k].previous;
            if (k + 1 < used || used == records)
                next = chain[k].next;
        }
        cadPut(image, static_cast<std::int32_t>(SectionLink::kPrevious), previous);
        cadPut(image, static_cast<std::int32_t>(SectionLink::kNext), next);
    }
    layerImage.firstSection = records == 0 ? 0 : numbers[0];
    layerImage.pointCount = section.count;
    dbfEncodeLayBase(layerImage, images.data());
    const std::size_t skipped = newLayer ? 0 : used + 1;
    const auto appending = static_cast<std::uint32_t>(records + 1 - skipped);
    if (appending > 0 && file.Append(images.data() + skipped * kRoadRecordSize, appending) == 0)
        return false;
    // Records written over that follow one another go in one write.
    for (std::size_t k = 0, run = 1; k < used; k += run) {
        for (run = 1; k + run < used && chain[k + run].record == chain[k].record + run; ++run) {
        }
        if (!file.Write(chain[k].record, images.data() + (k + 1) * kRoadRecordSize,
                        static_cast<std::uint32_t>(run)))
            return false;
    }
    return newLayer || file.Write(layerRecord, images.data());
}

int StoreSection(double chainage, short layer, XSECTION* section) {
    OpenSectionFile& file = dbfSectionFile();
    file.MarkChanged();
    if (!dbfValidLayer(layer) || !std::isfinite(chainage))
        return 0;
    section->chainage = dbfRoundChg(chainage);
    section->count = std::clamp<std::int16_t>(section->count, 0, kSectionCapacity);
    CHGBASE owner{};
    if (!PositionOn(section->chainage, owner))
        return 0;
    std::uint32_t layerRecord = dbfSlotOf(owner, layer);
    unsigned char image[kRoadRecordSize];
    if (layerRecord != 0 && !dbfReadSlotRecord(layerRecord, kLayerRecord, image))
        return 0;
    const bool newLayer = layerRecord == 0;
    const std::uint32_t cursor = file.Header().cursor;
    if (newLayer) {
        dbfEmptySlotImage(owner, cursor, kLayerRecord, image);
        layerRecord = file.Header().count;
    }
    LAYBASE layerImage{};
    dbfDecodeLayBase(image, layerImage);
    std::vector<ChainRecord> chain;
    std::size_t used = 0;
    const std::size_t expected = std::min<std::size_t>(
        (std::clamp<long>(layerImage.pointCount, 0, kSectionCapacity) + kPointsPerSectionRecord - 1) /
            kPointsPerSectionRecord,
        kMostSectionRecords);
    if (!ReadChain(file.Reader(), layerRecord, layerImage.firstSection, layer, expected, chain) ||
        !WritePoints(file, *section, layer, layerRecord, newLayer, layerImage, chain, used))
        return 0;
    if (newLayer && !file.WriteWord(cursor, dbfSlotOffset(layer), layerRecord))
        return 0;
    if (used < chain.size()) {
        SectionCursors cursors;
        cursors.chainage = cursor;
        cursors.layer = layerRecord;
        if (!dbfFreeSectionChain(file, chain[used].record, cursors))
            return 0;
    }
    return 1;
}

}  // namespace

int dbfGrabSect(double chainage, short layer, XSECTION* section) {
    OpenSectionFile& file = dbfSectionFile();
    if (section == nullptr || !file.IsOpen())
        return 0;
    return dbfLoadCrossSection(file.Reader(), file.Header().cursor, chainage, layer, section);
}

int dbfStoreSect(double chainage, short layer, XSECTION* section) {
    if (section == nullptr)
        return 0;
    if (dbfSectionFile().IsOpen())
        return StoreSection(chainage, layer, section);
    // With the road closed its work files are opened for this store alone.
    if (dbfRoadOpen() == 0)
        return 0;
    const int stored = StoreSection(chainage, layer, section);
    dbfRoadClose();
    return stored;
}
