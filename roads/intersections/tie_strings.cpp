// The strings of one join read from both roads and cut at their crossing:
// the main road's tie string into a part either way from the crossing, and
// each side road shoulder into the part running away from it.

#include <cstdio>

#include "core/messages.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/strings_file.h"
#include "intersections/road_pair_files.h"
#include "intersections/str_intersection_sheet.h"
#include "intersections/string_lists.h"
#include "strings/shoulder_steps.h"

namespace {

bool ReadShoulder(const char* name, UI_LIST& list, FILE* file, const char* missing) {
    if (intersectionReadString(name, list, file) != 0)
        return true;
    ErrorMessage(missing);
    return false;
}

// The crossing is sought along the tie string's segments and from the
// shoulder's end segment: a string without them has no crossing to give.
bool CanCross(const UI_LIST& tie, const char* tieName, const UI_LIST& left, const UI_LIST& right) {
    char text[128];
    if (intersectionFirst(tie) == nullptr) {
        std::snprintf(text, sizeof text, "The Main Road's %s has no vertices", tieName);
        ErrorMessage(text);
        return false;
    }
    for (const auto& [list, name] :
         {std::pair{&left, kLeftShoulderName}, std::pair{&right, kRightShoulderName}}) {
        const CVertexEle* first = intersectionFirst(*list);
        if (first == nullptr || first->Next(false) == nullptr) {
            std::snprintf(text, sizeof text, "The Intersecting Road's %s has fewer than two vertices", name);
            ErrorMessage(text);
            return false;
        }
    }
    return true;
}

}  // namespace

void CStrIntersectRightPage::PrepareTieStrings(int sideFlag) {
    const CStrIntersectionDlg* sheet = currentStringIntersectionSheet();
    if (sheet == nullptr)
        return;
    const int direction = sheet->Direction();
    const char* tieName = sideFlag != 0 ? kLeftShoulderName : kRightShoulderName;
    {
        const auto main = intersectionOpenStrings(sheet->MainStringsFile());
        if (main == nullptr)
            return;
        m_tieHeader = intersectionReadString(tieName, *m_lists.tieString, main->File());
        m_mainLeft.Destroy();
        m_mainRight.Destroy();
        if (!ReadShoulder(kLeftShoulderName, m_mainLeft, main->File(), "The Main Road has no Left Edge") ||
            !ReadShoulder(kRightShoulderName, m_mainRight, main->File(),
                          "The Intersecting Road has no Right Edge"))
            return;
    }
    const auto side = intersectionOpenStrings(sheet->SideStringsFile());
    if (side == nullptr)
        return;
    UI_LIST left(dbfStringCompareFunc);
    UI_LIST right(dbfStringCompareFunc);
    if (!ReadShoulder(kLeftShoulderName, left, side->File(), "The Intersecting Road has no Left Edge") ||
        !ReadShoulder(kRightShoulderName, right, side->File(), "The Intersecting Road has no Right Edge"))
        return;
    UI_LIST& tie = sideFlag != 0 ? m_mainLeft : m_mainRight;
    if (!CanCross(tie, tieName, left, right))
        return;
    SplitAtCrossing(*m_lists.leftMain, *m_lists.leftSide, tie, direction < 1 ? right : left, direction,
                    sideFlag, 0);
    SplitAtCrossing(*m_lists.rightMain, *m_lists.rightSide, tie, direction < 1 ? left : right, direction,
                    sideFlag, 1);
}
