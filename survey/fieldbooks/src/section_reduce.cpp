/*
 * Reduces the tache section book to offsets and elevations and writes them as an ASCII sections
 * file. The rows are taken chainage by chainage: the centre line height is looked up for station
 * 1, readings between stations are gathered as differences, and these are carried from known
 * stations to unknown ones. The listing then places the side points from their setups and collects
 * the points for the file. The order matters, as each step reads what the one before left in the
 * shared SectionReduction.
 */
#include "survey/fieldbooks/section_reduce.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/win/paths.h"
#include "survey/entry/curvature_refraction.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/section_book.h"

namespace {

constexpr int kPathSize = 260;

bool Escape() {
    int& escape = surveySectionBook().EscapeFlag();
    // Once Esc has been seen the flag alone answers, with no further check, so each caller on the
    // way out stops as well.
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// Zero stands for no height yet. The tables are zeroed for each chainage, and Carry and the
// listing rely on this mark.
bool Known(double elevation) {
    return !surveyIsZero(elevation);
}

SectionObservation RowOf(int r) {
    SectionObservation row;
    surveySectionReadRow(row, r);
    return row;
}

// The station named by a row's code; 0 for none.
int StationOf(const SectionObservation& row, std::string* comment = nullptr) {
    std::string code, remark;
    surveySectionSplitName(row.name, code, remark);
    if (comment != nullptr)
        *comment = remark;
    return surveySectionStationIndex(code);
}

// The row after the chainage row at r that ends its chainage: the next "#"
// row or the one past the book.
int EndOfChainage(int r) {
    SectionObservation row;
    for (++r; surveySectionReadRow(row, r) != 0; ++r)
        if (row.code == '#')
            return r;
    return r;
}

// Carries one pair: the station of higher index from the lower when the
// lower is known, else the lower from a known higher with the sign turned.
bool Carry(int i, int j, SectionReduction& s) {
    const int low = std::min(i, j);
    const int high = std::max(i, j);
    const double dh = s.heights[i][j];
    const double ds = s.offsets[i][j];
    if (Known(s.elevation[low])) {
        s.elevation[high] = s.elevation[low] + dh;
        s.offset[high] = s.offset[low] + ds;
    } else if (Known(s.elevation[high])) {
        s.elevation[low] = s.elevation[high] - dh;
        s.offset[low] = s.offset[high] - ds;
    } else {
        return false;
    }
    // A used entry is cleared so that it is not carried twice; this is also what brings
    // surveySectionPropagate to an end.
    s.heights[i][j] = 0;
    s.offsets[i][j] = 0;
    return true;
}

void WriteRow(const char* number, const std::string& code, const SectionObservation& row, double offset,
              double elevation, const std::string& comment) {
    surveyOutputLine("  %-4s  %-2.2s  %7.3lf  %7.3lf  %s   %7.3lf %8.3lf   %s", number, code.c_str(),
                     row.distance, row.stadia, surveySectionReading(row.vertical).c_str(), offset, elevation,
                     comment.c_str());
}

// The centre line's height from the point named by the chainage; false
// when the user cancels its look-up.
bool CentreLine(double chainage, double& elevation) {
    char name[40];
    // No decimals are printed, so chainage 120.000 looks for the point "120".
    std::snprintf(name, sizeof name, "%.lf", chainage);
    SURVCOORD rec{};
    const unsigned ref = dbfLookup(kLookupAsk, name, rec);
    if (ref == 0) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "No centre line point %s: the section at chainage %.3lf is skipped", name, chainage);
        ErrorMessage(message, surveyFieldBookOwner());
        return false;
    }
    // The asked look-up gives a reference, and the record is read through it for the height.
    dbfGrabCoord(rec, ref);
    elevation = rec.z;
    return true;
}

// One chainage reduced, listed and written; false when the walk ends (Esc,
// or a write that failed: written cleared).
bool ReduceChainage(int r, int end, SectionReduction& reduction, FILE* file, bool& written) {
    const double chainage = RowOf(r).distance;
    // Heights and differences of the last chainage must not reach this one, so the four tables are
    // emptied before station 1 gets its height. The centre line's offset stays at the 0 set here.
    reduction.elevation = {};
    reduction.offset = {};
    reduction.heights = {};
    reduction.offsets = {};
    // True lets the walk go on: a missing centre line skips this chainage alone.
    if (!CentreLine(chainage, reduction.elevation[1]))
        return true;
    for (int k = r + 1; k < end; ++k) {
        surveySectionObserve(k, reduction);
        if (Escape())
            return false;
    }
    if (!surveySectionPropagate(reduction) || Escape())
        return false;
    std::vector<SectionPoint> points;
    if (!surveySectionList(r, end, reduction, points) || Escape())
        return false;
    // Tested before anything is written, so a section that is too large leaves no part of a block
    // in the file, and the next chainage follows.
    if (static_cast<int>(points.size()) > kSectionMostPoints) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "The section at chainage %.3lf has %d points, more than %d: it is not written",
                      chainage, static_cast<int>(points.size()), kSectionMostPoints);
        ErrorMessage(message, surveyFieldBookOwner());
        return !Escape();
    }
    written = surveySectionWrite(chainage, points, file);
    return written && !Escape();
}

}  // namespace

