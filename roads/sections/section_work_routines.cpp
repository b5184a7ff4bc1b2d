/*
 * Lists, draws, checks, stores and copies sections on behalf of the wizard's walk and other
 * section commands. The listings share small helpers that build text for the report window, and
 * they poll an escape flag which the caller's loop tests again. Previewing works out a view that
 * fits both sections and then uses the same drawing routine as a plain redraw. The checks and the
 * store step answer with codes, leaving it to the caller to go on, pass over or stop.
 */
#include "sections/section_work_routines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "sections/section_editor.h"
#include "sections/section_editor_state.h"
#include "sections/section_number_text.h"
#include "sections/section_wizard.h"
#include "shell/road_state.h"

namespace {

// Escape asked for; the flag stays set for the caller's own loop.
bool Escaped(int& escape) {
    // The key is polled first and the flag is looked at second, so an Escape noticed earlier
    // counts even when this poll finds nothing.
    return dbfCheckEscape(escape, 0) != 0 || escape != 0;
}

void StationLine(COutputWnd& report, double chainage, const char* name) {
    char line[160];
    // A null name prints as nothing, and a long one is cut to the buffer.
    std::snprintf(line, sizeof line, "  Station :- %-10.3lf   %s", chainage, name != nullptr ? name : "");
    report.Add(line);
}

// The compact lines, four points to a line.
void CompactPoints(COutputWnd& report, const XSECTION& section, int& escape) {
    std::string line = "  ";
    int onLine = 0;
    for (int i = 0; i < section.count; ++i) {
        char point[48];
        std::snprintf(point, sizeof point, "%8.3lf %8.3lf ", section.points[i].offset, section.points[i].elevation);
        line += point;
        // Six points give one full line and a last line of two; eight give two full lines and
        // nothing left over.
        if (++onLine == 4) {
            report.Add(line.c_str());
            line = "  ";
            onLine = 0;
        }
        if (Escaped(escape))
            break;
    }
    // Also reached after Escape, so points already formatted are still written.
    if (onLine > 0)
        report.Add(line.c_str());
}

// "<lead>%4d  %9.3lf %10.3lf" of the point.
std::string PointText(const char* lead, int number, const SECTMEM& point) {
    // With the two-blank lead the text is 2 + 4 + 2 + 9 + 1 + 10 = 28 characters, the width to
    // which ListSectionPair pads its left column. Numbers too large for their fields make it
    // longer.
    std::string text = lead;
    AppendInt(text, number, 4);
    text += "  ";
    AppendFixed3(text, point.offset, 9);
    text += ' ';
    AppendFixed3(text, point.elevation, 10);
    return text;
}

// The box answers IDOK or IDCANCEL, neither of which equals kSectionRangeFits, so callers can tell
// a fitting range from both buttons.
int RangeError(double chainage) {
    char text[96];
    std::snprintf(text, sizeof text, "Invalid parameters for chainage %.3lf", chainage);
    return MessageBox(nullptr, text, "Error", MB_OKCANCEL | MB_ICONERROR);
}

}  // namespace

void ListSectionPoints(const XSECTION& section, const char* layerName) {
    COutputWnd* report = roadState().output;
    if (report == nullptr || section.count <= 0)
        return;
    StationLine(*report, section.chainage, layerName);
    report->NewLine();
    report->Add("   No.     Dist.      Elev.");
    report->Add("   ===     =====      =====");
    int& escape = sectionWizardState().escape;
    // Escape ends the rows, but the closing blank line still follows and keeps the next listing
    // apart. Points are numbered from 1 in the report although the array starts at 0.
    for (int i = 0; i < section.count; ++i) {
        if (Escaped(escape))
            break;
        report->Add(PointText("  ", i + 1, section.points[i]).c_str());
    }
    report->NewLine();
}

void ListSectionCompact(const XSECTION& section, const char* layerName) {
    COutputWnd* report = roadState().output;
    if (report == nullptr || section.count <= 0)
        return;
    StationLine(*report, section.chainage, layerName);
    CompactPoints(*report, section, sectionWizardState().escape);
    report->NewLine();
}

void ListPointsCompact(const XSECTION& section, int& escape) {
    COutputWnd* report = roadState().output;
    if (report == nullptr || section.count <= 0)
        return;
    CompactPoints(*report, section, escape);
}

