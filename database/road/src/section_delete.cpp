#include "section_delete.h"

#include "cad/store/byte_io.h"

namespace {

// Every link that named the record moved from `from` now names `to`.
void RelinkMoved(OpenSectionFile& file, const unsigned char* image, std::uint32_t from, std::uint32_t to,
                 SectionCursors& cursors) {
    const auto previous = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kPrevious));
    const auto next = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kNext));
    SECHEAD& header = file.Header();
    switch (image[0]) {
        case kChainageRecord: {
            CHGBASE moved{};
            dbfDecodeChgBase(image, moved);
            if (previous != 0)
                file.SetLink(previous, SectionLink::kNext, to);
            if (next != 0)
                file.SetLink(next, SectionLink::kPrevious, to);
            if (moved.extra != 0)
                file.SetLink(moved.extra, SectionLink::kPrevious, to);
            for (std::uint32_t layer : moved.layers)
                if (layer != 0)
                    file.SetLink(layer, SectionLink::kPrevious, to);
            if (cursors.chainage == from)
                cursors.chainage = to;
            if (header.cursor == from)
                header.cursor = to;
            break;
        }
        case kLayerRecord: {
            if (cursors.layer == from)
                cursors.layer = to;
            CHGBASE owner{};
            if (file.Reader().ReadChainage(previous, owner)) {
                for (std::uint32_t& layer : owner.layers) {
                    if (layer == from) {
                        layer = to;
                        file.WriteChainage(previous, owner);
                        break;
                    }
                }
            }
            if (next != 0)
                file.SetLink(next, SectionLink::kPrevious, to);
            break;
        }
        case kSectionDataRecord:
            if (previous != 0)
                file.SetLink(previous, SectionLink::kNext, to);
            if (next != 0 && next != to)
                file.SetLink(next, SectionLink::kPrevious, to);
            break;
        case kExtraDataRecord: {
            CHGBASE owner{};
            if (file.Reader().ReadChainage(previous, owner) && owner.extra == from) {
                owner.extra = to;
                file.WriteChainage(previous, owner);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool dbfDeleteSectionRecord(OpenSectionFile& file, std::uint32_t record, SectionCursors& cursors) {
    SECHEAD& header = file.Header();
    const SectionReader reader = file.Reader();
    if (!reader.Holds(record))
        return false;
    const std::uint32_t last = header.count - 1;
    if (record == header.cursor) {
        CHGBASE chainage{};
        if (!reader.ReadChainage(record, chainage))
            return false;
        header.cursor = chainage.next != 0 ? chainage.next : chainage.previous;
    }
    if (record < last) {
        unsigned char image[kRoadRecordSize];
        if (!reader.Read(last, image))
            return false;
        // A link of the moved record to itself (a chain's end) moves with it.
        for (SectionLink link : {SectionLink::kPrevious, SectionLink::kNext})
            if (cadGet<std::uint32_t>(image, static_cast<std::int32_t>(link)) == last)
                cadPut(image, static_cast<std::int32_t>(link), record);
        if (!file.Write(record, image))
            return false;
        RelinkMoved(file, image, last, record, cursors);
        if (cursors.pending == last)
            cursors.pending = record;
    }
    --header.count;
    file.WriteHeader();
    file.CutToCount();
    return true;
}

bool dbfFreeSectionChain(OpenSectionFile& file, std::uint32_t first, SectionCursors& cursors) {
    const std::uint32_t bound = file.Header().count;
    std::uint32_t current = first;
    for (std::uint32_t steps = 0; current != 0; ++steps) {
        const SectionReader reader = file.Reader();
        unsigned char image[kRoadRecordSize];
        if (steps >= bound) {
            reader.ReportCorruption();
            return false;
        }
        if (!reader.Read(current, image))
            return false;
        if (image[0] != kSectionDataRecord) {
            reader.ReportCorruption();
            return false;
        }
        const auto previous = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kPrevious));
        auto next = cadGet<std::uint32_t>(image, static_cast<std::int32_t>(SectionLink::kNext));
        if (next == current)
            next = 0;
        if (steps == 0 && previous != 0)
            file.SetLink(previous, SectionLink::kNext, 0);
        if (next != 0)
            file.SetLink(next, SectionLink::kPrevious, 0);
        cursors.pending = next;
        if (!dbfDeleteSectionRecord(file, current, cursors))
            return false;
        current = cursors.pending;
    }
    return true;
}
