// The translation of a road layer's cross sections into terrain points and
// lines, chainage by chainage over the open road.

#include "terrain/cross_translate.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/axis_transform.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "cross_extract.h"
#include "cross_extract_screen.h"
#include "cross_translate_lines.h"
#include "cross_translate_points.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "database/site/site_points.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "section_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kBattersOnly = 0, kByOffset = 1, kByCode = 2, kRoadModel = 3;

CrossSectionTranslation& Settings() {
    return terrainFamilies().crossSectionTranslation;
}
int& Escape() {
    return terrainFamilies().crossSection.escape;
}

bool WithinRange(double chainage) {
    const CrossSectionTranslation& s = Settings();
    const double c = dbfRoundChg(chainage);
    const double start = dbfRoundChg(s.startChainage);
    const double stop = dbfRoundChg(s.stopChainage);
    return !(c < start - coreTolerance(start)) && !(c > stop + coreTolerance(stop));
}

void Report(const char* text) {
    terrainCrossSectionReport(text);
}

void ReportPoint(const char* name, double y, double x, double z) {
    char text[256];
    std::snprintf(text, sizeof text, "  %-16s %10.3lf %10.3lf %9.3lf", name, y, x, z);
    Report(text);
}

// A point the database refused, listed at the end of the run.
struct RefusedPoint {
    std::string name;
    double y, x, z;
};

// The references of one section's translated points, in their order.
struct SectionRefs {
    unsigned refs[kSectionCapacity] = {};
    int count = 0;
};

struct TranslateRun {
    std::unique_ptr<XSECTION> section = std::make_unique<XSECTION>();
    SectionRefs previous;
    SectionRefs current;
    std::vector<RefusedPoint> refused;
};

void Join(unsigned a, unsigned b) {
    if (dbfAddLine(a, b, Settings().featureLines != 0 ? 1 : 0, 0) != 0)
        terrainCutCrossingLines(a, b);
}

// The positions from the first to the last the location codes name.
struct CodeRange {
    int first = 0;
    int last = 0;
};

bool Translated(int position, const XSECTION& section, const CodeRange& codes) {
    const CrossSectionTranslation& s = Settings();
    const int n = section.count;
    switch (s.mode) {
        case kBattersOnly:
            return position == 1 || position == 2 || position == n - 1 || position == n;
        case kByOffset: {
            const double offset = section.points[position - 1].offset;
            return !(offset < s.leftOffset - coreTolerance(s.leftOffset)) &&
                   !(offset > s.rightOffset + coreTolerance(s.rightOffset));
        }
        case kByCode:
            return position >= codes.first && position <= codes.last;
        default:
            return false;
    }
}

// One point made a point of the surface, drawn, listed and joined to the
// section's previous point. A point the database refuses (it has said why)
// joins nothing: the section's line runs on from the point before it.
void TranslatePoint(TranslateRun& run, int position, int left, int right, const double (*frame)[5],
                    unsigned& previous) {
    const CrossSectionTranslation& s = Settings();
    const XSECTION& section = *run.section;
    const SECTMEM& point = section.points[position - 1];
    char name[24];
    terrainTranslatedPointName(section, position, left, right, s.suffix, name, sizeof name);
    double y = 0, x = 0;
    coreConback(y, x, point.offset, 0, frame);
    SURVCOORD rec{};
    dbfPackStruct(name, y, x, point.elevation, s.storageSurface, rec);
    const unsigned ref = dbfLookup(kLookupAdd, name, rec);
    if (ref == 0) {
        run.refused.push_back({name, y, x, point.elevation});
        return;
    }
    dbfPlotPoint(ref, rec, 1);
    ReportPoint(name, y, x, point.elevation);
    if (s.createLines != 0) {
        if (previous != 0)
            Join(previous, ref);
        run.current.refs[run.current.count++] = ref;
    }
    previous = ref;
}