// One empty section is accepted and leaves its column blank; the listing is skipped when both are
// empty. The station shown is the first section's, so that chainage must be set even when it has
// no points.
void ListSectionPair(const XSECTION& first, const XSECTION& second, const char* firstName, const char* secondName) {
    COutputWnd* report = roadState().output;
    if (report == nullptr || (first.count <= 0 && second.count <= 0))
        return;
    char line[200];
    std::snprintf(line, sizeof line, "  Station :- %-10.3lf", first.chainage);
    report->Add(line);
    std::snprintf(line, sizeof line, "   %-30s %s", firstName != nullptr ? firstName : "",
                  secondName != nullptr ? secondName : "");
    report->Add(line);
    report->NewLine();
    report->Add("   No.     Dist.      Elev.       No.     Dist.      Elev.");
    report->Add("   ===     =====      =====       ===     =====      =====");
    int& escape = sectionWizardState().escape;
    // With 5 and 3 points there are five rows, the last two filled on the left only.
    const int rows = std::max<int>(first.count, second.count);
    for (int i = 0; i < rows; ++i) {
        const std::string left = i < first.count ? PointText("  ", i + 1, first.points[i]) : " ";
        const std::string right =
            i < second.count ? PointText("     ", i + 1, second.points[i]) : " ";
        // "%28s%s"
        std::string row(left.size() < 28 ? 28 - left.size() : 0, ' ');
        row += left;
        row += right;
        report->Add(row.c_str());
        if (Escaped(escape))
            break;
    }
    report->NewLine();
}

void PreviewSectionPair(XSECTION& first, int firstPen, XSECTION& second, int secondPen) {
    // Left, right, top level, bottom level; empty when nothing widens them.
    double left = 1e300, right = -1e300, top = -1e300, bottom = 1e300;
    for (const XSECTION* section : {&first, &second}) {
        // An empty section is kept out of the limits, so the view is fitted to the other one
        // alone.
        if (section->count <= 0)
            continue;
        _bsRECT limits{};
        dbfSectLimits(limits, *section);
        // The third field is the highest level, the fourth the lowest.
        left = std::min(left, limits.left);
        right = std::max(right, limits.right);
        top = std::max(top, limits.bottom);
        bottom = std::min(bottom, limits.top);
    }
    // With no points at all, bottom is still 1e300 and top -1e300, and the window is closed. A
    // level section has bottom equal to top; the small tolerance keeps rounding from making it
    // look empty.
    if (bottom - (std::fabs(bottom) * 1e-12 + 1e-12) > top) {
        dbfCloseRoadWindow();
        return;
    }
    // Levels from 100 to 140 give a margin of 10. From 100 to 108 a quarter would be 2, so 5 is
    // used, which also gives a flat section some height.
    const double margin = std::max((top - bottom) / 4.0, 5.0);
    // The fields follow the order used for the limits above: left, right, highest level, lowest
    // level.
    _bsRECT view{left - margin, right + margin, top + margin, bottom - margin};
    // Fitted without clearing: the drawing clears the view first itself.
    dbfRoadInitPicture(&view, 0, "Ratio", 0, SW_HIDE);
    DrawSectionPair(first, firstPen, second, secondPen);
}

// Draws into whatever view is current, without fitting it, so a redraw keeps the user's view. The
// limits are read back to run a line at offset 0 over the full height of the view.
void DrawSectionPair(XSECTION& first, int firstPen, XSECTION& second, int secondPen) {
    dbfRoadClearView();
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    dbfRoadSetDrawMode(kSectionDrawNormal);
    dbfRoadPlotLine(1, 0, 0.0, view.bottom, 0.0, view.top, 0);
    if (firstPen != 0)
        dbfRoadPlotSection(firstPen, first, 0.0, 1, 0);
    // Drawn after the first section, so it lies on top where the two coincide.
    if (secondPen != 0)
        dbfRoadPlotSection(secondPen, second, 0.0, 1, 0);
    char text[64];
    std::snprintf(text, sizeof text, "Chainage : %.3lf", first.chainage);
    dbfRoadDisplayStatus(text);
    // The active line is counted from 0 in the code and shown from 1.
    std::snprintf(text, sizeof text, "Active: %d", sectionActiveLine() + 1);
    dbfRoadDisplayActiveSide(text);
}

