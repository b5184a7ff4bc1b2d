// The shoulder and median edge strings below the pivots, from the road's
// edge data: widths and templates of the edge control's points, crossfalls
// of its development, one vertex of each edge per pivot vertex.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_templates.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "edges/edge_breaks.h"
#include "edges/edge_control.h"
#include "roads/road_app.h"
#include "runners/earthworks_runners.h"
#include "shell/module_values.h"
#include "strings/road_strings.h"
#include "strings/shoulder_steps.h"
#include "strings/string_steps.h"

namespace {

constexpr double kTol = 1e-12;
constexpr double kLeastSpan = 0.0005;
constexpr double kLeastWidth = 0.001;

double Value(double v) {
    return EdgePointData::IsSet(v) ? v : 0.0;
}

int Value(int v) {
    return EdgePointData::IsSet(v) ? v : 0;
}

std::vector<EdgePointData> ElementValues(UI_LIST* elements) {
    std::vector<EdgePointData> points;
    if (elements == nullptr)
        return points;
    points.reserve(static_cast<std::size_t>(elements->Count()));
    for (UI_ELEMENT* e = elements->First(); e; e = e->Next())
        points.push_back(static_cast<EdgeElement*>(e)->Data());
    return points;
}

// The template the walk works with: the index read last and what it gave.
struct TemplateInUse {
    int index = 0;
    bool present = false;
    bool dual = false;
};

bool LoadTemplate(CRoadStrings& builder, int number, TemplateInUse& used) {
    char name[kTemplateNameLength + 1] = "";
    dbfGetTemplName(number, name);
    std::memset(builder.m_template.get(), 0, sizeof(TEMPLATE));
    used.present = dbfRoadLoadTemplate(name, *builder.m_template) != 0;
    if (!used.present) {
        char text[96];
        std::snprintf(text, sizeof text, "Error loading template %d\nProcessing without template", number);
        ErrorMessage(text);
        std::memset(builder.m_template.get(), 0, sizeof(TEMPLATE));
    }
    used.dual = used.present && builder.m_template->type > kTemplateSingle;
    return used.present;
}

// The vertex's template taken into the builder when its index changed; a
// template of the other layout is offered for a fix in the template paths.
// false when it still does not fit after them: the side ends.
bool TakeTemplate(CRoadStrings& builder, int number, bool dualRoad, TemplateInUse& used) {
    if (number == used.index || number == 0)
        return true;
    used.index = number;
    if (!LoadTemplate(builder, number, used) || used.dual == dualRoad)
        return true;
    const char* text = edgeTemplateMismatchText(used.dual);
    RdSetPrompt(text);
    RdShowPrompt();
    if (!DisplayTemplatePathsDlg())
        return true;
    dbfInitTemplateList();
    if (LoadTemplate(builder, number, used) && used.dual != dualRoad) {
        ErrorMessage(text);
        return false;
    }
    return true;
}

CVertexEle* EdgeVertex(const CVertexEle& parent, double offset, double crossfall) {
    auto* v = new CVertexEle();
    v->m_chainage = parent.m_chainage;
    v->m_vertexRef = parent.m_chainage;
    v->m_x = parent.m_x;
    v->m_y = parent.m_y;
    v->m_z = parent.m_z;
    v->m_offset = static_cast<float>(offset);
    v->m_heightChange = 0.0f;
    v->m_grade = static_cast<float>(crossfall);
    v->m_code = 's';
    return v;
}

// Each vertex moved to its offset point across the string it derives from,
// from its neighbours' unmoved places.
void MoveToOffsets(UI_LIST& vertices) {
    std::vector<PNT_2D_record> places;
    places.reserve(static_cast<std::size_t>(vertices.Count()));
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(false))
        places.push_back(
            dbfOffsetCoord(v, v->m_chainage, v->m_offset, v->m_chainage, v->m_offset, v->m_code, v->m_angle, false));
    std::size_t i = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(false), ++i) {
        v->m_x = places[i].x;
        v->m_y = places[i].y;
    }
}

struct SideNames {
    const char* parent;
    const char* first;
    signed char firstCode;
    const char* second;
    signed char secondCode;
};

SideNames NamesOf(bool dualRoad, int side) {
    if (!dualRoad)
        return {kLeftPivotName, kLeftShoulderName, -100, kRightShoulderName, 100};
    if (side == 0)
        return {kLeftPivotName, kLeftShoulderName, -100, kLeftMedianEdgeName, -101};
    return {kRightPivotName, kRightMedianEdgeName, 101, kRightShoulderName, 100};
}

struct EdgeWalk {
    CRoadStrings& builder;
    const std::vector<EdgePointData>& points;
    std::vector<CrossfallBreak> records;
    bool dualRoad;
    int showPivots;
    TemplateInUse& used;
};

