// The control points completed: what no row set at a point is taken from
// the points either side, so that every point holds every value.

#include <cmath>
#include <iterator>
#include <vector>

#include "edges/edge_control.h"

namespace {

using Points = std::vector<EdgeElement*>;
using DoubleField = double EdgePointData::*;
using IntField = int EdgePointData::*;

// Fills the gaps in the control points so that later steps can read a value at each one.
// CompleteControlList gathers pointers to the list's elements, notes for the crossfalls and widths
// where the next given value lies, and then walks forward once. Crossfalls and widths are
// interpolated between the points either side, while kerbs and template numbers are carried on
// from the point before. Results go straight into the list's own elements, where they can no
// longer be told from values that a row set.
constexpr DoubleField kSingleWidths[] = {&EdgePointData::leftWidth, &EdgePointData::rightWidth};
constexpr DoubleField kDualWidths[] = {&EdgePointData::leftClPivot,  &EdgePointData::rightClPivot,
                                       &EdgePointData::leftPivotSbp, &EdgePointData::rightPivotSbp,
                                       &EdgePointData::leftPivotMbp, &EdgePointData::rightPivotMbp};
constexpr IntField kSingleKerbs[] = {&EdgePointData::leftKerbMinus, &EdgePointData::leftKerbPlus,
                                     &EdgePointData::rightKerbMinus, &EdgePointData::rightKerbPlus};
constexpr IntField kDualKerbs[] = {
    &EdgePointData::leftShoulderKerbMinus,  &EdgePointData::leftShoulderKerbPlus,
    &EdgePointData::leftMedianKerbMinus,    &EdgePointData::leftMedianKerbPlus,
    &EdgePointData::rightShoulderKerbMinus, &EdgePointData::rightShoulderKerbPlus,
    &EdgePointData::rightMedianKerbMinus,   &EdgePointData::rightMedianKerbPlus};

// A width is held when set and not the blank mark of an empty field.
bool Held(double value) {
    return EdgePointData::IsSet(value) && !EdgeIsBlank(value);
}

// For each point the next one after it that holds the field as read, -1
// for none: the points after the one being filled are not filled yet.
std::vector<int> NextHolding(const Points& points, DoubleField field) {
    // Worked from the back: if points 0 and 3 of four hold the field, the result is 3, 3, 3, -1. A
    // point's entry is set before the point itself is tested, so it names a later point and not
    // itself.
    std::vector<int> next(points.size(), -1);
    for (int i = static_cast<int>(points.size()) - 1, found = -1; i >= 0; --i) {
        next[i] = found;
        if (Held(points[i]->*field))
            found = i;
    }
    return next;
}

// Equal falls of opposite sign, such as -2 and 2. Two zero crossfalls are not a crown; they count
// as one way.
bool Crown(const EdgePointData& p) {
    return EdgeEqual(std::fabs(p.leftCrossfall), std::fabs(p.rightCrossfall)) &&
           !EdgeEqual(p.leftCrossfall, p.rightCrossfall);
}

bool OneWay(const EdgePointData& p) {
    return EdgeEqual(p.leftCrossfall, p.rightCrossfall);
}

// One side's crossfall; the transition flag it took.
int FillCrossfall(const Points& points, int i, const std::vector<int>& next, DoubleField side, int trh) {
    EdgeElement& point = *points[i];
    if (EdgePointData::IsSet(point.*side))
        return 0;
    // The point before has already been filled by the forward walk, so it serves as the start even
    // when no row set it.
    const EdgeElement* p = i > 0 ? points[i - 1] : nullptr;
    const EdgeElement* n = next[i] >= 0 ? points[next[i]] : nullptr;
    // With a neighbour on one side only, its crossfall is held level; with none the crossfall is
    // 0.
    if (!p || !n) {
        point.*side = p ? p->*side : n ? n->*side : 0.0;
        return 0;
    }
    // The flag is 1 going from one way to crown and -1 going from crown to one way, and stays 0
    // when this side's fall changes sign between the points.
    int t = 0;
    if (EdgeSignTol(p->*side) == EdgeSignTol(n->*side)) {
        if (OneWay(*p) && Crown(*n))
            t = 1;
        else if (Crown(*p) && OneWay(*n))
            t = -1;
    }
    point.*side = CEdgeControl::InterpolateCrossfall(point.chainage, p->chainage, p->*side, n->chainage, n->*side, t, trh);
    return t;
}

void FillWidth(const Points& points, int i, const std::vector<int>& next, DoubleField field) {
    EdgeElement& point = *points[i];
    if (Held(point.*field))
        return;
    const EdgeElement* p = i > 0 ? points[i - 1] : nullptr;
    const EdgeElement* n = next[i] >= 0 ? points[next[i]] : nullptr;
    // Straight-line share: 3.5 at 100 and 6.5 at 400 give 4.5 at 200; the point at 300 then starts
    // from 4.5 and gets 5.5, still on the same line. The 1e-21 avoids dividing by zero when both
    // neighbours have one chainage, and the earlier value results.
    if (p && n)
        point.*field = p->*field + (n->*field - p->*field) * (point.chainage - p->chainage) /
                                       (n->chainage - p->chainage + 1e-21);
    else
        point.*field = p ? p->*field : n ? n->*field : 0.0;
}

// Whole-number codes cannot be interpolated. An unset first point gets 0 and does not look ahead
// for a later value, as widths do.
void CarryInt(const Points& points, int i, IntField field) {
    EdgeElement& point = *points[i];
    if (!EdgePointData::IsSet(point.*field))
        point.*field = i > 0 ? points[i - 1]->*field : 0;
}

}  // namespace

