// The median strings of a dual road: one string per point of the templates'
// median components, hung below the median edges, each point from the one
// before it.

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/road/road_templates.h"
#include "database/strings/derived_strings.h"
#include "database/strings/strings_file.h"
#include "edges/edge_control.h"
#include "shell/design_section.h"
#include "strings/road_strings.h"
#include "strings/shoulder_steps.h"
#include "strings/string_steps.h"

namespace {

// Tied to the builder's slot count, so a point number below it is also a valid index into the slot
// lists and flags.
constexpr int kMostMedians = CRoadStrings::kSlotCount;

struct TemplateLine {
    double chainage;
    std::string name;
};

// Rows stay in the order they are read. roadBuildMedianStrings steps through them forwards only,
// so it relies on rising chainages. A negative row count from the reader clears present.
std::vector<TemplateLine> TemplateLines(INI_LIST& design, bool& present) {
    std::vector<TemplateLine> lines;
    const int rows = roadReadDesignSection(&design, "SuperElevation_Template", INT_MAX, [&](int, const char* row) {
        char name[kTemplateNameLength + 1] = "";
        coreGetField(row, "", name, sizeof name, 2, ',');
        lines.push_back({coreGetFieldDouble(row, 0.0, 1, ','), name});
    });
    present = rows >= 0;
    return lines;
}

// Leaves an all-zero template when the load fails, whatever the load had filled in by then. Its
// ranges then count no points, so AppendMedians adds nothing until the next template is loaded.
void LoadMedianTemplate(CRoadStrings& builder, const std::string& name) {
    std::memset(builder.m_template.get(), 0, sizeof(TEMPLATE));
    if (!dbfRoadLoadTemplate(name, *builder.m_template))
        std::memset(builder.m_template.get(), 0, sizeof(TEMPLATE));
}

void MedianName(char* out, std::size_t size, int side, int number) {
    std::snprintf(out, size, "%s%d", side == 0 ? kLeftMedianName : kRightMedianName, number);
}

// One vertex for each point of the component, each on its own string, from
// a copy of the pivot vertex; a string that missed the pair before starts a
// new piece here.
void AppendMedians(const CVertexEle& pivot, const TEMPDET& range, const TEMPLATE& tpl, int direction,
                   CRoadStrings::SlotLists& lists, const CRoadStrings::SlotFlags& before,
                   CRoadStrings::SlotFlags& now) {
    for (int n = 0; n < range.count && n < kMostMedians; ++n) {
        const int entry = range.first + n;
        // The range comes from the template's data, so an entry outside the point table ends the
        // component here.
        if (entry < 0 || entry >= kTemplateTableSize)
            break;
        const TEMPLATE_POINT& point = tpl.points[entry];
        auto* v = new CVertexEle(pivot);
        // The direction mirrors the component: a point at horizontal 1.5 gets offset 1.5 from the
        // left pivot and -1.5 from the right one.
        v->m_offset = static_cast<float>(direction * point.horizontal);
        v->m_heightChange = static_cast<float>(point.vertical);
        v->m_grade = 0.0f;
        v->m_vertexRef = pivot.m_chainage;
        v->m_pointRef = 0;
        v->m_carried = 0.0;
        // Worked out before the vertex is added, while the count still tells whether the string
        // has begun; a string's very first vertex gets 0. With 3, 2 and 3 points at successive
        // pairs, slot 2 misses the second pair and its vertex at the third gets 1.
        v->m_gap = lists[n].Count() > 0 && !before[n] ? 1 : 0;
        v->m_sectionBreak = 0;
        v->m_active = 1;
        lists[n].Add(nullptr, v);
        now[n] = 1;
    }
}

// The side's strings under its median edge, each naming the next one as
// its child in the side's slot, then derived in turn from its parent.
void WriteMedians(CRoadStrings::SlotLists& lists, int side) {
    const char* edge = side == 0 ? kLeftMedianEdgeName : kRightMedianEdgeName;
    char name[32];
    char child[32];
    // Stopping at the first empty list loses nothing: AppendMedians fills slots from 0 upwards at
    // each pair, so no filled slot lies beyond an empty one.
    for (int n = 0; n < kMostMedians && lists[n].Count() > 0; ++n) {
        static_cast<CVertexEle*>(lists[n].Last())->m_gap = 1;
        MedianName(name, sizeof name, side, n);
        STR_HEADER header;
        dbfInitHeader(header);
        coreStrncpy(header.name, name, sizeof header.name);
        // The child is named before it is stored; the next pass of this loop stores it.
        if (n + 1 < kMostMedians && lists[n + 1].Count() > 0) {
            MedianName(child, sizeof child, side, n + 1);
            coreStrncpy(side == 0 ? header.child1 : header.child2, child, sizeof header.child1);
        }
        const std::uint32_t position = dbfAddStringHeader(&header, nullptr, "");
        if (position != 0 && dbfAddStringData(position, &lists[n], 0, nullptr))
            roadShowString(name, true);
    }
    if (lists[0].Count() == 0)
        return;
    STR_HEADER parent;
    if (dbfGetStringHeader(edge, &parent, nullptr) == 0)
        return;
    MedianName(name, sizeof name, side, 0);
    // The median edge takes its child in the slot opposite to the one the medians use among
    // themselves: child2 on the left, child1 on the right. Its other child name is written back as
    // it was read.
    coreStrncpy(side == 0 ? parent.child2 : parent.child1, name, sizeof parent.child1);
    dbfAddStringHeader(&parent, nullptr, "");
    roadShowString(edge, true);

    const char* from = edge;
    char fromName[32];
    // A second pass, since each derivation needs its parent stored and already derived: string 0
    // comes from the median edge, string 1 from string 0, and so on. A parent that cannot be found
    // ends the chain, as the strings below it have nothing to hang from.
    for (int n = 0; n < kMostMedians && lists[n].Count() > 0; ++n) {
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(from, &header, nullptr);
        MedianName(name, sizeof name, side, n);
        if (position == 0)
            break;
        dbfStringFromParent(&header, position, name);
        coreStrncpy(fromName, name, sizeof fromName);
        from = fromName;
    }
}

}  // namespace

