/*
 * Runs a range edit from the pick to the write: the range is selected, the string's vertices are
 * read from the family file, and the mode then decides between curve, slopes, taper and grade.
 * Taper and grade both come down to one end offset, previewed from the plan point array and
 * written by stringsTaperApply. The graphical taper finishes after stringsHorizontalEdit has
 * returned, so the range, the last offset and the hook flags stay in one static state that the
 * hook's callbacks share. The family file is closed before the user is asked to confirm or the
 * hook takes over.
 */
#include "string_horizontal_edit_command.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/points/site_display.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "question_dlg.h"
#include "string_dialog_runners.h"
#include "string_horizontal_curve.h"
#include "string_range_select.h"
#include "string_vertex_move.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "strings_hook.h"
#include "terrain_state.h"

namespace {

constexpr const char* kTaperPrompt = "Indicate new position for the end vertex.";
constexpr const char* kConfirm =
    "The string and it's children will now get updated as shown.\nDo you want to continue?";

struct Taper {
    // Filled by the selection in stringsHorizontalEdit and read again by stringsTaperApply, which
    // may run much later from the hook.
    StringRange range;
    double offset = 0;  // the last one previewed
    StringsHookState hook;
};

Taper& TaperState() {
    static Taper taper;
    return taper;
}

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The points hold north in x and east in y, while the window takes across first, hence the swapped
// order.
void Line(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    const StringEditState& s = stringsEditState();
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, s.pen, static_cast<short>(s.lineType), static_cast<float>(s.width),
                      nullptr);
}

// The end offset a cursor position gives.
double OffsetAt(double east, double north) {
    // The distance from the reference point, signed by which side of it the cursor lies on along
    // the reference-to-direction line. With the reference at (0, 0), direction (10, 0) and no base
    // offset, north 3, east 4 gives along 30 and offset 5; north -3, east 4 gives -5. With
    // offsetLine set, a cursor behind is pulled onto the reference, so d is 0. A base offset of 2
    // turns a distance of 5 into 3.
    const StringEditState& s = stringsEditState();
    PNT_2D_record point{north, east};
    const double dx = s.direction.x - s.reference.x, dy = s.direction.y - s.reference.y;
    // The dot product is not divided by the line's length, so only its sign can be used.
    const double along = (point.x - s.reference.x) * dx + (point.y - s.reference.y) * dy;
    const bool behind = along < 0;
    if (s.offsetLine && behind)
        point = s.reference;
    const double d = Distance(s.reference, point);
    if (s.baseOffset != 0)
        return d - s.baseOffset;
    return behind ? -d : d;
}

void DrawTaper(CCadWindow&) {
    stringsTaperPreview(TaperState().offset, true, false);
}

void MoveTaper(double x, double y) {
    TaperState().offset = OffsetAt(x, y);
}

void ApplyTaper(CCadWindow& cad, double x, double y) {
    Taper& taper = TaperState();
    // The band on the screen stands at the last previewed offset, not at the clicked one, so it is
    // drawn over with the stored offset before the click's own offset is worked out.
    if (taper.hook.bandDrawn && !taper.hook.suspended) {
        cad.gsSetDrawMode(10);
        DrawTaper(cad);
        cad.gsSetDrawMode(13);
    }
    taper.hook.bandDrawn = false;
    stringsTaperApply(OffsetAt(x, y));
}

const StringsHookCommand kTaperCommand{kTaperPrompt, DrawTaper, MoveTaper, ApplyTaper};

// The range's segments on the screen taken away (or given back).
void DrawRange(int mode) {
    CCadWindow* cad = terrainState().cad;
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    if (cad == nullptr)
        return;
    cad->gsSetDrawMode(mode);
    // Starting at 1 leaves an array of no points or one point undrawn. The last segment runs to
    // the vertex beyond the range, because that segment moves with the taper too.
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        Line(*cad, points[i - 1], points[i]);
    cad->gsSetDrawMode(13);
}

void Refresh() {
    if (CCadWindow* cad = terrainState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}

void InstallTaperHook() {
    // The file must not stay open while the hook waits for the user; the write at the end works
    // from the stored range and opens the file itself.
    stringsCloseFamilyFile();
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(stringsTaperHook);
}

void SlopeChange(const StringRange& range, UI_LIST& vertices, std::uint32_t position, FILE* file) {
    // A 0 from the dialog leaves the string as it was; the caller then closes the file.
    if (terrainStringVarSlopeDialog() == 0)
        return;
    stringsSlopeChangeWrite(range, vertices, position, file);
    Refresh();
}

}  // namespace

