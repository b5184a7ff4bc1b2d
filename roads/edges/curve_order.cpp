/*
 * Finds curves on a road's element list by order or by number. FirstCurve and LastCurve set the
 * bounds, and CurveAfter and CurveBefore stop at them, so the walks in CurveNumbered stay between
 * them. No position is stored: each step looks its bound up again from the list.
 */
#include "edges/curve_order.h"

#include <cstdlib>

#include "core/ui_list.h"
#include "horizontal/road_elements.h"

HorElement* FirstCurve(const UI_LIST& elements) {
    HorElement* curve = HorElement::NextCurve(static_cast<const HorElement*>(elements.First()));
    return curve != nullptr && curve != elements.Last() ? curve : nullptr;
}

HorElement* LastCurve(const UI_LIST& elements) {
    HorElement* curve = HorElement::PreviousCurve(static_cast<const HorElement*>(elements.Last()));
    return curve != nullptr && curve != elements.First() ? curve : nullptr;
}

HorElement* CurveAfter(const UI_LIST& elements, const HorElement* curve) {
    return curve == nullptr || curve == LastCurve(elements) ? nullptr : HorElement::NextCurve(curve);
}

HorElement* CurveBefore(const UI_LIST& elements, const HorElement* curve) {
    return curve == nullptr || curve == FirstCurve(elements) ? nullptr : HorElement::PreviousCurve(curve);
}

HorElement* CurveNumbered(const UI_LIST& elements, int number) {
    HorElement* last = LastCurve(elements);
    if (last == nullptr)
        return nullptr;
    // Number 3 starts at index 5; zero or a negative number starts at index 1.
    const int index = 2 * number - 1 <= 1 ? 1 : 2 * number - 1;
    auto* at = static_cast<HorElement*>(elements.Get(index));
    HorElement* curve = at == nullptr || at->type == 'c' ? at : HorElement::NextCurve(at);
    // Beyond the last curve (the list's last element among it) the walk
    // starts from the last curve.
    if (curve == nullptr || elements.Index(curve) > elements.Index(last))
        curve = last;
    // The two walks rely on numbers rising along the list. With curves 4 and 7 and number 5, a
    // start on 7 goes down to 4, then up again to 7.
    while (curve->number > number)
        if (HorElement* before = CurveBefore(elements, curve))
            curve = before;
        else
            break;
    while (curve->number < number)
        if (HorElement* after = CurveAfter(elements, curve))
            curve = after;
        else
            break;
    // In that case 4 is 1 away and 7 is 2 away, so 4 is taken; between 4 and 6 the strict
    // comparison keeps 6.
    if (curve->number > number)
        if (HorElement* before = CurveBefore(elements, curve);
            before != nullptr && std::abs(number - before->number) < std::abs(curve->number - number))
            curve = before;
    return curve;
}
