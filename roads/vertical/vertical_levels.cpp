// Level generation: the design level of every section of the range stored
// in its layer 128 (a dual road's left level at offset -1, its right at +1)
// and listed with the curves' key points in the report window.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "runners/vertical_runners.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"
#include "vertical/vertical_rows.h"

namespace {

constexpr short kLevelLayer = 128;

// The chainage is a section's, already put through dbfEquationChg, so it compares directly with
// the sections walked. The label points to a string literal and is not owned.
struct KeyPoint {
    double chainage;
    double level;
    const char* label;
};

// A side's key points in walking order, on the sections' chainages: each
// VPI's BVC, high or low point and EVC (the ends' EVC and BVC are the VPIs
// themselves), so that of two at one chainage the earlier names it. A VPI
// without a curve begins none: it is named by its high or low point or as
// the end of the grade before it.
std::vector<KeyPoint> KeyPoints(const VerticalPoint* p, int count) {
    std::vector<KeyPoint> keys;
    for (int i = 0; i < count; ++i) {
        const VerticalPoint& v = p[i];
        // The last VPI gives a point here even without a curve, the first never does. Three VPIs
        // with a curve at the middle one give E. V. C., B. V. C., the high or low point if there
        // is one, E. V. C., B. V. C.
        if (i == count - 1 || (i > 0 && v.evcChainage - v.bvcChainage > 1e-12))
            keys.push_back({dbfEquationChg(v.bvcChainage), v.bvcLevel, "B. V. C."});
        // Chainage and level both zero mean the VPI has no high or low point.
        if (v.turnChainage != 0.0 || v.turnLevel != 0.0)
            keys.push_back({dbfEquationChg(v.turnChainage), v.turnLevel, "High/Low point"});
        if (i < count - 1)
            keys.push_back({dbfEquationChg(v.evcChainage), v.evcLevel, "E. V. C."});
    }
    return keys;
}

// Both chainages are rounded first, so a computed key point matches a section that differs from it
// only by rounding.
bool Same(double a, double b) {
    return std::fabs(dbfRoundChg(a) - dbfRoundChg(b)) <= verticalTolerance(b);
}

// With no report each call does nothing, so callers need not test for one. The report is borrowed,
// not owned.
class LevelListing {
public:
    explicit LevelListing(COutputWnd* report) : m_report(report) {}
    bool On() const { return m_report != nullptr; }
    void Text(const char* text) {
        if (m_report)
            m_report->Add(text);
    }
    void Line(double chainage, double level, const char* label) {
        if (!m_report)
            return;
        char text[128];
        std::snprintf(text, sizeof text, "  %11.3lf       %8.3lf       %s", chainage, level, label);
        m_report->Add(text);
    }

private:
    COutputWnd* m_report;
};

void ListHeading(LevelListing& listing, int side, bool dual) {
    if (!dual) {
        listing.Text("  Single Carriageway");
        listing.Text("  ==================");
        return;
    }
    // The road's own title is written once, with the left side, which is listed first.
    if (side == 0) {
        listing.Text("  Dual Carriageway");
        listing.Text("  ================");
        listing.Text("");
        listing.Text("  L.H.S  Carriageway");
    } else {
        listing.Text("  R.H.S  Carriageway");
    }
    listing.Text("  ==================");
}

}  // namespace

// The caller keeps segment between calls and must ask for rising chainages: the search only goes
// forward, so a walk passes over each VPI once. Start it at 1 for a new walk. The count must be at
// least 1, as the last VPI's level is the fallback.
double CVerticalAlignment::SectionLevel(int side, int count, double sectionChainage, int& segment) const {
    const VerticalPoint* p = Points(side);
    const double s = sectionChainage;
    // Sections are compared on their own chainages, but the level functions work on the
    // alignment's, hence the two values.
    const double at = dbfChgEquation(s);
    segment = std::max(segment, 1);
    while (segment < count) {
        const double bvc = dbfEquationChg(p[segment].bvcChainage);
        const double evc = dbfEquationChg(p[segment].evcChainage);
        // For a curve from 80 to 120, section 50 takes the grade line before it, 80 and 100 the
        // curve, and 120 moves on to the next segment. The tolerance puts a section lying on a BVC
        // on the curve and one on an EVC past it.
        if (s < bvc - verticalTolerance(bvc))
            return TangentLevel(side, segment, at);
        if (s < evc - verticalTolerance(evc))
            return CurveLevel(side, segment, at);
        ++segment;
    }
    return p[count - 1].level;
}

