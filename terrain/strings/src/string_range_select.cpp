/*
 * Tells whether a range operation suits the kind of string, and finds the active vertex nearest a
 * point. The kind is read from the code of the vertex passed in, and a refusal comes back as text
 * for the caller to show. Neither function changes a vertex or needs the family file.
 */
#include "string_range_select.h"

#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"

namespace {

// The operation's word and whether it is refused for toeline (or else for
// offset) strings; null words are never refused.
struct Applicability {
    const char* word;
    // True refuses toeline strings, false refuses offset strings; it has no meaning when word is
    // null.
    bool refusedForToeline;
};

Applicability ApplicabilityOf(int operation) {
    switch (operation) {
        case kRangeVerticalTaper:
        case kRangeHorizontalTaper:
            return {"Tapering", true};
        case kRangeVerticalGrade:
        case kRangeHorizontalGrade:
            return {"Grading", true};
        case kRangeHorizontalCurve:
        case kRangeThreePointFit:
            return {"Curving", true};
        case kRangeHorizontalSlope:
            return {"Slope change", false};
        default:
            return {nullptr, false};
    }
}

}  // namespace

std::string stringsApplicabilityRefusal(const CVertexEle& first, int operation) {
    const Applicability applicability = ApplicabilityOf(operation);
    if (applicability.word == nullptr)
        return {};
    const bool toeline = first.m_code == 'z';
    // Equal flags mean refusal: a toeline is refused tapering (both true), an offset string a
    // slope change (both false).
    if (toeline != applicability.refusedForToeline)
        return {};
    const char* kind = toeline ? "toeline" : "offset";
    const char* other = toeline ? "offset" : "toeline";
    char message[160];
    std::snprintf(message, sizeof message,
                  "This string is marked as a %s string. %s is\na function applicable only to %s strings.",
                  kind, applicability.word, other);
    return message;
}

int stringsNearestActiveVertex(UI_LIST& vertices, double east, double north) {
    int nearest = -1, index = 0;
    double best = 0;
    // The index also advances over inactive vertices, so that it fits vertices.Get.
    for (UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next(), ++index) {
        const auto* v = static_cast<const CVertexEle*>(e);
        if (v->m_active == 0)
            continue;
        const double distance = std::hypot(v->m_y - east, v->m_x - north);
        // A later vertex must be nearer by more than the tolerance, so rounding cannot take the
        // place from an earlier one.
        if (nearest < 0 || distance < best - coreTolerance(best)) {
            nearest = index;
            best = distance;
        }
    }
    return nearest;
}
