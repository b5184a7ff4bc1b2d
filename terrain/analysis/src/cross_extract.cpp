// The ground cross-section extraction: its commands and the driver over the
// open road's chainage records.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "analysis_dialog_runners.h"
#include "core/axis_transform.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "cross_extract.h"
#include "cross_extract_screen.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "paced_section_display.h"
#include "terrain/cross_sections.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using CrossSectionDisplay = tPacedSectionDisplay<XSECTION, terrainShowCrossSection>;

// The design steps a ground extraction settles in [Vazuv] AutoList: the
// third flag done, the eighth to do.
constexpr int kGroundStepAt = 4;
constexpr int kLaterStepAt = 14;

CrossSectionSettings& Settings() {
    return terrainFamilies().crossSectionSettings;
}
int& Escape() {
    return terrainFamilies().crossSection.escape;
}

bool WithinRange(double chainage) {
    const CrossSectionSettings& s = Settings();
    const double c = dbfRoundChg(chainage);
    const double start = dbfRoundChg(s.startChainage);
    const double stop = dbfRoundChg(s.stopChainage);
    return !(c < start - coreTolerance(start)) && !(c > stop + coreTolerance(stop));
}

void Report(const char* text) {
    terrainCrossSectionReport(text);
}

// Chainage records without alignment coordinates carry no section. false
// when the road has no chainage record at all.
bool RemoveRecordsWithoutCoordinates() {
    dbfDispStatus("Cleaning up road file", 1);
    double chainage = Settings().startChainage;
    unsigned record = dbfFindChainage(chainage, 0);
    if (record == 0) {
        dbfDispStatus(nullptr, 2);
        ErrorMessage("No cross section data found", terrainMainWindow());
        return false;
    }
    while (record != 0 && WithinRange(chainage)) {
        CHGBASE chg{};
        if (dbfGrabChg(record, &chg) && std::fabs(chg.y) <= 1e-12 && std::fabs(chg.x) <= 1e-12) {
            const double deleted = dbfRoundChg(chainage);
            dbfDelChainage(chainage);
            // On with the record that followed it; none when only lower ones are left.
            record = dbfFindChainage(chainage, 0);
            if (record != 0 && dbfRoundChg(chainage) < deleted - coreTolerance(deleted))
                record = 0;
            continue;
        }
        dbfFindChainage(chainage, 0);
        record = dbfNextChainage(chainage, 0);
    }
    dbfDispStatus(nullptr, 2);
    return true;
}

// The frame of the section line at the record: square to the alignment, or
// bisecting a bend, turned by the record's skew.
void SectionFrame(const CHGBASE& chg, double (*triplet)[5]) {
    if (chg.skew != 0)
        terrainSkewSectionLine(chg.skew, triplet);
    coreTranParam(triplet);
}

// The section's trace in the CAD window, from its first point to its last.
void TraceSection(const XSECTION& section, const double (*frame)[5]) {
    if (section.count == 0)
        return;
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    coreConback(y1, x1, section.points[0].offset, 0, frame);
    coreConback(y2, x2, section.points[section.count - 1].offset, 0, frame);
    terrainCrossSectionDrawLine(y1, x1, y2, x2);
}

// 0 when Escape was pressed or the section could not be sampled.
int Sample(const CHGBASE& chg, double (*frame)[5], XSECTION& section) {
    const CrossSectionSettings& s = Settings();
    if (s.breakLines != 0) {
        char* names = s.applyNameFilter != 0 ? Settings().filter.include[0] : nullptr;
        return dbfSectionFromLines(chg.y, chg.x, s.searchDistance, s.leftOffset, s.rightOffset, 1,
                                   s.extractSurface, s.minDistance, frame, &section, names, s.sectionId);
    }
    return dbfSectionFromCoords(chg.y, chg.x, s.searchDistance, s.leftOffset, s.rightOffset, s.allowOffset, 1,
                                s.extractSurface, s.minDistance, frame, &section);
}

// The sampled section cleared about the centre line, cut to its widths and
// traced; a lone point taken as the ground under the centre line.
void Shape(XSECTION& section, const double (*frame)[5]) {
    const CrossSectionSettings& s = Settings();
    if (section.count >= 2) {
        if (terrainClearCentreBand(s.minDistance, &section))
            if (const int segment = dbfSectTrav(0, &section); segment != 0)
                dbfAddOffsetElevation(0, dbfInterpElevation(0, segment, &section), 0, 0, &section);
        dbfChopSect(s.leftOffset, s.rightOffset, &section);
        TraceSection(section, frame);
    } else if (s.applyNameFilter == 0) {
        section.points[0] = SECTMEM{0, section.points[0].elevation, 0, 0};
    }
}

