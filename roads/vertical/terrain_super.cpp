// The superelevation of a road taken from the terrain: each section's ground
// at the edge offsets lifted onto its design levels, stored as a road cross
// section, and the rates of both sides written into the design file.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "roads/road_vertical.h"
#include "shell/design_section.h"
#include "shell/road_state.h"
#include "vertical/terrain_fit.h"

namespace {

// Derives superelevation rates by walking the cross sections from the first whose ground covers
// both outer offsets to the last chainage. At each, the ground is shifted up or down to pass
// through the design levels, the resulting edge points are stored as a section, and the rates are
// read back from those points. Sections that lack levels or ground are listed in the output window
// and get no row. The rows reach the design file only after the walk is complete. The road
// database is open throughout, so every way out after opening must close it.
constexpr short kDesignLayer = 128;
constexpr const char* kSuperSection = "SuperElevation_Grade";

bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}

// For refusals before the road database is open; once it is open, Fail is the one to use, as it
// also closes it.
bool Refuse(const char* text) {
    ErrorMessage(text, roadFrameWindow());
    return false;
}

bool Fail(const char* text) {
    ErrorMessage(text, roadFrameWindow());
    dbfRoadClose();
    return false;
}

struct SuperRow {
    double chainage;
    double left;
    double right;
};

// Percent from the first point to the second, positive when the first (the
// outer edge) lies higher.
double Rate(const SECTMEM& outer, const SECTMEM& inner) {
    // The distance is taken without its sign, so both sides of the road follow one rule: an outer
    // edge at 10.06 and an inner point at 10.18, 4 apart, give -3. Points at the same offset give
    // 0.
    const double across = std::fabs(inner.offset - outer.offset);
    return across > 0.0 ? 100.0 * (outer.elevation - inner.elevation) / across : 0.0;
}

// Nothing is shown when no section was skipped, or when there is no output window or it cannot be
// set up.
void ListSkipped(const std::vector<double>& noLevels, const std::vector<double>& noGround) {
    COutputWnd* report = roadState().output;
    if ((noLevels.empty() && noGround.empty()) || !report || !report->Setup(1))
        return;
    const auto list = [&](const char* heading, const std::vector<double>& chainages) {
        if (chainages.empty())
            return;
        report->Add(heading);
        for (const double chainage : chainages) {
            char text[64];
            std::snprintf(text, sizeof text, "  %.3f", chainage);
            report->Add(text);
        }
        report->Add("");
    };
    list("Sections without one or two design levels, no super elevation extracted:", noLevels);
    list("Sections whose ground does not reach the edges, no super elevation extracted:", noGround);
}

}  // namespace

