/*
 * Writes three reports on the cross sections of road layers over a chainage range: where a design
 * reaches levels taken near the check layer's ends, levels with layer depths taken off, and
 * measured levels tested against tolerances. They share one shape: set up the report, walk the
 * range, read a chainage's sections into a reused buffer, compute, add lines, then close the
 * listing. Missing values travel as empty optionals, so a level of zero stays a real level. The
 * escape flag is shared through the run record, so a press seen in an inner loop ends the whole
 * walk.
 */
#include "sections/layer_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "sections/chainage_range_walk.h"
#include "sections/check_table_lines.h"
#include "sections/layer_check_level.h"
#include "sections/section_wizard.h"
#include "shell/road_state.h"

namespace {

// The report lines of a check; nothing is written without a report window.
class CheckReport {
public:
    // The window is taken from the road state once and is not owned. If it is null the checks
    // still run and the totals still come back, with nothing written.
    CheckReport() : m_report(roadState().output) {}
    void Setup() {
        if (m_report != nullptr)
            m_report->Setup(1);
    }
    void Add(const std::string& line) {
        if (m_report != nullptr)
            m_report->Add(line.c_str());
    }
    void Blank() { Add(""); }
    // Lines are cut at 255 characters. The values go through C varargs, so pass c_str() for a
    // std::string and match the format exactly: counts of type long need %ld.
    template <class... Values>
    void Printf(const char* format, Values... values) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        Add(line);
    }

private:
    COutputWnd* m_report;
};

// The three sections a check reads at a chainage.
struct CheckSections {
    XSECTION check;
    XSECTION base;
    XSECTION depth;
};

void ReadCheckSection(double chainage, short layer, XSECTION& section) {
    section.capacity = kSectionCapacity;
    // The buffer is reused from chainage to chainage, so a failed read must zero the count;
    // otherwise points of an earlier chainage could be taken for this one.
    if (dbfGrabSect(chainage, layer, &section) == 0)
        section.count = 0;
    section.chainage = chainage;
}

std::string LayerName(short layer) {
    char name[64] = "";
    dbfRoadLayerName(name, layer, 0);
    return name;
}

// Escape pressed; the flag stays set for the walk.
bool Escaped(int& escape) {
    return dbfCheckEscape(escape, 1) != 0 || escape != 0;
}

// A listing's end, walked through or ended by Escape: a blank line, the
// status cleared.
void EndListing(CheckReport& report) {
    report.Blank();
    dbfDispStatus(nullptr, 5);
}

// Where the design section reaches a level, scanning from one end; none
// when it never does. The left side gives a distance, the right an offset.
struct Reach {
    bool escaped = false;
    std::optional<double> at;
};

// Checks neighbouring points from the left end inward and interpolates in the first segment that
// climbs or drops to the level. With points at -10 (level 100) and -6 (level 102) and a level of
// 101, run is 4 and the result is 10 - 4 * 1 / 2 = 8, leaving the divisor guard aside.
Reach ReachFromLeft(const XSECTION& design, double level, int& escape) {
    const SECTMEM* p = design.points;
    for (int i = 1; i < design.count; ++i) {
        const double e0 = p[i - 1].elevation, e1 = p[i].elevation;
        // The start must lie beyond the tolerance while the end may lie within it, so a segment
        // that stops at the level counts and a flat one does not. e0 and e1 therefore differ
        // whenever the division below is reached.
        const bool rising = e0 < level - sectionTol(level) && level - sectionTol(level) <= e1;
        const bool falling = e1 <= level + sectionTol(level) && level + sectionTol(level) < e0;
        if (rising || falling) {
            // The distance to the left of the centre line, negative where the
            // design first reaches the level right of it (as the right side
            // gives an offset, negative left of it).
            const double run = std::fabs(p[i - 1].offset - p[i].offset);
            return {false, -p[i - 1].offset - run * (level - e0) / (e1 - e0 + kSectionDivisorGuard)};
        }
        if (Escaped(escape))
            return {true, std::nullopt};
    }
    return {};
}

// The mirror scan, from the right end inward: p[i + 1] is the outer point and p[i] the inner.
// Points at 10 (level 100) and 6 (level 102) with a level of 101 give 10 - 4 * 1 / 2 = 8. Starting
// at count - 2 means a section of fewer than two points is not scanned.
Reach ReachFromRight(const XSECTION& design, double level, int& escape) {
    const SECTMEM* p = design.points;
    for (int i = design.count - 2; i >= 0; --i) {
        const double e0 = p[i + 1].elevation, e1 = p[i].elevation;
        const bool rising = e0 < level - sectionTol(level) && level - sectionTol(level) <= e1;
        const bool falling = e1 <= level + sectionTol(level) && level + sectionTol(level) < e0;
        if (rising || falling) {
            const double run = std::fabs(p[i + 1].offset - p[i].offset);
            return {false, p[i + 1].offset - run * (level - e0) / (e1 - e0 + kSectionDivisorGuard)};
        }
        if (Escaped(escape))
            return {true, std::nullopt};
    }
    return {};
}

