#include "survey/exchange/layout_point_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "cad/window/cad_window.h"
#include "core/file_functions.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/point_reference_map.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kAdding[] = "Adding file to database";
constexpr char kUpdating[] = "Updating point heights in database";
constexpr char kAddingLines[] = "Adding line information (Esc to cancel)";

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// The exchange file's surfaces are taken as they stand, its flags dropped
// and surface 0 made 1; a layout's go through the surface map, flags kept.
void SetSurfaceWord(SURVCOORD& rec, int mode) {
    unsigned short flags = 0;
    const unsigned short surface = dbfStripSurfFlags(rec.surface, &flags);
    if (mode == kImportExchange)
        rec.surface = surface == 0 ? 1 : surface;
    else
        rec.surface = static_cast<std::uint16_t>(flags | importCommandSettings().surfaceMap[surface]);
}

// The point nearest the record's position takes its height when it bears
// the record's name exactly.
void UpdateHeight(const SURVCOORD& rec) {
    const unsigned ref = dbfFindClosest({rec.x, rec.y, 0}, &surveyWork().filter, 0, 1);
    if (ref == 0)
        return;
    if (CCadWindow* cad = surveyState().cad)
        cad->gsSetHoldStdPrompt(false);
    SURVCOORD found{};
    if (!dbfGrabCoord(found, ref) || std::strcmp(found.name, rec.name) != 0)
        return;
    found.z = rec.z;
    dbfStoreCoord(found, ref, 1);
}

enum class Record { kRead, kStop };

// What the record adds: its point's reference in entry (0 for none).
Record TakeRecord(SURVCOORD& rec, int mode, std::uint32_t& entry) {
    entry = 0;
    if (surveyIsZeroRecord(rec))
        return Record::kRead;
    SetSurfaceWord(rec, mode);
    if (surveyImportState().options.filter && dbfPassesFilter(&rec, &surveyWork().filter) == 0)
        return Record::kRead;
    if (mode == kImportHeights) {
        UpdateHeight(rec);
        return Record::kRead;
    }
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) != 1) {
        ErrorMessage(kImportAddError, MainWindow());
        return Record::kStop;
    }
    entry = ref;
    return Record::kRead;
}

void SkipLines(FILE* file, int count) {
    std::string skipped;
    for (int i = 0; i < count && surveyReadTextLine(file, skipped); ++i) {
    }
}

// The first pass: every line a record, its entry appended to the map.
bool ReadRecords(const ASCII_LAYOUT& layout, FILE* file, long count, PointReferenceMap& map) {
    const ASCII_OPTIONS& options = surveyImportState().options;
    const char* caption = options.mode == kImportHeights ? kUpdating : kAdding;
    dbfDispStatus(caption, 4);
    ImportProgress progress(count, ImportProgress::Hundredth(count), caption);
    std::string line;
    while (surveyReadTextLine(file, line)) {
        SURVCOORD rec{};
        surveyReadLayoutPoint(layout, line, rec);
        std::uint32_t entry = 0;
        if (TakeRecord(rec, options.mode, entry) == Record::kStop || !map.Append(entry))
            return false;
        progress.Step();
        if (options.skipLines)
            SkipLines(file, options.skipCount);
        if (surveyImportCancelled())
            return false;
    }
    return true;
}

bool Holds(const SURVCOORD& rec, std::uint32_t ref) {
    return std::find(std::begin(rec.lines), std::end(rec.lines), ref) != std::end(rec.lines);
}

// The point that own line slot of the point of record index names, its
// earlier slots resolved already; 0 for none: no record number, the point's
// own, one past the records or one that added no point. A line is made once
// and only between points of one surface, as the database joins points: a
// partner on another surface, named twice, or resolved already and naming
// this point back gives none.
std::uint32_t Partner(const PointReferenceMap& map, long index, std::uint32_t ref, const SURVCOORD& rec,
                      int slot) {
    const std::uint32_t number = rec.lines[slot];
    if (number == 0 || number > static_cast<std::uint32_t>(map.Records()) ||
        number == static_cast<std::uint32_t>(index + 1))
        return 0;
    const std::uint32_t partner = map.At(number - 1).value_or(0);
    SURVCOORD other{};
    if (partner == 0 || !dbfGrabCoord(other, partner) || (other.surface & 0xFF) != (rec.surface & 0xFF))
        return 0;
    if (std::find(rec.lines, rec.lines + slot, partner) != rec.lines + slot)
        return 0;
    if (static_cast<long>(number - 1) < index && Holds(other, ref))
        return 0;
    return partner;
}