// The two edge strings of one side under its pivot, the pivot's header
// naming them; on dual roads the pivot moved to its offsets.
void BuildSideEdges(EdgeWalk& walk, int side) {
    const SideNames names = NamesOf(walk.dualRoad, side);
    STR_HEADER parent;
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t parentPosition = roadReadString(names.parent, parent, vertices);
    if (parentPosition == 0 || vertices.Count() == 0)
        return;

    std::vector<CrossfallBreak>& records = walk.records;
    const double lastChainage = dbfChgEquation(static_cast<CVertexEle*>(vertices.Last())->m_chainage);
    records.back().leftChainage = lastChainage;
    records.back().rightChainage = lastChainage;

    const std::vector<EdgePointData>& points = walk.points;
    const int count = static_cast<int>(points.size());
    const EdgeValues& ev = roadModules().edge;
    EdgeProfile profile;
    profile.points = points.data();
    profile.count = std::min(count, static_cast<int>(records.size()));
    profile.breaks = records.data();
    profile.toRunning = &dbfEquationChg;
    profile.normalLeft = -ev.straightLeft;
    profile.normalRight = ev.straightRight;
    profile.hasRangeEnd = true;
    profile.rangeEnd = points.back().chainage;

    UI_LIST first(dbfStringCompareFunc);
    UI_LIST second(dbfStringCompareFunc);
    const int recordCount = static_cast<int>(records.size());
    int s = 1, r = 1, k = 1;
    for (auto* p = static_cast<CVertexEle*>(vertices.First()); p; p = p->Next(false)) {
        const double x = dbfChgEquation(p->m_chainage);
        if (!edgeBreakBefore(records.data(), recordCount, x, 0, s) ||
            !edgeBreakBefore(records.data(), recordCount, x, 1, r))
            break;
        edgeIntervalAt(points.data(), count, x, k);
        const EdgePointData& A = points[k - 1];
        const EdgePointData& B = points[std::min(k, count - 1)];
        int number = Value(A.templateIndex);
        if (EdgeEqual(x, B.chainage) && Value(B.templateIndex) != number)
            number = Value(B.templateIndex);

        double left = 0.0, right = 0.0;
        edgeCrossfallAt(profile, x, s, r, left, right);
        if (!TakeTemplate(walk.builder, number, walk.dualRoad, walk.used))
            break;

        const double t = std::max(x - A.chainage, 0.0);
        double D = B.chainage - A.chainage;
        if (std::fabs(D) <= kTol)
            D = kLeastSpan;
        auto along = [&](double EdgePointData::*field) {
            const double a = Value(A.*field);
            return a + (Value(B.*field) - a) * t / D;
        };
        if (walk.used.present && walk.used.dual) {
            if (side == 0) {
                p->m_offset = static_cast<float>(-along(&EdgePointData::leftClPivot));
                first.Add(nullptr, EdgeVertex(*p, -along(&EdgePointData::leftPivotSbp), -left));
                second.Add(nullptr, EdgeVertex(*p, along(&EdgePointData::leftPivotMbp), left));
            } else {
                p->m_offset = static_cast<float>(along(&EdgePointData::rightClPivot));
                first.Add(nullptr, EdgeVertex(*p, -along(&EdgePointData::rightPivotMbp), -right));
                second.Add(nullptr, EdgeVertex(*p, along(&EdgePointData::rightPivotSbp), right));
            }
        } else {
            first.Add(nullptr, EdgeVertex(*p, -std::max(along(&EdgePointData::leftWidth), kLeastWidth), -left));
            second.Add(nullptr, EdgeVertex(*p, std::max(along(&EdgePointData::rightWidth), kLeastWidth), right));
        }
    }

    roadWriteFreshString(names.first, names.firstCode, first);
    roadWriteFreshString(names.second, names.secondCode, second);
    // The pivot's header as stored (its vertices here carry their new
    // offsets), its two children named.
    dbfGetStringHeader(names.parent, &parent, nullptr);
    coreStrncpy(parent.child1, names.first, sizeof parent.child1);
    coreStrncpy(parent.child2, names.second, sizeof parent.child2);
    dbfAddStringHeader(&parent, nullptr, "");
    if (walk.showPivots)
        roadShowString(names.parent, true);
    if (walk.dualRoad) {
        MoveToOffsets(vertices);
        dbfAddStringData(parentPosition, &vertices, 0, nullptr);
    }
}

// The pivot's vertices written afresh along the alignment with the levels
// of its side.
void RewritePivot(CRoadStrings& builder, const char* name, int side) {
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
    if (position == 0)
        return;
    UI_LIST vertices(dbfStringCompareFunc);
    builder.VerticesAlongElements(vertices);
    builder.ApplyLevels(vertices, side);
    dbfAddStringData(position, &vertices, 0, nullptr);
}

// Both children of the pivot derived from it, so the edges stand where
// their offsets put them.
void DeriveChildren(const char* name) {
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
    if (position == 0)
        return;
    for (const char* child : {header.child1, header.child2})
        if (child[0] != '\0')
            dbfStringFromParent(&header, position, child);
}