// The theoretical distance and difference of a side, 16 characters; "not
// reached" where the design does not reach the check layer's level.
std::string SideColumns(double actual, const std::optional<double>& theoretical, bool left) {
    char text[48];
    // Left columns read distance then difference, right ones the reverse, so the differences meet
    // in the middle of the table. An actual 8.5 against a theoretical 8 gives 8.00 and 0.500.
    if (!theoretical)
        std::snprintf(text, sizeof text, "%16s", "not reached");
    else if (left)
        std::snprintf(text, sizeof text, "%7.2lf %8.3lf", *theoretical, actual - *theoretical);
    else
        std::snprintf(text, sizeof text, "%8.3lf %7.2lf", actual - *theoretical, *theoretical);
    return text;
}

// Returns a format string that takes the chainage, or null when both sections can be used. Fewer
// than three points count as no data, since the caller takes the second point from either end and
// needs it to be an inner one.
const char* MissingDataMessage(const CheckSections& s) {
    const bool noCheck = s.check.count < 3, noBase = s.base.count < 3;
    if (noCheck && noBase)
        return "No data at chainage %.3lf";
    if (noCheck)
        return "No check surface data at chainage %.3lf";
    return noBase ? "No base surface data at chainage %.3lf" : nullptr;
}

std::string Number9(const std::optional<double>& value) {
    char text[32];
    if (value)
        std::snprintf(text, sizeof text, "%9.3lf", *value);
    else
        std::snprintf(text, sizeof text, "%9s", "-");
    return text;
}

// Two characters in each case, blanks included, so a marker does not shift the columns.
const char* MarkerText(std::uint8_t marker) {
    return marker == kOverMaximum ? "**" : marker == kOverNominal ? " *" : "  ";
}

// A tolerance row: the label and six values, each with its marker when asked.
std::string ToleranceRow(const char* label, const std::array<std::optional<double>, kToleranceOffsets>& values,
                         const std::array<std::uint8_t, kToleranceOffsets>* markers) {
    std::string row = std::string("  ") + label;
    for (int i = 0; i < kToleranceOffsets; ++i) {
        if (i > 0)
            row += markers != nullptr ? " " : "   ";
        row += Number9(values[i]);
        if (markers != nullptr)
            row += MarkerText((*markers)[i]);
    }
    return row;
}

// Counted against the nominal and maximum tolerance; the marker it earns.
std::uint8_t Tally(ToleranceTally& tally, double miss, double nominal, double maximum) {
    ++tally.checked;
    std::uint8_t marker = kWithinTolerance;
    if (sectionAbove(miss, nominal)) {
        marker = kOverNominal;
        ++tally.overNominal;
    } else {
        ++tally.underNominal;
    }
    // Tested on its own, so a miss beyond both limits adds to both counts and takes the stronger
    // marker: 0.030 against 0.010 and 0.020 raises overNominal and overMaximum.
    if (sectionAbove(miss, maximum)) {
        marker = kOverMaximum;
        ++tally.overMaximum;
    }
    return marker;
}

void SummaryLines(CheckReport& report, const ToleranceTally& tally, double nominal, double maximum, double sum) {
    report.Printf("  Nominal Tolerance  : %.3lf", nominal);
    report.Printf("  Maximum Tolerance  : %.3lf", maximum);
    report.Printf("  Points Checked     : %ld", tally.checked);
    report.Printf("  Points < Nominal   : %ld", tally.underNominal);
    report.Printf("  Points > Nominal   : %ld", tally.overNominal);
    report.Printf("  Points > Maximum   : %ld", tally.overMaximum);
    // The divisor is at least 1, so a check without points prints an average of zero instead of
    // dividing by zero.
    report.Printf("  Average Difference : %.3lf", sum / static_cast<double>(std::max(tally.checked, 1L)));
}

}  // namespace

