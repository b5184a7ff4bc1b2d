/*
 * Fills, copies and compares the small records that the road lists and sheets hold. Each
 * EdgeElement setter writes the chainage and its own group of fields, leaving the others as they
 * were, so one element can be built up by several calls for the same chainage. Only the layer
 * rename talks to the user.
 */
#include "horizontal/road_elements.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

namespace {

template <std::size_t N>
void CopyCut(char (&target)[N], const char* text) {
    // Writes at most N - 1 characters and the closing zero; null text gives an empty string.
    std::snprintf(target, N, "%s", text ? text : "");
}

}  // namespace

void RdLayerElement::Rename(int layerNumber, const char* newName, CWnd* owner) {
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, "Layer %d", layerNumber);
    const char* wanted = newName ? newName : "";
    // The default is built from the number passed in, not the one stored: a row named "Layer 3" is
    // renamed unasked only when layerNumber is 3.
    bool take = std::strcmp(name, fallback) == 0;
    if (!take && std::strcmp(wanted, name) != 0) {
        char question[600];
        std::snprintf(question, sizeof question, "OK to Rename Layer \"%s\" to \"%s\" ?", name, wanted);
        take = MessageBox(owner ? owner->GetSafeHwnd() : nullptr, question, "Rename Layer",
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    // Reached with an unchanged name or any answer but Yes; the stored number then stays as it was
    // too.
    if (!take)
        return;
    CopyCut(name, wanted);
    number = layerNumber;
}

// The search starts at the neighbour, so the given element is never its own answer. The casts need
// a list that holds nothing but HorElement entries.
HorElement* HorElement::NextCurve(const HorElement* element) {
    for (UI_ELEMENT* e = element ? element->Next() : nullptr; e; e = e->Next())
        if (static_cast<HorElement*>(e)->type == 'c')
            return static_cast<HorElement*>(e);
    return nullptr;
}

HorElement* HorElement::PreviousCurve(const HorElement* element) {
    for (UI_ELEMENT* e = element ? element->Previous() : nullptr; e; e = e->Previous())
        if (static_cast<HorElement*>(e)->type == 'c')
            return static_cast<HorElement*>(e);
    return nullptr;
}

EdgeElement::EdgeElement(bool isDual) {
    dual = isDual;
}

void EdgeElement::SetGrades(double at, double a, double b, double c) {
    chainage = at;
    leftCrossfall = a;
    rightCrossfall = b;
    halfRounding = c;
}

void EdgeElement::SetSingleWidths(double at, double a, double b) {
    chainage = at;
    leftWidth = a;
    rightWidth = b;
}

void EdgeElement::SetDualWidths(double at, double a, double b, double c, double d, double e, double f) {
    chainage = at;
    leftClPivot = a;
    leftPivotSbp = b;
    leftPivotMbp = c;
    rightClPivot = d;
    rightPivotSbp = e;
    rightPivotMbp = f;
}

// Any side other than 0 means right. The other side's kerbs are left alone, so both sides take two
// calls.
void EdgeElement::SetSingleKerbs(int side, double at, int a, int b) {
    chainage = at;
    (side ? rightKerbMinus : leftKerbMinus) = a;
    (side ? rightKerbPlus : leftKerbPlus) = b;
}

void EdgeElement::SetDualKerbs(int side, double at, int p, int q, int r, int s) {
    chainage = at;
    (side ? rightShoulderKerbMinus : leftShoulderKerbMinus) = p;
    (side ? rightShoulderKerbPlus : leftShoulderKerbPlus) = q;
    (side ? rightMedianKerbMinus : leftMedianKerbMinus) = r;
    (side ? rightMedianKerbPlus : leftMedianKerbPlus) = s;
}

void EdgeElement::SetTemplate(double at, int index) {
    chainage = at;
    templateIndex = index;
}

// The base is built afresh, so the copy takes over none of the original's list state. A new field
// must be added here by hand or copies will lose it.
LayerWorkElement::LayerWorkElement(const LayerWorkElement& other)
    : UI_ELEMENT(), netArea(other.netArea), spare(other.spare), cutArea(other.cutArea),
      fillArea(other.fillArea), fillVolume(other.fillVolume), cutVolume(other.cutVolume),
      cutWidth(other.cutWidth), fillWidth(other.fillWidth), cutSurface(other.cutSurface),
      fillSurface(other.fillSurface) {
    std::memcpy(name, other.name, sizeof name);
}

void HorElementRow::Fill(const HorElement& element) {
    number = element.number;
    type = element.type;
    chainage = element.startChainage;
    y = element.y;
    x = element.x;
    radius = element.radius;
    // 45 degrees 30 minutes becomes 45.3 in the row.
    bearing = coreRadDms(element.bearing, 0);
}

void roadZeroTriple(double triple[3]) {
    triple[0] = triple[1] = triple[2] = 0.0;
}

bool roadLineEndsDiffer(const LINE_2D_record& line) {
    // The margin follows the size of the second value. A NaN is close to nothing, so such a line
    // counts as having different ends.
    const auto close = [](double a, double b) { return std::fabs(a - b) <= coreTolerance(b); };
    return !(close(line.start.x, line.end.x) && close(line.start.y, line.end.y));
}