// Walks the two stored pivot strings side by side, collects median vertices in the builder's lists
// and writes both sides at the end. Without template rows or either pivot it returns before
// touching the builder. The median edges have to be stored beforehand, or WriteMedians stores the
// medians without deriving them.
void roadBuildMedianStrings(CRoadStrings& builder, INI_LIST& design) {
    bool present = false;
    const std::vector<TemplateLine> lines = TemplateLines(design, present);
    if (!present || lines.empty())
        return;
    STR_HEADER header;
    UI_LIST left(dbfStringCompareFunc);
    UI_LIST right(dbfStringCompareFunc);
    if (roadReadString(kLeftPivotName, header, left) == 0 || roadReadString(kRightPivotName, header, right) == 0 ||
        left.Count() == 0 || right.Count() == 0)
        return;

    // Vertices left from an earlier run would be written again with the new ones, and the cleared
    // flags below would make the first new vertex look like the start of another piece.
    for (CRoadStrings::SlotLists* lists : {&builder.m_leftMedian, &builder.m_rightMedian})
        for (UI_LIST& list : *lists)
            list.Destroy();
    builder.m_leftMedianOn.fill(0);
    builder.m_rightMedianOn.fill(0);

    // The first row's template also serves vertices that lie before its chainage.
    LoadMedianTemplate(builder, lines[0].name);
    std::size_t next = 1;
    auto* l = static_cast<CVertexEle*>(left.First());
    auto* r = static_cast<CVertexEle*>(right.First());
    while (l && r) {
        // Only chainages found on both pivots give medians. With left 0, 10, 20 and right 0, 20,
        // the left vertex at 10 is passed over; the flags stay as they were, so no new piece
        // starts at 20.
        const int order = dbfCompareChainages(l->m_chainage, r->m_chainage);
        if (order < 0) {
            l = l->Next(false);
            continue;
        }
        if (order > 0) {
            r = r->Next(false);
            continue;
        }
        // The rows and the vertices both hold the chainages the user reads.
        const double x = l->m_chainage;
        std::size_t reached = next;
        // Passes every row up to and including this chainage, then loads only the last one. With
        // rows at 0, 100 and 200 and x at 250, reached goes from 1 to 3 and the row at 200 is
        // loaded.
        while (reached < lines.size() && dbfCompareChainages(x, lines[reached].chainage) >= 0)
            ++reached;
        if (reached != next) {
            LoadMedianTemplate(builder, lines[reached - 1].name);
            next = reached;
        }
        // The lower carriageway takes the lower median.
        const TEMPLATE& tpl = *builder.m_template;
        // Pivots at equal level count as left lower, so the left side then takes the lower range
        // and the right side the upper one.
        const bool leftLower = EdgeBelow(l->m_z, r->m_z) || EdgeEqual(l->m_z, r->m_z);
        const TEMPDET& leftRange = tpl.ranges[leftLower ? kLowerMedianRange : kUpperMedianRange];
        const TEMPDET& rightRange = tpl.ranges[leftLower ? kUpperMedianRange : kLowerMedianRange];
        CRoadStrings::SlotFlags leftNow{};
        CRoadStrings::SlotFlags rightNow{};
        AppendMedians(*l, leftRange, tpl, 1, builder.m_leftMedian, builder.m_leftMedianOn, leftNow);
        AppendMedians(*r, rightRange, tpl, -1, builder.m_rightMedian, builder.m_rightMedianOn, rightNow);
        // Replaced only after AppendMedians has read the flags of the pair before. Slots without a
        // point at this pair become 0, which makes their next vertex start a new piece.
        builder.m_leftMedianOn = leftNow;
        builder.m_rightMedianOn = rightNow;
        l = l->Next(false);
        r = r->Next(false);
    }

    WriteMedians(builder.m_leftMedian, 0);
    WriteMedians(builder.m_rightMedian, 1);
}