void ListCrossCheck(LayerCheckRun& run) {
    CheckReport report;
    report.Setup();
    dbfDispStatus("Layer cross check (Esc to cancel)", 4);
    report.Add("  Layer\\Design Cross Check");
    report.Add("  ========================");
    report.Blank();
    report.Add("                          Left                       Right");
    report.Add("               -------------------------  -------------------------");
    report.Add("         Stn.    Ac Dst  Th Dst     Diff      Diff  Th Dst   Ac Dst");
    report.Add("         ====    ======  ======     ====      ====  ======   ======");
    auto s = std::make_unique<CheckSections>();
    WalkChainageRange(run.range.start, run.range.stop, run.escape, [&](double chainage) {
        ReadCheckSection(chainage, run.checkLayer, s->check);
        ReadCheckSection(chainage, run.compareLayer, s->base);
        if (const char* missing = MissingDataMessage(*s)) {
            char text[96];
            std::snprintf(text, sizeof text, missing, chainage);
            ErrorMessage(text, roadFrameWindow());
            return true;
        }
        const SECTMEM& leftPoint = s->check.points[1];
        const SECTMEM& rightPoint = s->check.points[s->check.count - 2];
        const Reach left = ReachFromLeft(s->base, leftPoint.elevation, run.escape);
        const Reach right = left.escaped ? Reach{true, {}} : ReachFromRight(s->base, rightPoint.elevation, run.escape);
        if (left.escaped || right.escaped) {
            return false;
        }
        const double actualLeft = std::fabs(leftPoint.offset), actualRight = std::fabs(rightPoint.offset);
        report.Printf("  %11.2lf  %8.2lf %s  %s %8.2lf", chainage, actualLeft,
                      SideColumns(actualLeft, left.at, true).c_str(), SideColumns(actualRight, right.at, false).c_str(),
                      actualRight);
        return true;
    });
    EndListing(report);
}

// Lists, for the offsets where the check layer has a level, that level less the depth of each
// layer; the Actual and Diff. rows are written empty.
void ListCheckLevels(LayerCheckRun& run) {
    CheckReport report;
    report.Setup();
    dbfDispStatus("Level Check", 4);
    report.Add("  Check Levels");
    report.Add("  ============");
    report.Blank();
    // Longer lists are cut to the table's limits. The cells are indexed by layer, so
    // kCheckLevelLayers must not exceed kCheckTableCells.
    const std::size_t offsets = std::min<std::size_t>(run.offsets.size(), kCheckLevelOffsets);
    const std::size_t layers = std::min<std::size_t>(run.layers.size(), kCheckLevelLayers);
    CheckTableCells blank;
    blank.fill(" ");
    CheckTableCells headings = blank;
    for (std::size_t j = 0; j < layers; ++j)
        headings[j] = run.layers[j].heading.substr(0, 10);
    auto check = std::make_unique<XSECTION>();
    WalkChainageRange(run.range.start, run.range.stop, run.escape, [&](double chainage) {
        ReadCheckSection(chainage, run.checkLayer, *check);
        char label[64];
        std::snprintf(label, sizeof label, "CHG:  %.3lf", chainage);
        report.Add(FormatRule(1));
        report.Add(FormatTableRow(label, blank, 1));
        report.Add(FormatRule(2));
        for (std::size_t i = 0; i < offsets; ++i) {
            if (const std::optional<double> level = LevelAtOffset(run.offsets[i], *check)) {
                CheckTableCells cells = blank;
                for (std::size_t j = 0; j < layers; ++j) {
                    char cell[32];
                    // A depth is divided by 1000 before it is taken off: level 101.250 and depth
                    // 150 give 101.100.
                    std::snprintf(cell, sizeof cell, "%.3lf", *level - run.layers[j].depth / 1000.0);
                    cells[j] = cell;
                }
                std::snprintf(label, sizeof label, "Offset %.3lf", run.offsets[i]);
                report.Add(FormatTableRow(label, i == 0 ? headings : blank, 2));
                report.Add(FormatTableRow("       Design", cells, 2));
                report.Add(FormatTableRow("       Actual", blank, 2));
                report.Add(FormatTableRow("       Diff. ", blank, 2));
                report.Add(FormatRule(2));
            }
            if (Escaped(run.escape)) {
                return false;
            }
        }
        report.Blank();
        return true;
    });
    EndListing(report);
}

