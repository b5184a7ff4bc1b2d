#include "string_horizontal_edit.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "bank_directions.h"
#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "database/points/site_display.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/message_box.h"
#include "question_dlg.h"
#include "string_dialog_runners.h"
#include "string_arc_geometry.h"
#include "string_chainage_child.h"
#include "string_horizontal_curve.h"
#include "string_range.h"
#include "string_range_select.h"
#include "string_vertex_move.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "strings_hook.h"
#include "terrain_state.h"

namespace {

constexpr double kQuarter = std::numbers::pi / 2;
constexpr const char* kTaperPrompt = "Indicate new position for the end vertex.";
constexpr const char* kConfirm =
    "The string and it's children will now get updated as shown.\nDo you want to continue?";

struct Taper {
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

PNT_2D_record Along(const PNT_2D_record& from, double bearing, double distance) {
    return {from.x + distance * std::cos(bearing), from.y + distance * std::sin(bearing)};
}

double Round3(double value) {
    return std::round(value * 1000) / 1000;
}

void Line(CCadWindow& cad, const PNT_2D_record& a, const PNT_2D_record& b) {
    const StringEditState& s = stringsEditState();
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, s.pen, static_cast<short>(s.lineType), static_cast<float>(s.width),
                      nullptr);
}

bool IsOffsetString(const char* name, FILE* file, STR_HEADER& parent, std::uint32_t& parentPosition) {
    parentPosition = dbfGetParentHeader(name, &parent, file);
    return parentPosition != 0 && std::strncmp(name, "CHG_", 4) != 0;
}

// The end offset a cursor position gives.
double OffsetAt(double east, double north) {
    const StringEditState& s = stringsEditState();
    PNT_2D_record point{north, east};
    const double dx = s.direction.x - s.reference.x, dy = s.direction.y - s.reference.y;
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
    stringsCloseFamilyFile();
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(stringsTaperHook);
}

// The edit state and the point list from the range in the open file.
bool FillRange(const StringRange& range, UI_LIST& vertices, FILE* file, double& parentChainage,
               double& skew) {
    StringEditState& s = stringsEditState();
    std::snprintf(s.path, sizeof s.path, "%.259s", range.path);
    std::snprintf(s.name, sizeof s.name, "%s", range.name);
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    points.RemoveAll();
    CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
    const CVertexEle* last = nullptr;
    for (const CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        points.Add({v->m_x, v->m_y});
        last = v;
        if (walk.AtEnd())
            break;
    }
    if (last == nullptr || !walk.AtEnd())
        return false;
    const CVertexEle* beyond = range.forward ? last->Next(false) : last->Previous();
    if (beyond == nullptr && range.ring)
        beyond = static_cast<const CVertexEle*>(range.forward ? vertices.First() : vertices.Last());
    if (beyond != nullptr && beyond->m_active == 0)
        beyond = range.forward ? beyond->Next(false) : beyond->Previous();
    s.previous = points[0];
    s.start = {last->m_x, last->m_y};
    s.end = beyond != nullptr && beyond != last ? PNT_2D_record{beyond->m_x, beyond->m_y} : s.start;
    s.picked = range.first;
    s.forward = range.forward ? 1 : 0;
    s.right = 1;
    if (beyond != nullptr && beyond->m_offset != 0)
        s.right = beyond->m_offset > 0 ? 1 : 0;
    points.Add(s.end);
    parentChainage = last->m_vertexRef;
    skew = last->m_angle;
    (void)file;
    return true;
}

bool Exists(const char* path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void SlopeChange(const StringRange& range, UI_LIST& vertices, std::uint32_t position, FILE* file) {
    if (terrainStringVarSlopeDialog() == 0)
        return;
    stringsSetRangeSlopes(range.first, range.second, &vertices, range.forward);
    dbfAddStringData(position, &vertices, 0, file);
    stringsRefreshBanks(file, range.name);
    STR_HEADER parent{};
    if (dbfGetParentHeader(range.name, &parent, file) != 0) {
        parent.master = 1;
        dbfAddStringHeader(&parent, file, range.path);
    }
    stringsCloseFamilyFile();
    dbfStringsClose();
    Refresh();
}

}  // namespace

void stringsTaperPreview(double offset, bool draw, bool store) {
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    const INT_PTR n = points.GetSize();
    if (n < 3)
        return;
    const StringEditState& s = stringsEditState();
    CCadWindow* cad = draw ? terrainState().cad : nullptr;
    if (cad != nullptr)
        cad->gsSetDrawMode(10);
    double total = 0;
    for (INT_PTR i = 1; i <= n - 2; ++i)
        total += Distance(points[i - 1], points[i]);
    double running = 0;
    PNT_2D_record before = points[0];
    std::vector<PNT_2D_record> moved;
    for (INT_PTR i = 1; i <= n - 2; ++i) {
        const PNT_2D_record& p = points[i];
        const double d1 = Distance(p, points[i - 1]), d2 = Distance(p, points[i + 1]);
        double a = stringsBearing(p, points[i - 1]), c = stringsBearing(p, points[i + 1]);
        running += d1;
        if (d1 == 0)
            a = c + std::numbers::pi;
        if (d2 == 0)
            c = a + std::numbers::pi;
        if (total == 0)
            break;
        const double t = std::fabs(running / total * offset);
        double direction = 0;
        if (d2 == 0)
            direction = s.forward ? a - kQuarter : a + kQuarter;
        else if (stringsIsOpposite(stringsNormalDirection(a), stringsNormalDirection(c)))
            direction = (s.right != 0) == (s.forward != 0) ? c + kQuarter : c - kQuarter;
        else
            direction = stringsBisector(p, c, a, s.forward ? s.right != 0 : s.right == 0);
        if (offset < 0)
            direction += std::numbers::pi;
        PNT_2D_record to = Along(p, stringsNormalDirection(direction), t);
        to = {Round3(to.x), Round3(to.y)};
        if (cad != nullptr) {
            Line(*cad, before, to);
            Line(*cad, p, to);
        }
        before = to;
        moved.push_back(to);
    }
    if (cad != nullptr) {
        Line(*cad, before, points[n - 1]);
        cad->gsSetDrawMode(13);
    }
    if (store)
        for (std::size_t i = 0; i < moved.size(); ++i)
            points[static_cast<INT_PTR>(i) + 1] = moved[i];
}

void stringsTaperApply(double offset) {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr && cad->GetFunctionActive())
        cad->gsEndFunc();
    const StringRange& range = TaperState().range;
    FILE* file = Exists(range.path) ? stringsOpenFamilyFile(range.path) : nullptr;
    if (file == nullptr) {
        MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error",
                   MB_OK | MB_ICONWARNING);
        return;
    }
    stringsTaperPreview(offset, false, true);
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    STR_HEADER header{}, parent{};
    UI_LIST vertices(dbfStringCompareFunc), parentVertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    std::uint32_t parentPosition = 0;
    const bool read = position != 0 && dbfGetStringData(position, &vertices, 0, 0, file);
    const INT_PTR moved = points.GetSize() - 1;  // the end point only gives a direction
    if (read && IsOffsetString(range.name, file, parent, parentPosition)) {
        dbfGetStringData(parentPosition, &parentVertices, 0, 0, file);
        parent.master = 1;
        dbfAddStringHeader(&parent, file, range.path);
        CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
        INT_PTR i = 0;
        for (CVertexEle* v = walk.Current(); v != nullptr && i < moved; v = walk.Next(), ++i) {
            CVertexEle* at =
                v->m_vertexRef != kNoVertexRef ? stringsActiveVertexAt(parentVertices, v->m_vertexRef) : nullptr;
            // The family stretches an offset at a mitred corner: the
            // vertex is laid where the preview showed it.
            const PNT_2D_record unit = at != nullptr ? stringsUnitOffset(*at, v->m_code) : PNT_2D_record{};
            const double stretch = std::hypot(unit.x, unit.y);
            if (stretch > 1e-12) {
                const double d = Round3(Distance({at->m_x, at->m_y}, points[i]) / stretch);
                v->m_offset = static_cast<float>(v->m_offset < 0 ? -d : d);
            }
            if (walk.AtEnd())
                break;
        }
        dbfAddStringData(position, &vertices, 0, file);
        // The toeline below is banked again from the new offsets.
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, range.name);
    } else if (read) {
        header.master = 1;
        dbfAddStringHeader(&header, file, range.path);
        CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
        INT_PTR i = 0;
        for (CVertexEle* v = walk.Current(); v != nullptr && i < moved; v = walk.Next(), ++i) {
            v->m_x = points[i].x;
            v->m_y = points[i].y;
            v->m_offset = 0;
            v->m_heightChange = 0;
            v->m_grade = 0;
            if (walk.AtEnd())
                break;
        }
        dbfAddStringData(position, &vertices, 0, file);
        if (parentPosition == 0 && std::strncmp(header.child1, "CHG_", 4) == 0) {
            // The moved range and, where there is one, the segment on to the vertex beyond.
            CArray<PNT_2D_record>& relay = terrainPlanPoints();
            const StringEditState& s = stringsEditState();
            if (s.end.x == s.start.x && s.end.y == s.start.y)
                relay.RemoveAt(relay.GetUpperBound());
            stringsRelayAlongPoints(file, header.child1, &vertices);
        }
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, range.name);
    }
    stringsCloseFamilyFile();
    vertices.Destroy();
    parentVertices.Destroy();
    terrainPlanPoints().RemoveAll();
    dbfStringsClose();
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
    taper = Taper{};
    StringRange& range = taper.range;
    const int operation = mode == kHorizontalTaper   ? kRangeHorizontalTaper
                          : mode == kHorizontalGrade ? kRangeHorizontalGrade
                          : mode == kHorizontalCurve ? kRangeHorizontalCurve
                                                     : kRangeHorizontalSlope;
    if (stringsSelectRange(operation, range, mode == kHorizontalSlope ? 1 : 2) == 0)
        return;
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
    if (position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) &&
        FillRange(range, vertices, file, parentChainage, skew)) {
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
    vertices.Destroy();
    stringsCloseFamilyFile();
    dbfStringsClose();
}