// Sections of as many translated points are joined point by point; either
// way this section is the one the next is compared with.
void JoinSections(TranslateRun& run) {
    if (Settings().createLines == 0)
        return;
    if (run.previous.count > 0 && run.previous.count == run.current.count)
        for (int i = 0; i < run.current.count; ++i)
            Join(run.previous.refs[i], run.current.refs[i]);
    run.previous = run.current;
}

void TranslateAt(TranslateRun& run, unsigned record, double chainage) {
    const CrossSectionTranslation& s = Settings();
    run.current.count = 0;
    unsigned previous = 0;
    CHGBASE chg{};
    double frame[5][5] = {};
    if (!dbfGrabChg(record, &chg) || !dbfTriplet(chg, frame))
        return;
    if (chg.skew != 0)
        terrainSkewSectionLine(chg.skew, frame);
    char status[64];
    std::snprintf(status, sizeof status, "Translating %.3lf (Esc to cancel)", chainage);
    dbfDispStatus(status, 4);
    XSECTION& section = *run.section;
    section = XSECTION{};
    section.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, static_cast<short>(s.roadLayer), &section) == 0)
        section.count = 0;
    terrainShowCrossSection(section);
    coreTranParam(frame);
    CodeRange codes;
    if (s.mode == kByCode) {
        codes.first = dbfRelativePtno(s.leftCode, section);
        codes.last = dbfRelativePtno(s.rightCode, section);
        // A code that finds no point leaves that side open, right as left
        // (a first point of 0 already takes the section from its start), so
        // that a section short of the codes on one side keeps its points.
        if (codes.last == 0)
            codes.last = section.count;
    }
    int left = 0, right = 0;
    terrainCountSectionSides(section, left, right);
    for (int position = 1; position <= section.count; ++position) {
        if (dbfCheckEscape(Escape(), 1) != 0)
            break;
        if (Translated(position, section, codes))
            TranslatePoint(run, position, left, right, frame, previous);
    }
    JoinSections(run);
    dbfDispStatus(nullptr, 5);
}

void TranslateRange(TranslateRun& run, double chainage, unsigned record) {
    const CPacedMessagePolls paced;
    while (record != 0 && WithinRange(chainage)) {
        TranslateAt(run, record, chainage);
        // The section's reading and display may have moved the file's cursor.
        dbfFindChainage(chainage, 0);
        record = dbfNextChainage(chainage, 0);
        if (record == 0)
            break;
        chainage = dbfRoundChg(chainage);
        if (dbfCheckEscape(Escape(), 1) != 0)
            break;
    }
}

void ReportRefused(const std::vector<RefusedPoint>& refused) {
    if (refused.empty())
        return;
    char text[256];
    std::snprintf(text, sizeof text, "  Points not added to the database: %d",
                  static_cast<int>(refused.size()));
    Report(text);
    for (const RefusedPoint& p : refused)
        ReportPoint(p.name.c_str(), p.y, p.x, p.z);
}

void CloseRoad() {
    Report("");
    dbfRoadClose();
    dbfCloseRoadWindow();
}

}  // namespace

void terrainCrossSectionTranslate() {
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return;
    terrainInitCrossSectionCommand();
    Escape() = 0;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return;
    terrainCrossSectionReportStart();
    if (terrainCrossSectionTranslateDialog() == 0) {
        dbfRoadClose();
        return;
    }
    const CrossSectionTranslation& s = Settings();
    TranslateRun run;
    Report("  Cross Section Translate");
    Report("  =======================");
    Report("");
    double chainage = s.startChainage;
    const unsigned record = dbfFindChainage(chainage, 0);
    if (record == 0) {
        ErrorMessage("No cross section data found", terrainMainWindow());
        dbfRoadClose();
        return;
    }
    if (s.mode == kRoadModel) {
        dbfExportTin(static_cast<short>(s.roadLayer), s.storageSurface, nullptr, dbfRoundChg(s.startChainage),
                     dbfRoundChg(s.stopChainage), s.suffix, terrainState().output);
        CloseRoad();
        return;
    }
    TranslateRange(run, chainage, record);
    ReportRefused(run.refused);
    CloseRoad();
    dbfDispStatus(nullptr, 5);
}