// Reads m_walkCount, m_walkStart and m_walkEnd for the other side, so GenerateLevels must set them
// before any walk. False means the section could not be filled or stored.
bool CVerticalAlignment::StoreLevel(int side, int dual, double level, double chainage) {
    XSECTION& section = m_section;
    // The member section is used again for each level, so the points of the previous one are
    // dropped first.
    section.count = 0;
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
    if (!dual) {
        if (!dbfAddOffsetElevation(0.0, level, 0.0, 0, &section))
            return false;
    } else {
        // Written whole, both sides' levels where their chains reach: what
        // an earlier run left (a level where a chain no longer reaches) must
        // not stay, nor a level be added twice.
        double levels[2] = {0.0, 0.0};
        bool has[2] = {false, false};
        for (int s = 0; s < 2; ++s) {
            if (s == side) {
                levels[s] = level;
                has[s] = true;
            } else if (m_walkCount[s] >= 2 && Reaches(s, m_walkCount[s], chainage)) {
                // The other side's place in its own walk is not known here, so its search starts
                // from the beginning.
                int segment = 1;
                levels[s] = SectionLevel(s, m_walkCount[s], chainage, segment);
                has[s] = true;
            }
        }
        if (has[0] && !dbfAddOffsetElevation(-1.0, levels[0], 0.0, 0, &section))
            return false;
        if (has[1] && !dbfAddOffsetElevation(1.0, levels[1], 0.0, 0, &section))
            return false;
    }
    return dbfStoreSect(chainage, kLevelLayer, &section) != 0;
}

// Applies the limits WalkSide uses: the side's VPIs cut down to the range asked for. VPIs from 0
// to 500 with a range of 100 to 400 reach from 100 to 400, both included. The count must be at
// least 1.
bool CVerticalAlignment::Reaches(int side, int count, double chainage) const {
    const VerticalPoint* p = Points(side);
    const double first = std::max(dbfEquationChg(p[0].chainage), m_walkStart);
    const double last = std::min(dbfEquationChg(p[count - 1].chainage), m_walkEnd);
    return chainage >= first - verticalTolerance(first) && dbfRoundChg(chainage) <= dbfRoundChg(last) + verticalTolerance(last);
}

int CVerticalAlignment::GenerateLevels(int askRange) {
    VerticalEditState& state = verticalState();
    if (m_sheet && !state.closing) {
        // The spreadsheet is consumed: what it held is saved and read back.
        state.closing = 1;
        dbfCloseRoadWindow();
        // The hooks come off first, so that saving and destroying the sheet cannot call back
        // through them.
        m_sheet->SetCloseHook(nullptr);
        m_sheet->SetEditHook(nullptr);
        PromptSave(0);
        if (CSpreadFrame* sheet = m_sheet) {
            // The member is cleared before the window is destroyed, so nothing reached from there
            // finds a dying sheet.
            m_sheet = nullptr;
            sheet->DestroyWindow();
        }
        state.sheetValid = 0;
        for (int side = 0; side < 2; ++side)
            Gather(side, 0);
    }
    // The flag keeps a second run or a save from overlapping this one. Past this point each return
    // has to clear it, and also close the road once dbfRoadOpen has succeeded.
    if (dbfRoadGetBusyFlag()) {
        InfoMessage("Busy Saving Vertical Alignment. Please wait for saving to finish.");
        return 0;
    }
    dbfRoadSetBusyFlag(1);

    double start = 0.0, end = 0.0;
    if (askRange) {
        if (!DisplayRangeDetailsDlg()) {
            dbfRoadSetBusyFlag(0);
            return 0;
        }
        start = roadModules().vertical.range.start;
        end = roadModules().vertical.range.stop;
    } else {
        char range[256] = "";
        if (DesignFile())
            DesignFile()->GetString("Vazuv", "Range", "", range, sizeof range);
        start = coreGetFieldDouble(range, 0.0, 1, ',');
        end = coreGetFieldDouble(range, 0.0, 2, ',');
    }
    if (!dbfRoadOpen()) {
        dbfRoadSetBusyFlag(0);
        return 0;
    }
    // An end of zero stands for no limit: the chainage found for kNoChainage takes its place. If
    // none is found there are no sections to work on.
    if (std::fabs(end) <= 1e-12) {
        double last = kNoChainage;
        if (dbfFindChainage(last, 1) == 0 || last == kNoChainage) {
            dbfRoadClose();
            dbfRoadSetBusyFlag(0);
            return 0;
        }
        end = last;
    }
    dbfDispStatus("Calculating levels (Esc to cancel)", 4);

    int counts[2] = {Gather(0, 1), Gather(1, 1)};
    for (int& count : counts)
        if (count < 2)
            count = 0;
    if (counts[0] == 0 && counts[1] == 0) {
        dbfDispStatus(nullptr, 5);
        dbfRoadClose();
        dbfRoadSetBusyFlag(0);
        return 0;
    }
    // The right side alone decides this: with two or more VPIs there the road is dual, and levels
    // go to offsets -1 and +1 instead of 0.
    const bool dual = counts[1] >= 2;
    if (DesignFile()) {
        DesignFile()->SetInt("Carriageways", "Dual", dual ? 1 : 0);
        DesignFile()->Save();
    }

    // StoreLevel and Reaches read these, so they must be set before the first WalkSide.
    m_walkStart = start;
    m_walkEnd = end;
    m_walkCount[0] = counts[0];
    m_walkCount[1] = counts[1];
    COutputWnd* report = nullptr;
    // When the range was not asked for, the listing also needs the display flag. Levels are stored
    // whether or not there is a report.
    if ((askRange || GetDialogDisplayFlag(1)) && roadState().output && roadState().output->Setup(0))
        report = roadState().output;
    LevelListing listing(report);
    state.escape = 0;
    for (int side = 0; side < (dual ? 2 : 1) && !state.escape; ++side) {
        ListHeading(listing, side, dual);
        const int count = Gather(side, 0);
        verticalClearChanged();
        if (count < 2)
            continue;
        if (!WalkSide(side, count, dual, report))
            break;
    }
    listing.Text("");
    dbfDispStatus(nullptr, 5);
    dbfRoadClose();
    dbfRoadSetBusyFlag(0);
    SetProcessDone(4);
    return 1;
}

