// The open file's chainage list: find, next, previous and insert.

#include <cmath>

#include "core/messages.h"
#include "database/road/section_file.h"
#include "section_chainage_walk.h"
#include "section_coordinates.h"

namespace {

unsigned StepOpenFile(SectionLink direction, double& chainage, int all) {
    OpenSectionFile& file = dbfSectionFile();
    if (!file.IsOpen()) {
        ErrorMessage("Corruption detected. Cannot read from the roads file");
        return 0;
    }
    const SectionReader reader = file.Reader();
    return ChainageWalk(reader, file.Header().cursor).Step(direction, chainage, all);
}

// Links a new chainage record (its image on disk) beside the one found; the
// new record's number, 0 when it could not be written.
std::uint32_t LinkNewChainage(OpenSectionFile& file, std::uint32_t found, const CHGBASE& neighbour,
                              CHGBASE& disk) {
    unsigned char image[kRoadRecordSize];
    if (dbfChainageBelow(neighbour.chainage, disk.chainage)) {
        // Beyond the last.
        disk.previous = found;
        dbfEncodeChgBase(disk, image);
        const std::uint32_t added = file.Append(image);
        return added != 0 && file.SetLink(found, SectionLink::kNext, added) ? added : 0;
    }
    disk.next = found;
    disk.previous = neighbour.previous;
    dbfEncodeChgBase(disk, image);
    const std::uint32_t added = file.Append(image);
    if (added == 0 || (disk.previous != 0 && !file.SetLink(disk.previous, SectionLink::kNext, added)))
        return 0;
    return file.SetLink(found, SectionLink::kPrevious, added) ? added : 0;
}

}  // namespace

unsigned dbfFindChainage(double& chainage, int all) {
    OpenSectionFile& file = dbfSectionFile();
    if (!file.IsOpen()) {
        chainage = kNoChainage;
        return 0;
    }
    const SectionReader reader = file.Reader();
    return ChainageWalk(reader, file.Header().cursor).Find(chainage, all);
}

unsigned dbfNextChainage(double& chainage, int all) {
    return StepOpenFile(SectionLink::kNext, chainage, all);
}

unsigned dbfPrevChainage(double& chainage, int all) {
    return StepOpenFile(SectionLink::kPrevious, chainage, all);
}

unsigned dbfInsertChainage(double chainage, CHGBASE* record) {
    OpenSectionFile& file = dbfSectionFile();
    // A chainage that is no number, or none once rounded, would have no
    // place in the order.
    if (!file.IsOpen() || record == nullptr || !std::isfinite(dbfRoundChg(chainage)))
        return 0;
    file.MarkChanged();
    SECHEAD& header = file.Header();
    CHGBASE disk{};
    disk.type = kChainageRecord;
    disk.chainage = dbfRoundChg(chainage);
    dbfChainageToDisk(disk);
    double found = chainage;
    CHGBASE neighbour;  // read whole when a chainage is found
    const std::uint32_t at = ChainageWalk(file.Reader(), header.cursor).Find(found, 1, &neighbour);
    std::uint32_t result = 0;
    if (at != 0 && dbfSameChainage(found, disk.chainage)) {
        disk = neighbour;
        result = at;
    } else if (at != 0) {
        result = LinkNewChainage(file, at, neighbour, disk);
    } else if (header.cursor == 0) {
        unsigned char image[kRoadRecordSize];
        dbfEncodeChgBase(disk, image);
        result = file.Append(image);
        // The header on disk would otherwise name no chainage of a file that
        // holds one, which a file left by a crash would keep.
        if (result != 0) {
            header.cursor = result;
            file.WriteHeader();
        }
    }
    // A list that could not be walked is left as it is.
    if (result == 0)
        return 0;
    header.cursor = result;
    *record = disk;
    if (result == at) {
        dbfChainageFromDisk(*record);
    } else {
        record->x = 0;
        record->y = 0;
    }
    header.lastChainage = record->chainage;
    return result;
}