ToleranceTotals ListToleranceCheck(LayerCheckRun& run) {
    CheckReport report;
    report.Setup();
    dbfDispStatus("Tolerance Check (Esc to cancel)", 4);
    report.Add("  Tolerance Check");
    report.Add("  ===============");
    report.Blank();
    report.Add("  Check layer : " + LayerName(run.checkLayer));
    report.Add("  Base layer  : " + LayerName(run.compareLayer));
    if (run.checkDepth)
        report.Add("  Layer depth to layer : " + LayerName(run.depthLayer));
    report.Blank();
    report.Add("  (Marker * indicates nominal failure, ** indicates maximum failure)");
    report.Blank();

    const std::size_t offsets = std::min<std::size_t>(run.offsets.size(), kToleranceOffsets);
    std::array<std::optional<double>, kToleranceOffsets> offsetRow;
    // Unused columns show 0 as their offset and a dash in the value rows, since no entry is filled
    // for them.
    for (std::size_t i = 0; i < kToleranceOffsets; ++i)
        offsetRow[i] = i < offsets ? run.offsets[i] : 0.0;
    ToleranceTotals totals;
    auto s = std::make_unique<CheckSections>();
    const bool completed = WalkChainageRange(run.range.start, run.range.stop, run.escape, [&](double chainage) {
        ReadCheckSection(chainage, run.checkLayer, s->check);
        ReadCheckSection(chainage, run.compareLayer, s->base);
        if (run.checkDepth)
            ReadCheckSection(chainage, run.depthLayer, s->depth);
        std::array<ToleranceEntry, kToleranceOffsets> entries{};
        for (std::size_t i = 0; i < offsets; ++i) {
            ToleranceEntry& e = entries[i];
            e.design = LevelAtOffset(run.offsets[i], s->base);
            e.measured = LevelAtOffset(run.offsets[i], s->check);
            // A difference needs both levels; with one missing, the offset prints the other and is
            // not tallied.
            if (e.design && e.measured) {
                e.difference = *e.measured - *e.design;
                e.levelMarker = Tally(totals.levels, std::fabs(*e.difference), run.levelNominal, run.levelMaximum);
                totals.levels.sumDifference += std::fabs(*e.difference);
                if (run.checkDepth && s->depth.count > 0) {
                    if (const std::optional<double> to = LevelAtOffset(run.offsets[i], s->depth)) {
                        // The distance between the two levels is the depth, whichever is higher:
                        // 101.250 over 101.100 is 0.150, and against a designed 0.140 the miss is
                        // 0.010.
                        e.depth = std::fabs(*e.measured - *to);
                        e.depthMarker = Tally(totals.depths, std::fabs(*e.depth - run.designedDepth),
                                              run.layerNominal, run.layerMaximum);
                        // Summed with its sign, unlike the level differences above, so the depth
                        // average shows whether the layer runs thick or thin.
                        totals.depths.sumDifference += *e.depth - run.designedDepth;
                        totals.sumDepth += *e.depth;
                    }
                }
            }
            if (Escaped(run.escape)) {
                return false;
            }
        }
        std::array<std::optional<double>, kToleranceOffsets> design, measured, difference, depth;
        std::array<std::uint8_t, kToleranceOffsets> levelMarkers{}, depthMarkers{};
        // ToleranceRow wants one array per row, so the entries are turned from per offset to per
        // quantity.
        for (int i = 0; i < kToleranceOffsets; ++i) {
            design[i] = entries[i].design;
            measured[i] = entries[i].measured;
            difference[i] = entries[i].difference;
            depth[i] = entries[i].depth;
            levelMarkers[i] = entries[i].levelMarker;
            depthMarkers[i] = entries[i].depthMarker;
        }
        report.Printf("  Chainage %.3lf", chainage);
        report.Add(ToleranceRow("Offset      ", offsetRow, nullptr));
        report.Add(ToleranceRow("Design      ", design, nullptr));
        report.Add(ToleranceRow("Measured    ", measured, nullptr));
        report.Add(ToleranceRow("Difference  ", difference, &levelMarkers));
        // The count covers the walk so far: from the first chainage with a depth on, the row is
        // printed, with dashes where a chainage has none.
        if (run.checkDepth && totals.depths.checked > 0)
            report.Add(ToleranceRow("Depth       ", depth, &depthMarkers));
        report.Blank();
        return true;
    });
    // The walk was ended by Escape, so no summary is written; the totals counted so far still go
    // to the caller.
    if (!completed) {
        EndListing(report);
        return totals;
    }
    report.Blank();
    report.Setup();
    report.Add("  Level Check");
    report.Add("  ===========");
    SummaryLines(report, totals.levels, run.levelNominal, run.levelMaximum, totals.levels.sumDifference);
    if (run.checkDepth && totals.depths.checked > 0) {
        report.Blank();
        report.Add("  Layer Depth Check");
        report.Add("  =================");
        SummaryLines(report, totals.depths, run.layerNominal, run.layerMaximum, totals.depths.sumDifference);
        report.Printf("  Average Depth      : %.3lf",
                      totals.sumDepth / static_cast<double>(std::max(totals.depths.checked, 1L)));
    }
    report.Blank();
    dbfDispStatus(nullptr, 5);
    return totals;
}