void PreviewWorkSections() {
    const SectionWizardState& s = sectionWizardState();
    PreviewSectionPair(processSection(), s.processPen, resultSection(), s.resultPen);
}

void DrawWorkSections() {
    const SectionWizardState& s = sectionWizardState();
    DrawSectionPair(processSection(), s.processPen, resultSection(), s.resultPen);
}

// Storing switched off is tested before the question, so the user is not asked about a section
// that would not be written. Declining is kept apart from failing, since WalkRange stops on a
// failure alone.
SectionStoreResult StoreWorkSection(double chainage, XSECTION& section, const char* layerName) {
    const SectionWizardState& s = sectionWizardState();
    if (s.storeToLayer == 0)
        return kSectionNotStored;
    if (s.verifySave != 0) {
        char text[160];
        std::snprintf(text, sizeof text, "Chg %.3lf - OK to store section to %s", chainage,
                      layerName != nullptr ? layerName : "");
        if (MessageBox(nullptr, text, "Verify", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return kSectionNotStored;
    }
    return dbfStoreSect(chainage, s.storeLayer, &section) != 0 ? kSectionStored : kSectionStoreFailed;
}

void TellStoreFailure(double chainage, const char* layerName) {
    char text[160];
    std::snprintf(text, sizeof text, "Section at chainage %.3lf could not be stored to %s", chainage,
                  layerName != nullptr ? layerName : "");
    // The line is written before the box opens, because the box holds up the run until it is
    // answered.
    if (COutputWnd* report = roadState().output)
        report->Add(("  " + std::string(text)).c_str());
    MessageBox(nullptr, (std::string(text) + "\nThe remaining chainages are not processed").c_str(), "Error",
               MB_OK | MB_ICONERROR);
}

// In point-code mode both indexes are overwritten through the references, even when the check then
// fails. Positions 2 and 5 become indexes 1 and 4; a position of 0 becomes -1 and is refused.
// Equal indexes fit, meaning a single point.
int CheckCodeRange(int& first, int& last, const XSECTION& section) {
    const SectionWizardState& s = sectionWizardState();
    if (s.byPointCodes != 0) {
        first = dbfRelativePtno(s.leftCode, section) - 1;
        last = dbfRelativePtno(s.rightCode, section) - 1;
    }
    if (last >= first && first >= 0 && last >= 0)
        return kSectionRangeFits;
    return RangeError(section.chainage);
}

// The section need only overlap the limits, not fill them. With limits 2 to 6, a section from -5
// to 5 fits and one from 7 to 12 does not. The first and last points are taken as the extremes, so
// offsets must run from left to right.
int CheckOffsetRange(const XSECTION& section) {
    const SectionWizardState& s = sectionWizardState();
    // An empty section has nothing inside any limits.
    bool fits = s.rightOffset - s.leftOffset > sectionTol(s.rightOffset) && section.count > 0;
    if (fits)
        fits = !sectionAbove(section.points[0].offset, s.rightOffset) &&
               !sectionBelow(section.points[section.count - 1].offset, s.leftOffset);
    return fits ? kSectionRangeFits : RangeError(section.chainage);
}

// An index outside the section changes nothing. For an offset of 3.0 and a value of 0.5, adding as
// a constant gives 3.5; otherwise the offset becomes 0.5.
void ChangePointValue(double value, int index, XSECTION& section) {
    if (index < 0 || index >= section.count)
        return;
    const SectionWizardState& s = sectionWizardState();
    double& target = s.toElevation != 0 ? section.points[index].elevation : section.points[index].offset;
    target = s.addAsConstant != 0 ? target + value : value;
}

void CopySection(XSECTION& destination, const XSECTION& source) {
    destination.count = source.count;
    destination.capacity = source.capacity;
    destination.chainage = source.chainage;
    // Bounds the copying to the array: a negative count copies no points and a large one stops at
    // the capacity. Destination points beyond the count keep their old contents.
    const int count = std::clamp<int>(source.count, 0, kSectionCapacity);
    for (int i = 0; i < count; ++i)
        destination.points[i] = source.points[i];
}