// false when the section was to be stored and could not be (a layer the
// road cannot have, a failed write).
bool Keep(double chainage, XSECTION& section, CrossSectionDisplay& display) {
    terrainListCrossSection(section);
    display.Show(section);
    const CrossSectionSettings& s = Settings();
    if (s.storeToRoadLayer == 0)
        return true;
    const short layer = static_cast<short>(s.roadLayer);
    if (dbfStoreSect(chainage, layer, &section) == 0)
        return false;
    LAYBASE flags{};
    dbfResetLayerFlags(chainage, layer, &flags);
    return true;
}

// One chainage's section; false when the run is to end. kept tells whether
// the section went where the run keeps it.
bool ExtractAt(unsigned record, double chainage, XSECTION& section, CrossSectionDisplay& display,
               bool& kept) {
    kept = false;
    CHGBASE chg{};
    double frame[5][5] = {};
    if (dbfGrabChg(record, &chg) && dbfTriplet(chg, frame)) {
        SectionFrame(chg, frame);
        char status[64];
        std::snprintf(status, sizeof status, "Extracting %.3lf (Esc to cancel)", chainage);
        dbfDispStatus(status, 4);
        section.chainage = chainage;
        Escape() = Sample(chg, frame, section) == 0 ? 1 : 0;
        if (dbfCheckEscape(Escape(), 1) == 0 && section.count > 0) {
            Shape(section, frame);
            kept = Keep(chainage, section, display);
            if (!kept)
                Escape() = 1;
        }
        dbfDispStatus(nullptr, 5);
    }
    return dbfCheckEscape(Escape(), 1) == 0;
}

// Every chainage of the range from its start; false when Escape or a failed
// sampling cut it short, reached then holding the chainage it stopped at.
// Escape while the range's last section is listed misses nothing.
bool ExtractRange(double& reached) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    CrossSectionDisplay display;
    double chainage = Settings().startChainage;
    unsigned record = dbfFindChainage(chainage, 0);
    while (record != 0 && WithinRange(chainage)) {
        bool kept = false;
        const double at = chainage;
        const bool goOn = ExtractAt(record, chainage, *section, display, kept);
        dbfFindChainage(chainage, 0);
        record = dbfNextChainage(chainage, 0);
        chainage = dbfRoundChg(chainage);
        const bool lastOfRange = record == 0 || !WithinRange(chainage);
        if (!goOn && !(kept && lastOfRange)) {
            display.Finish();
            reached = at;
            return false;
        }
    }
    display.Finish();
    return true;
}

void MarkDesignSteps() {
    char steps[256];
    coreGetJobDefault("Vazuv", "AutoList", "", steps, sizeof steps);
    const std::size_t length = std::strlen(steps);
    if (length <= kGroundStepAt)
        return;
    steps[kGroundStepAt] = '0';
    if (length > kLaterStepAt)
        steps[kLaterStepAt] = '1';
    coreSetJobDefault("Vazuv", "AutoList", steps);
}

bool LoadSettings(int display) {
    if (display == 1)
        return terrainCrossSectionDialog() != 0;
    terrainLoadCrossSectionSettings();
    return dbfValidSurface(Settings().extractSurface) != 0;
}

}  // namespace

int terrainExtractCrossSections() {
    const int display = coreGetJobDefaultInt("Vazuv", "Display", 1);
    // Whatever ends the run before it starts leaves no road open behind it.
    if (!LoadSettings(display)) {
        dbfRoadClose();
        return 0;
    }
    if (display != 0)
        terrainCrossSectionReportStart();
    Report("  Cross Section Extraction");
    Report("  ========================");
    Report("");
    if (!RemoveRecordsWithoutCoordinates()) {
        dbfRoadClose();
        return 0;
    }
    double reached = 0;
    bool complete;
    {
        // The sampling polls Escape at every point that meets the section line.
        const CPacedMessagePolls paced;
        complete = ExtractRange(reached);
    }
    Report("");
    dbfRoadClose();
    dbfCloseRoadWindow();
    dbfDispStatus(nullptr, 5);
    if (!complete) {
        // The road's callers extract again when told the run was not whole.
        char text[96];
        std::snprintf(text, sizeof text, "Cross section extraction stopped at chainage %.3lf", reached);
        Report(text);
        InfoMessage(text, terrainMainWindow());
        return 0;
    }
    MarkDesignSteps();
    return 1;
}

int terrainCrossExtract() {
    if (!terrainCommandOpening(true) || dbfRoadChangeOrExit() == 0)
        return 0;
    terrainInitCrossSectionCommand();
    Escape() = 0;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return 0;
    return terrainExtractCrossSections();
}

void terrainCrossSectionExtract() {
    coreSetJobDefaultInt("Vazuv", "Display", 1);
    terrainCrossExtract();
}
