// Deleting a chainage with its extra data, layers and cross sections.

#include "database/road/section_file.h"
#include "section_chainage_walk.h"
#include "section_delete.h"
#include "section_slots.h"

namespace {

// Empties the slot, so that no later move takes the stale number for a link.
bool ClearSlot(OpenSectionFile& file, std::uint32_t chainage, int slot) {
    CHGBASE owner{};
    if (!file.Reader().ReadChainage(chainage, owner))
        return false;
    (slot == 0 ? owner.extra : owner.layers[slot - 1]) = 0;
    return file.WriteChainage(chainage, owner);
}

// Deletes what the slot names. A layer stays in its slot while its chain is
// freed, so that the moves on the way keep it and its owner naming each other.
bool DeleteSlot(OpenSectionFile& file, SectionCursors& cursors, int slot) {
    CHGBASE owner{};
    if (!file.Reader().ReadChainage(cursors.chainage, owner))
        return false;
    const std::uint32_t record = slot == 0 ? owner.extra : owner.layers[slot - 1];
    if (record == 0)
        return true;
    if (slot != 0) {
        LAYBASE layer{};
        unsigned char image[kRoadRecordSize];
        if (!file.Reader().Read(record, image))
            return false;
        dbfDecodeLayBase(image, layer);
        cursors.layer = record;
        if (layer.firstSection != 0 && !dbfFreeSectionChain(file, layer.firstSection, cursors))
            return false;
    }
    const std::uint32_t deleted = slot == 0 ? record : cursors.layer;
    return ClearSlot(file, cursors.chainage, slot) && dbfDeleteSectionRecord(file, deleted, cursors);
}

}  // namespace

int dbfDelChainage(double chainage) {
    OpenSectionFile& file = dbfSectionFile();
    if (!file.IsOpen())
        return 0;
    file.MarkChanged();
    double found = chainage;
    SectionCursors cursors;
    cursors.chainage = dbfFindChainage(found, 1);
    if (cursors.chainage == 0 || !dbfSameChainage(found, chainage))
        return 0;
    // A slot empty now stays empty while the others are deleted (a move
    // renumbers only what a slot names), so only the others are visited.
    CHGBASE record{};
    if (!file.Reader().ReadChainage(cursors.chainage, record))
        return 0;
    for (int slot = 0; slot <= kRoadLayers; ++slot)
        if ((slot == 0 ? record.extra : record.layers[slot - 1]) != 0 && !DeleteSlot(file, cursors, slot))
            return 0;
    if (!file.Reader().ReadChainage(cursors.chainage, record))
        return 0;
    if (record.previous != 0)
        file.SetLink(record.previous, SectionLink::kNext, record.next);
    if (record.next != 0)
        file.SetLink(record.next, SectionLink::kPrevious, record.previous);
    file.Header().cursor = cursors.chainage;
    return dbfDeleteSectionRecord(file, cursors.chainage, cursors) ? 1 : 0;
}