// Gives the observed point's height above the setup station and the horizontal distance to it. A
// code 'e' distance is multiplied by the cosine once, any other by its square: 100 at 10 degrees
// gives 98.481 or 96.985. The instrument height comes from the setup row's stadia cell and is
// added; the reading's own stadia cell is taken off.
void surveySectionMeasure(double& heightDifference, double& horizontal, int r, int setupRow) {
    const SectionObservation row = RowOf(r);
    const double v = row.vertical;
    constexpr double pi = std::numbers::pi;
    // The vertical angle is counted from the zenith, and both faces give the same slope: 80
    // degrees gives 90 - 80 = 10, and 280 degrees gives 280 - 270 = 10.
    const double a =
        v < pi - (pi * kSurveyTolerance + kSurveyTolerance) ? pi / 2 - v + 1e-21 : v - 3 * pi / 2;
    horizontal = row.code == 'e' ? row.distance * std::cos(a) : row.distance * std::cos(a) * std::cos(a);
    heightDifference = horizontal * std::tan(a) + RowOf(setupRow).stadia - row.stadia +
                       surveyCurvatureRefraction(horizontal);
}

// A repeated observation is meaned with the stored one: 1.200 and then 1.210 gives 1.205. A third
// counts as much as the first two together. Zero marks an empty entry, and the opposite direction
// has an entry of its own.
void surveySectionStore(double value, int setupStation, int observedStation, SectionTable& table) {
    double& entry = table[setupStation][observedStation];
    entry = surveyIsZero(entry) ? value : (entry + value) / 2;
}

void surveySectionObserve(int r, SectionReduction& reduction) {
    const SectionObservation row = RowOf(r);
    const int station = StationOf(row);
    // Side points have no station index and are left to surveySectionList, which places them once
    // the station heights are known.
    if (station == 0)
        return;
    SectionSetup& setup = reduction.setup;
    if (row.code == '{') {
        // A '{' row changes the setup for the readings that follow it and is no observation
        // itself.
        setup = {r, station, surveySectionLateralOrder(station)};
        return;
    }
    if (setup.row == 0 || station == setup.station)
        return;
    double dh = 0, s = 0;
    surveySectionMeasure(dh, s, r, setup.row);
    // The measurement runs from setup to target, but entries are kept as higher index less lower,
    // so the signs turn when the target has the lower index.
    if (station < setup.station) {
        dh = -dh;
        s = -s;
    }
    // A target of lower lateral order has the smaller offset. From station 3 to a station 1 of
    // lower order at 12.000, the two turns give +12.000, which places station 3 at the offset of
    // station 1 plus 12.
    if (surveySectionLateralOrder(station) < setup.order)
        s = -s;
    surveySectionStore(dh, setup.station, station, reduction.heights);
    surveySectionStore(s, setup.station, station, reduction.offsets);
}

// Passes are repeated until one carries nothing. With entries [2][3] and [3][1] and station 1
// known, the first pass finds neither 2 nor 3 known at [2][3], then gets 3 from [3][1]; the second
// pass gets 2 from 3. Stations without a link to station 1 keep height 0.
bool surveySectionPropagate(SectionReduction& reduction) {
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i <= kSectionStations; ++i)
            for (int j = 1; j <= kSectionStations; ++j) {
                // Either value is enough: two stations at the same level still have an offset
                // between them.
                const bool entered =
                    !surveyIsZero(reduction.heights[i][j]) || !surveyIsZero(reduction.offsets[i][j]);
                if (entered && Carry(i, j, reduction))
                    changed = true;
                if (Escape())
                    return false;
            }
    }
    return true;
}

