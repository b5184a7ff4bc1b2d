#include "string_vertical_range.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ui_list.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_chainage_child.h"
#include "string_range.h"
#include "string_range_select.h"
#include "strings_family_file.h"

namespace {

bool IsChainageName(const char* name) {
    return std::strncmp(name, "CHG_", 4) == 0;
}

double PlanDistance(const CVertexEle& a, const CVertexEle& b) {
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
}

// The parent's vertex the vertex hangs from (exact chainage), null when
// there is no parent or no such vertex.
const CVertexEle* ParentVertexOf(UI_LIST* parent, const CVertexEle& vertex) {
    if (parent == nullptr || parent->Count() == 0)
        return nullptr;
    int found = 0;
    const int at = dbfBinarySearch(parent, vertex.m_vertexRef, found);
    if (found == 0)
        return nullptr;
    return static_cast<const CVertexEle*>(parent->Get(at));
}

// The vertex takes the height; its height change is measured again from
// the parent vertex it hangs from, so that the next recalculation keeps it.
void SetHeight(CVertexEle& vertex, double z, UI_LIST* parent) {
    vertex.m_z = z;
    vertex.m_heightChange = 0;
    vertex.m_grade = 0;
    if (const CVertexEle* p = ParentVertexOf(parent, vertex))
        vertex.m_heightChange = static_cast<float>(z - p->m_z);
}

struct OpenString {
    FILE* file = nullptr;
    STR_HEADER header{};
    std::uint32_t position = 0;
    UI_LIST vertices{dbfStringCompareFunc};
    bool hasParent = false;
    UI_LIST parent{dbfStringCompareFunc};
    ~OpenString() {
        vertices.Destroy();
        parent.Destroy();
    }
};

int Reshape(VerticalRangeMode mode, const StringRange& range, OpenString& s, const VerticalRangeQuestions& ask) {
    s.file = stringsOpenFamilyString(range.path, range.name, s.header, s.position, s.vertices);
    if (s.file == nullptr)
        return 0;
    char firstChild[kStringNameSize] = "";
    std::snprintf(firstChild, sizeof firstChild, "%.*s", static_cast<int>(sizeof s.header.child1),
                  s.header.child1);
    STR_HEADER parentHeader{};
    const std::uint32_t parentPosition = dbfGetParentHeader(range.name, &parentHeader, s.file);
    s.hasParent = parentPosition != 0;
    if (s.hasParent)
        dbfGetStringData(parentPosition, &s.parent, 0, 0, s.file);
    UI_LIST* parent = s.hasParent ? &s.parent : nullptr;

    // The range runs forward from i1 to i2; the first pick is i2 when it ran back.
    const bool reversed = !range.forward;
    const int i1 = reversed ? range.second : range.first;
    const int i2 = reversed ? range.first : range.second;
    const int picked = reversed ? i2 : i1, other = reversed ? i1 : i2;
    const double h = stringsRangeLength(s.vertices, i1, i2);
    if (h <= 1e-12)
        return 0;
    auto* a = static_cast<CVertexEle*>(s.vertices.Get(i1));
    auto* b = static_cast<CVertexEle*>(s.vertices.Get(i2));
    const auto* p = static_cast<const CVertexEle*>(s.vertices.Get(picked));
    const auto* o = static_cast<const CVertexEle*>(s.vertices.Get(other));
    if (a == nullptr || b == nullptr)
        return 0;
    double zA = a->m_z, zB = b->m_z;
    double g = 0;
    if (mode == VerticalRangeMode::Grade) {
        // The grade runs from the first pick, as it is applied: an end
        // elevation entered for it is where the other vertex ends.
        if (!ask.grade(h, p->m_z, o->m_z, g))
            return 0;
        if (reversed)
            zA = zB + g / 100 * h;
        else
            zB = zA + g / 100 * h;
    }
    if (!ask.proceed(mode, g, *p, *o))
        return 0;
    if (mode == VerticalRangeMode::Grade && reversed)
        SetHeight(*a, zA, parent);
    // Over the active vertices, past the list's end on a ring, one turn at most.
    CStringRangeWalk walk(s.vertices, i1, i2, true, true);
    double d = 0;
    for (CVertexEle* cur = walk.Current(); cur != nullptr && cur != b;) {
        CVertexEle* next = walk.Next();
        if (next == nullptr)
            break;
        d += PlanDistance(*cur, *next);
        SetHeight(*next, next == b ? zB : dbfInterpolateEle(zA, zB, h, d), parent);
        cur = next;
    }
    if (!s.hasParent && IsChainageName(firstChild))
        stringsCopyHeightsToChild(s.file, firstChild, &s.vertices, picked, other, !reversed);
    dbfAddStringData(s.position, &s.vertices, 0, s.file);
    if (firstChild[0] != '\0')
        stringsRefreshBanks(s.file, range.name);
    STR_HEADER marked{};
    std::uint32_t at = 0;
    if (s.hasParent && !IsChainageName(firstChild))
        at = dbfGetParentHeader(range.name, &marked, s.file);
    else
        at = dbfGetStringHeader(range.name, &marked, s.file);
    if (at != 0) {
        marked.master = 1;
        dbfAddStringHeader(&marked, s.file, range.path);
    }
    return 1;
}

}  // namespace

int stringsReshapeVerticalRange(VerticalRangeMode mode, const StringRange& range,
                                const VerticalRangeQuestions& ask) {
    int changed = 0;
    {
        OpenString s;
        changed = Reshape(mode, range, s, ask);
    }
    stringsCloseFamilyFile();
    return changed;
}