void CEdgeControl::CompleteControlList() {
    if (!m_pControlList)
        return;
    Points points;
    points.reserve(static_cast<std::size_t>(m_pControlList->Count()));
    for (UI_ELEMENT* e = m_pControlList->First(); e; e = e->Next())
        points.push_back(static_cast<EdgeElement*>(e));
    if (points.empty())
        return;

    // The first point decides the layout for the whole list, and with it which widths and kerbs
    // are filled.
    const bool dual = points.front()->Dual();
    std::vector<DoubleField> widths;
    if (dual)
        widths.assign(std::begin(kDualWidths), std::end(kDualWidths));
    else
        widths.assign(std::begin(kSingleWidths), std::end(kSingleWidths));
    // These tables must be made before the loop, since filled values would otherwise be taken for
    // given ones.
    const auto nextLeft = NextHolding(points, &EdgePointData::leftCrossfall);
    const auto nextRight = NextHolding(points, &EdgePointData::rightCrossfall);
    std::vector<std::vector<int>> nextWidth;
    for (DoubleField w : widths)
        nextWidth.push_back(NextHolding(points, w));

    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        EdgeElement& point = *points[i];
        // Both crossfalls come before the half rounding, which needs their transition flags.
        const int tLeft = FillCrossfall(points, i, nextLeft, &EdgePointData::leftCrossfall, m_trhMethod);
        const int tRight = FillCrossfall(points, i, nextRight, &EdgePointData::rightCrossfall, m_trhMethod);
        // Carried from the point before, but set to 0 at the first point and where either side was
        // filled as a transition.
        if (!EdgePointData::IsSet(point.halfRounding))
            point.halfRounding = (i == 0 || tLeft || tRight) ? 0.0 : points[i - 1]->halfRounding;
        for (std::size_t w = 0; w < widths.size(); ++w)
            FillWidth(points, i, nextWidth[w], widths[w]);
        if (dual)
            for (IntField k : kDualKerbs)
                CarryInt(points, i, k);
        else
            for (IntField k : kSingleKerbs)
                CarryInt(points, i, k);
        CarryInt(points, i, &EdgePointData::templateIndex);
    }
}