void stringsTaperPreview(double offset, bool draw, bool store) {
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    const INT_PTR n = points.GetSize();
    if (n < 3)
        return;
    std::vector<PNT_2D_record> moved;
    stringsTaperPoints(offset, moved);
    if (CCadWindow* cad = draw ? terrainState().cad : nullptr) {
        cad->gsSetDrawMode(10);
        PNT_2D_record before = points[0];
        // moved[i] belongs to points[i + 1], as the first point stays put. With 4 points, moved
        // holds 2: the lines go from point 0 to moved 0, on to moved 1 and then to point 3, with a
        // tie from points 1 and 2 to their new places.
        for (std::size_t i = 0; i < moved.size(); ++i) {
            Line(*cad, before, moved[i]);
            Line(*cad, points[static_cast<INT_PTR>(i) + 1], moved[i]);
            before = moved[i];
        }
        Line(*cad, before, points[n - 1]);
        cad->gsSetDrawMode(13);
    }
    // Storing comes after drawing, since the ties need the old positions.
    if (store)
        for (std::size_t i = 0; i < moved.size(); ++i)
            points[static_cast<INT_PTR>(i) + 1] = moved[i];
}

// Reached both from the hook and from the typed value or grade. An active window function is ended
// before writing, so the hook no longer takes input while the string changes.
void stringsTaperApply(double offset) {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr && cad->GetFunctionActive())
        cad->gsEndFunc();
    if (!stringsTaperWrite(TaperState().range, offset)) {
        MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error",
                   MB_OK | MB_ICONWARNING);
        return;
    }
    Refresh();
}

void stringsTaperHook(CCadWindow* cad, short code, double x, double y) {
    stringsHookInput(kTaperCommand, TaperState().hook, cad, code, x, y);
}

void stringsHorizontalEdit(int mode) {
    stringsClearEditState();
    stringsResetEditState();
    terrainPlanPoints().RemoveAll();
    Taper& taper = TaperState();
    // Clears the hook flags along with the range, so a band left marked as drawn by an earlier
    // command is not drawn over again. The reference below makes the selection write straight into
    // the static state.
    taper = Taper{};
    StringRange& range = taper.range;
    const int operation = mode == kHorizontalTaper   ? kRangeHorizontalTaper
                          : mode == kHorizontalGrade ? kRangeHorizontalGrade
                          : mode == kHorizontalCurve ? kRangeHorizontalCurve
                                                     : kRangeHorizontalSlope;
    if (stringsSelectRange(operation, range, mode == kHorizontalSlope ? 1 : 2) == 0)
        return;
    // The curve works from the path, name and range alone and leaves before the family file is
    // opened here.
    if (mode == kHorizontalCurve) {
        stringsHorizontalCurveRun(range.path, range.name, range.first, range.second, range.forward,
                                  range.ring);
        return;
    }
    FILE* file = stringsOpenFamilyFile(range.path);
    if (file == nullptr)
        return;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    double parentChainage = 0, skew = 0;
    // The order matters: the data needs a header position, and the range can only be filled from
    // vertices already read. Any failure drops to the clean-up at the end.
    if (position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) &&
        stringsFillHorizontalRange(range, vertices, parentChainage, skew)) {
        if (mode == kHorizontalSlope) {
            SlopeChange(range, vertices, position, file);
        } else if (DrawRange(1002), stringsPrepareOffsetLine(parentChainage, skew, stringsEditState().right, file)) {
            CCadWindow* cad = terrainState().cad;
            if (mode == kHorizontalTaper) {
                const int graphical =
                    MessageBox(terrainMainWindow(), "Indicate taper graphically, else by value?",
                               "Taper method", MB_YESNO | MB_ICONQUESTION);
                double value = 0;
                if (graphical == IDYES) {
                    InstallTaperHook();
                } else if (cad != nullptr &&
                           terrainAskQuestion("Taper String", "Taper offset", &value) != 0) {
                    stringsTaperPreview(value, true, false);
                    stringsCloseFamilyFile();
                    // Refusing the typed value is not the end of the command: the preview is wiped
                    // by a redraw and the cursor taper starts instead. The grade branch below only
                    // redraws.
                    if (cad->gsReply(kConfirm) == 1) {
                        stringsTaperApply(value);
                    } else {
                        Refresh();
                        InstallTaperHook();
                    }
                }
            } else if (cad != nullptr) {
                double grade = 10;
                if (terrainAskQuestion("Grade String", "Longitudinal grade (%)", &grade) != 0) {
                    const CArray<PNT_2D_record>& points = terrainPlanPoints();
                    // The last array point is the vertex beyond the range, so the range's second
                    // vertex is one before it: index 3 of 5 points. A grade of 10 over a plan
                    // distance of 50 gives an offset of 5; the sign of the grade is dropped.
                    const double offset =
                        std::fabs(grade) * Distance(points[0], points[points.GetUpperBound() - 1]) / 100;
                    stringsTaperPreview(offset, true, false);
                    stringsCloseFamilyFile();
                    if (cad->gsReply(kConfirm) == 1)
                        stringsTaperApply(offset);
                    else
                        Refresh();
                }
            }
        }
    }
    // Every route past the file opening ends here, including those that have closed the family
    // file already, so that close has to put up with being called twice. An installed hook
    // outlives this clean-up because it uses none of the vertices read here.
    vertices.Destroy();
    stringsCloseFamilyFile();
    dbfStringsClose();
}