bool StringExists(const char* name) {
    STR_HEADER header;
    return dbfGetStringHeader(name, &header, nullptr) != 0;
}

// The median strings of an earlier run go before the median edges get
// fresh headers, which no longer lead to them.
void DropOldMedians() {
    for (const char* name : {kLeftMedianEdgeName, kRightMedianEdgeName}) {
        STR_HEADER header;
        if (dbfGetStringHeader(name, &header, nullptr) != 0)
            dbfDeleteChildren(&header, nullptr, "");
    }
}

}  // namespace

std::uint32_t roadReadString(const char* name, STR_HEADER& header, UI_LIST& vertices) {
    vertices.Destroy();
    const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
    if (position != 0)
        dbfGetStringData(position, &vertices, 0, 0, nullptr);
    return position;
}

std::uint32_t roadWriteFreshString(const char* name, signed char code, UI_LIST& vertices) {
    STR_HEADER header;
    dbfInitHeader(header);
    coreStrncpy(header.name, name, sizeof header.name);
    roadSetHeaderCode(header, code);
    const std::uint32_t position = dbfAddStringHeader(&header, nullptr, "");
    if (position == 0 || !dbfAddStringData(position, &vertices, 0, nullptr))
        return 0;
    roadShowString(name, true);
    return position;
}

void CRoadStrings::BuildShoulderStrings(INI_LIST& design, UI_LIST* elements, CrossfallBreak* records,
                                        int recordCount, int showPivots) {
    const std::vector<EdgePointData> points = ElementValues(elements);
    const int count = std::min(static_cast<int>(points.size()), recordCount);
    if (design.Count() == 0 || count <= 0 || records == nullptr)
        return;
    STR_HEADER main;
    if (dbfGetStringHeader(kMainStringName, &main, nullptr) == 0)
        return;
    const bool dualRoad = main.child1[0] != '\0' && main.child2[0] != '\0';

    if (dualRoad) {
        if (m_mainElements.Count() == 0)
            ReadMainElements(design);
        if (!StringExists(kLeftPivotName) || !StringExists(kRightPivotName)) {
            ErrorMessage("No Vertical Alignment String");
            return;
        }
        ReadVerticalList(design, 0);
        RewritePivot(*this, kLeftPivotName, 0);
        ReadVerticalList(design, 1);
        RewritePivot(*this, kRightPivotName, 1);
        DropOldMedians();
    }

    // The records are the caller's: the walk moves the last one to the
    // pivot's end on a copy.
    TemplateInUse used;
    const std::vector<EdgePointData> taken(points.begin(), points.begin() + count);
    EdgeWalk walk{*this, taken, {}, dualRoad, showPivots, used};
    for (int side = 0; side < (dualRoad ? 2 : 1); ++side) {
        walk.records.assign(records, records + count);
        BuildSideEdges(walk, side);
        DeriveChildren(side == 0 ? kLeftPivotName : kRightPivotName);
    }

    if (dualRoad)
        roadBuildMedianStrings(*this, design);

    dbfSetFeaturesHook(&RoadFeaturesHook);
    if (StringExists(kLeftToeName))
        dbfSetApplyTemHook(&RoadApplyTemplateHook);
}

int CRoadStrings::RebuildShoulders() {
    // The control made here is closed again after; the command whose work
    // asked for the rebuild (an alignment being saved) stays the current one.
    const tCloseCurrentClass previous = dbfCurrentClass();
    const char spreadType = dbfGetSpreadType();
    // An edge editor open builds them from its own control and stays open: a
    // fresh one would take its place as the current control, and closing that
    // would close the editor's road window and leave the editor's control
    // with no one to free it.
    CEdgeControl* const open =
        previous == &CEdgeControl::OnEdgeClassKill ? edgeState().current : nullptr;
    CEdgeControl* control = open != nullptr ? open : CEdgeControl::Create(0);
    int result = 0;
    if (control != nullptr) {
        EdgePointData first;
        control->GetControlPoint(first, 1);
        const int count = control->ControlCount();
        control->PrepareBreaks(count);
        char path[MAX_PATH] = "";
        dbfFileName(path, "des", 32, 0);
        if (coreFileExist(path)) {
            result = 1;
            const bool opened = dbfRoadStringsFile() == nullptr;
            if (opened)
                dbfRoadOpen();
            dbfDeleteString(kLeftShoulderName, nullptr, "");
            dbfDeleteString(kRightShoulderName, nullptr, "");
            if (INI_LIST* design = dbfGetDesFile())
                BuildShoulderStrings(*design, control->ControlList(), control->Breaks(),
                                     std::min(count, control->BreakCount()), 0);
            if (opened)
                dbfRoadClose();
        }
    }
    if (open != nullptr)
        return result;
    dbfKillCurrentClass();
    if (previous != nullptr && previous != &CEdgeControl::OnEdgeClassKill) {
        dbfSetCurrentClass(previous);
        dbfSetSpreadType(spreadType);
    }
    return result;
}