// The points of the records from index on lose the record numbers they
// hold, which would otherwise be taken for points of the database.
void DropUnresolved(const PointReferenceMap& map, long from) {
    for (long index = from; index < map.Records(); ++index) {
        const std::uint32_t ref = map.At(index).value_or(0);
        SURVCOORD rec{};
        if (ref == 0 || !dbfGrabCoord(rec, ref) ||
            std::all_of(std::begin(rec.lines), std::end(rec.lines), [](std::uint32_t r) { return r == 0; }))
            continue;
        std::fill(std::begin(rec.lines), std::end(rec.lines), 0u);
        rec.features = 0;
        dbfStoreCoord(rec, ref, 1);
    }
}

// The lines of the records' points that Escape left unlisted at their other
// ends go: a line known at one end only outlives its partner's removal and
// then names whatever point takes the partner's place.
void DropUnlisted(const PointReferenceMap& map) {
    for (long index = 0; index < map.Records(); ++index) {
        const std::uint32_t ref = map.At(index).value_or(0);
        SURVCOORD rec{};
        if (ref == 0 || !dbfGrabCoord(rec, ref))
            continue;
        bool changed = false;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            SURVCOORD partner{};
            if (rec.lines[slot] == 0 || (dbfGrabCoord(partner, rec.lines[slot]) &&
                                         std::find(std::begin(partner.shadows), std::end(partner.shadows),
                                                   ref) != std::end(partner.shadows)))
                continue;
            rec.lines[slot] = 0;
            rec.features = static_cast<std::uint8_t>(rec.features & ~(1u << slot));
            changed = true;
        }
        if (changed)
            dbfStoreCoord(rec, ref, 1);
    }
}

// The second pass: each point's line references turned from record numbers
// into points, then the lines listed back at their other ends. Stopped, the
// points keep the lines listed at both ends and the rest have none.
bool ResolveLines(const PointReferenceMap& map) {
    const long records = map.Records();
    dbfDispStatus(kAddingLines, 4);
    long resolved = 0;
    {
        ImportProgress progress(records, ImportProgress::Hundredth(records), kAddingLines);
        for (; resolved < records; ++resolved) {
            const std::uint32_t ref = map.At(resolved).value_or(0);
            SURVCOORD rec{};
            if (ref != 0 && dbfGrabCoord(rec, ref)) {
                for (int slot = 0; slot < kOwnLines; ++slot)
                    rec.lines[slot] = Partner(map, resolved, ref, rec, slot);
                dbfStoreCoord(rec, ref, 1);
            }
            progress.Step();
            if (surveyImportCancelled()) {
                ++resolved;
                break;
            }
        }
    }
    if (resolved == records) {
        if (dbfCreateShadowLines(records, map.Stream(), 1) != 0)
            return true;
        DropUnlisted(map);
        return false;
    }
    DropUnresolved(map, resolved);
    dbfCreateShadowLines(resolved, map.Stream(), 0);
    return false;
}

}  // namespace

bool AddPointFile(const ASCII_LAYOUT& layout, const char* path, long count) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    PointReferenceMap map;
    if (!map.IsOpen()) {
        coreFileClose(file);
        return false;
    }
    const bool read = ReadRecords(layout, file, count, map);
    coreFileClose(file);
    dbfDispStatus(nullptr, 5);
    const int mode = surveyImportState().options.mode;
    const bool lines =
        (mode == kImportAscii || mode == kImportExchange) && surveyImportState().lineReferences;
    if (!lines)
        return read;
    // What the lines name can be read back only once the map is whole.
    if (!map.Seal() || !read) {
        DropUnresolved(map, 0);
        return false;
    }
    const bool resolved = ResolveLines(map);
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    return resolved;
}