// Lists the chainage's rows in book order and collects the points for the file. Readings before
// the first setup with a known index are not listed. On Esc the points are emptied and false
// returned, so that no part of a section is written.
bool surveySectionList(int chainageRow, int endRow, const SectionReduction& reduction,
                       std::vector<SectionPoint>& points) {
    points.clear();
    const double chainage = RowOf(chainageRow).distance;
    surveyOutputLine("  Chainage %.3lf", chainage);
    surveyOutputNewLine();
    surveyOutputLine("  No.  Ind     Dist    Axial   Vertical    Offset    Elev.   Comment");
    surveyOutputLine("  ===  ===     ====    =====   ========    ======    =====   =======");
    int setupRow = 0, setupStation = 0, number = 0;
    double offset = 0, elevation = 0;
    for (int r = chainageRow + 1; r < endRow; ++r) {
        const SectionObservation row = RowOf(r);
        std::string code, comment;
        surveySectionSplitName(row.name, code, comment);
        const int k = surveySectionStationIndex(code);
        if (row.code == '{') {
            if (k > 0) {
                setupRow = r;
                setupStation = k;
                surveyOutputNewLine();
                surveyOutputLine("  Reductions From : %s", comment.c_str());
                surveyOutputLine("  Elevation %7.3lf  H.I. %5.3lf", reduction.elevation[k], row.stadia);
                surveyOutputNewLine();
                if (!Known(reduction.elevation[k]))
                    InfoMessage("Your survey is incomplete", surveyFieldBookOwner());
            }
        } else if (setupRow != 0) {
            char label[16] = "";
            // A station may be read from several setups, so it is listed each time but not
            // collected here; the loop at the end adds it once.
            if (k > 0) {
                offset = reduction.offset[k];
                elevation = reduction.elevation[k];
                std::snprintf(label, sizeof label, "%d", ++number);
            } else if (!code.empty() && (code[0] == 'L' || code[0] == 'R')) {
                double dh = 0, s = 0;
                surveySectionMeasure(dh, s, r, setupRow);
                // Side points hang on the current setup: from a station at offset 5.000 a distance
                // of 3.000 gives 2.000 for 'L' and 8.000 for 'R'.
                offset = reduction.offset[setupStation] + (code[0] == 'R' ? s : -s);
                elevation = reduction.elevation[setupStation] + dh;
                std::snprintf(label, sizeof label, "%d", ++number);
                // Placed from a station of no height it would lie near 0:
                // listed, and the survey said incomplete, but kept out.
                if (Known(reduction.elevation[setupStation]))
                    points.push_back({offset, elevation});
            }
            WriteRow(label, code, row, offset, elevation, comment);
        }
        if (Escape()) {
            points.clear();
            return false;
        }
    }
    surveyOutputNewLine();
    surveyOutputLine("  %s", std::string(66, '=').c_str());
    // Stations that were not reached from the centre line have no height and stay out of the file.
    for (int k = 1; k <= kSectionStations; ++k)
        if (Known(reduction.elevation[k]))
            points.push_back({reduction.offset[k], reduction.elevation[k]});
    return true;
}

// Points go out in the order collected, side points first and then stations by index, not sorted
// by offset. A line of one blank closes the block, and the first failed write stops the rest.
bool surveySectionWrite(double chainage, const std::vector<SectionPoint>& points, FILE* file) {
    bool written =
        std::fprintf(file, "Chainage,%.3lf,Pts,%d\n", chainage, static_cast<int>(points.size())) > 0;
    for (const SectionPoint& p : points)
        written = written && std::fprintf(file, "%.3lf,%.3lf\n", p.offset, p.elevation) > 0;
    return written && std::fputs(" \n", file) >= 0;
}

void surveyReduceSection() {
    CFieldBook& book = surveySectionBook();
    if (!book.BeginBookCommand())
        return;
    surveyOutputSetup();
    char path[kPathSize + 1] = "";
    if (dbfSelectSaveFile(path, "Save ASCII Sections As...", "Data", sectionBookSettings().extension.c_str(),
                          1) == 0)
        return;
    // Written whole: the blocks before an Esc are kept, a failed write keeps
    // the file as it was.
    AtomicFile sections(winLocalPath(path));
    FILE* file = sections.Open();
    if (file == nullptr) {
        const std::string text = std::string("Error opening :- ") + path;
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
        return;
    }
    surveyOutputLine("  Level and Offset Reduction");
    surveyOutputLine("  ==========================");
    surveyOutputNewLine();
    dbfDispStatus("Reducing sections (Esc to cancel)", 4);
    SectionReduction reduction;
    SectionObservation row;
    bool written = true;
    // The loop moves r itself: rows before the first '#' are stepped over one by one, and after a
    // chainage r goes straight to its end row, which is the next '#' or the row that ends the
    // walk.
    for (int r = 1; surveySectionReadRow(row, r) != 0;) {
        if (row.code != '#') {
            ++r;
            continue;
        }
        const int end = EndOfChainage(r);
        if (!ReduceChainage(r, end, reduction, file, written))
            break;
        r = end;
    }
    // Esc leaves written true, so the finished blocks are committed; a failed write clears it and
    // Commit is not called.
    if (!written || !sections.Commit()) {
        const std::string text = std::string("Error writing to file ") + path;
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
    }
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}