// Goes through the sections from the first one within the side's limits, storing a level at each
// and listing the key points between them. False ends the whole generation, not just this side.
bool CVerticalAlignment::WalkSide(int side, int count, bool dual, COutputWnd* report) {
    VerticalEditState& state = verticalState();
    LevelListing listing(report);
    const VerticalPoint* p = Points(side);
    double chainage = std::max(dbfEquationChg(p[0].chainage), m_walkStart);
    const double from = chainage;
    // The lookup may give a section other than the one asked for; one before the start is refused.
    if (dbfFindChainage(chainage, 1) == 0 || chainage == kNoChainage || chainage < from - verticalTolerance(from))
        return false;
    listing.Text("     Chainage      Elevation");
    listing.Text("     ========      =========");

    const double last = std::min(dbfEquationChg(p[count - 1].chainage), m_walkEnd);
    const std::vector<KeyPoint> keys = KeyPoints(p, count);
    std::size_t key = 0;
    double previous = from;
    int segment = 1;
    do {
        if (dbfRoundChg(chainage) > dbfRoundChg(last) + verticalTolerance(last))
            break;
        const double level = SectionLevel(side, count, chainage, segment);
        const char* label = "";
        // Key points passed since the last section get lines of their own: with sections at 100
        // and 120, a BVC at 110 is listed between them. Those at or before the previous section
        // are skipped, as its line has been written.
        while (key < keys.size() && keys[key].chainage < chainage && !Same(keys[key].chainage, chainage)) {
            if (keys[key].chainage > previous && !Same(keys[key].chainage, previous))
                listing.Line(keys[key].chainage, keys[key].level, keys[key].label);
            ++key;
        }
        // A key point on the section labels its line instead. The key is not advanced here: the
        // next pass drops it, and others at the same chainage, as equal to previous.
        if (key < keys.size() && Same(keys[key].chainage, chainage))
            label = keys[key].label;
        if (!StoreLevel(side, dual ? 1 : 0, level, chainage)) {
            // Stops the loop over the sides as well, just as a cancel by the user does.
            state.escape = 1;
            return false;
        }
        listing.Line(chainage, level, label);
        previous = chainage;
        // Tested after the section is stored, so a cancel leaves the levels written so far in
        // place.
        if (dbfCheckEscape(state.escape, 1))
            return false;
    } while (dbfNextChainage(chainage, 1) != 0 && chainage != kNoChainage);
    return true;
}
