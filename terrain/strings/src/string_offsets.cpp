/*
 * Fills a child vertex's offset record from its parent vertex and the string settings, and reads
 * the side back from such records. The sign of the offset carries the side, negative for left,
 * while the height change is kept apart from it. The plan position is only copied from the parent;
 * the offset is recorded, not applied.
 */
#include "string_offsets.h"

#include <cmath>

#include "core/messages.h"
#include "core/numeric_functions.h"
#include "database/strings/string_records.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kEps = 1e-12;

// The horizontal distance at which a grade of gradePercent makes the rise.
float runForRise(double gradePercent, double side, double rise) {
    // A level grade never makes the rise, so it gives no run instead of a division by zero. Grade
    // 25, side -1 and rise 2 give -8.
    if (std::fabs(gradePercent) <= kEps)
        return 0;
    return static_cast<float>(side * coreDoubleDivide(100.0, std::fabs(gradePercent)) * rise);
}

}  // namespace

int stringsSetChildOffsets(const CVertexEle* parent, CVertexEle* child) {
    if (parent == nullptr || child == nullptr)
        return 0;
    child->m_chainage = parent->m_chainage;
    child->m_vertexRef = parent->m_chainage;
    child->m_pointRef = 0;
    child->m_x = parent->m_x;
    child->m_y = parent->m_y;
    child->m_z = parent->m_z;
    const StringSettings& settings = terrainFamilies().strings;
    const double a = settings.firstChildValue;
    const double b = settings.secondChildValue;
    const double side = settings.side;
    switch (settings.childOperation) {
    case kChildGradeHorOffset:
        child->m_offset = static_cast<float>(side * b);
        // A is the grade and B the run: -2 percent over 5 drops 0.1, on either side.
        child->m_heightChange = std::fabs(a) <= kEps ? 0.0f : static_cast<float>(b * a / 100.0);
        break;
    case kChildGradeVerOffset:
        child->m_offset = runForRise(a, side, b);
        // B is the size of the rise and the grade's sign turns it: -50 with B 3 on the right gives
        // offset 6 and height change -3.
        child->m_heightChange = static_cast<float>(a < -kEps ? -b : b);
        break;
    case kChildGradeToSurface:
        child->m_offset = 0;
        child->m_heightChange = 0;
        child->m_grade = static_cast<float>(settings.cutSlope);
        child->m_grade2 = static_cast<float>(settings.fillSlope);
        child->m_code = 'z';
        // Returns early because the shared ending would clear the cut slope and replace the code.
        return 1;
    case kChildVerHorOffset:
        child->m_offset = static_cast<float>(side * b);
        child->m_heightChange = static_cast<float>(a);
        break;
    case kChildHorOffsetElevation:
        child->m_offset = static_cast<float>(side * a);
        // B is an elevation, so 105 over a parent at 100 becomes 5.
        child->m_heightChange = static_cast<float>(b - parent->m_z);
        break;
    case kChildGradeElevation:
        // The elevation B is kept whatever the grade's sign: the grade only
        // sets how far out the child lies.
        child->m_heightChange = static_cast<float>(b - parent->m_z);
        // The absolute height keeps a lower child on the chosen side: grade 50 to elevation 97
        // from 100 gives height change -3 and offset 6 on the right.
        child->m_offset = runForRise(a, side, std::fabs(child->m_heightChange));
        break;
    default:
        // The chainage and position have already been copied by now, so a 0 from here leaves the
        // child partly filled.
        ErrorMessage("Error - undefined offset calculation type", terrainMainWindow());
        return 0;
    }
    child->m_grade = 0;
    child->m_code = 's';
    return 1;
}

int stringsOffsetSide(UI_LIST* vertices) {
    for (auto* v = vertices ? static_cast<CVertexEle*>(vertices->First()) : nullptr; v; v = v->Next(true)) {
        // Zero offsets are passed over: 0, 0, -3.5 gives -1.
        if (v->m_active && std::fabs(v->m_offset) > kEps)
            return v->m_offset < -kEps ? -1 : 1;
    }
    return 0;
}