bool ExtractSuperFromDTM(int groundLayer, int storeLayer, double leftOuter, double leftInner,
                         double rightInner, double rightOuter, double leftReference, double rightReference,
                         double /*rounding*/, double step) {
    // The rates read the points by their place in offset order.
    if (!Before(leftOuter, leftInner) || !Before(leftInner, leftReference) ||
        Before(rightReference, leftReference) || !Before(rightReference, rightInner) ||
        !Before(rightInner, rightOuter))
        return Refuse(
            "Could not extract super elevation. The offsets must run left outer, left inner, "
            "reference, right inner, right outer, each to the right of the one before.");
    if (!dbfRoadChangeOrExit())
        return false;
    dbfRoadInit(1, 0);
    if (!dbfRoadOpen())
        return false;
    const short ground = static_cast<short>(groundLayer);
    double last = kNoChainage;
    if (dbfFindChainage(last, 0) == 0 || last == kNoChainage)
        return Fail("Could not extract super elevation. Horizontal Alignment not co-ordinated.");
    double chainage = 0.0;
    if (!FitCoveringSection(ground, leftOuter, rightOuter, last, chainage))
        return Fail("Could not extract edge levels, no ground cross sections found.");

    // The three sections are reused for the whole walk, so count and capacity are set afresh
    // before each is filled.
    auto design = std::make_unique<XSECTION>();
    auto groundSection = std::make_unique<XSECTION>();
    auto built = std::make_unique<XSECTION>();
    std::vector<SuperRow> rows;
    std::vector<double> skipped;
    std::vector<double> bare;
    do {
        if (chainage > last + coreTolerance(last))
            break;
        design->count = 0;
        design->capacity = kSectionCapacity;
        if (!dbfGrabSect(chainage, kDesignLayer, design.get()) ||
            (design->count != 1 && design->count != 2)) {
            skipped.push_back(chainage);
            // In a do-while, continue goes to the condition below, so a skipped section still
            // moves the walk on to the next chainage.
            continue;
        }
        // With a single design level both references name the same point, and the one shift then
        // serves both sides.
        const SECTMEM& leftLevel = design->points[0];
        const SECTMEM& rightLevel = design->points[design->count - 1];
        const bool dual = design->count == 2;
        // Ground missing at an edge or under a design level reads as 0 and
        // would give rates of hundreds of percent.
        groundSection->count = 0;
        groundSection->capacity = kSectionCapacity;
        if (!dbfGrabSect(chainage, ground, groundSection.get()) ||
            !FitSectionCovers(*groundSection, std::fmin(leftOuter, leftLevel.offset),
                              std::fmax(rightOuter, rightLevel.offset))) {
            bare.push_back(chainage);
            continue;
        }
        const auto groundAt = [&](double offset) { return FitSectionLevel(*groundSection, offset); };
        // A design level of 102.5 over ground at 101.2 gives a shift of 1.3, added to the ground
        // at every offset on that side. With two levels each side has its own shift, so the
        // carriageways can lie at different heights.
        const double leftShift = leftLevel.elevation - groundAt(leftLevel.offset);
        const double rightShift = dual ? rightLevel.elevation - groundAt(rightLevel.offset) : leftShift;
        const auto level = [&](double offset, double shift) { return groundAt(offset) + shift; };
        built->count = 0;
        built->capacity = kSectionCapacity;
        built->chainage = chainage;
        XSECTION* s = built.get();
        // Points go in from left to right, six with two design levels and five with one, where the
        // right reference is left out.
        dbfAddOffsetElevation(leftOuter, level(leftOuter, leftShift), 0, -100, s);
        dbfAddOffsetElevation(leftInner, level(leftInner, leftShift), 0, dual ? -2 : -1, s);
        dbfAddOffsetElevation(leftReference, level(leftReference, leftShift), 0, dual ? -101 : 0, s);
        if (dual)
            dbfAddOffsetElevation(rightReference, level(rightReference, rightShift), 0, 101, s);
        dbfAddOffsetElevation(rightInner, level(rightInner, rightShift), 0, dual ? 2 : 1, s);
        dbfAddOffsetElevation(rightOuter, level(rightOuter, rightShift), 0, 100, s);
        // A failed store ends the whole run: the rates gathered so far are dropped and the design
        // file is not touched.
        if (!dbfStoreSect(chainage, static_cast<short>(storeLayer), s)) {
            dbfRoadClose();
            return false;
        }
        // The right side is read from the far end, outer point first: with five points those are
        // places 4 and 3. This keeps the sign of the rate the same on both sides.
        const int n = s->count;
        rows.push_back(
            {chainage, Rate(s->points[0], s->points[1]), Rate(s->points[n - 1], s->points[n - 2])});
        // Storing may have moved the cursor; the walk goes on from this chainage.
        double here = chainage;
        dbfFindChainage(here, 0);
    } while (dbfNextChainage(chainage, 0) != 0 && chainage != kNoChainage);

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SuperRow& r = rows[i];
        // The first and last rows are kept whatever their chainage, so the rates span the whole
        // walk. With a step of 20, rows at 3.5, 20, 27, 40 and 51.2 lose only 27.
        if (i != 0 && i + 1 != rows.size() && !SuperRowAtChainage(r.chainage, step))
            continue;
        char text[128];
        std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,0", r.chainage, r.left, r.right);
        lines.emplace_back(text);
    }
    if (INI_LIST* file = dbfGetDesFile()) {
        roadWriteDesignSection(*file, kSuperSection, lines);
        file->Save();
    }
    ListSkipped(skipped, bare);
    dbfRoadClose();
    return true;
}
