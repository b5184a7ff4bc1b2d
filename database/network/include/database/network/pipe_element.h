#pragma once
// One point of a long section (a node, ground point, interval point or
// crossing) with the data of the link that leaves it, as the long-section
// gatherers fill it and the link tables complete it. Units are metres, sizes
// millimetres. Kept in UI_LISTs, which delete their elements; a crossing
// point owns the crossing it carries.

#include <cstdint>
#include <memory>

#include "core/ui_list.h"
#include "database/network/cross_element.h"

// What a pipe point's copies take over: everything but its plan position.
struct PipeEleValues {
    char name[28] = "0";
    double chainage = 0;
    // 0 ground point, 1 node, 2 further manhole of a road pipe design,
    // 3 interval point, 4 crossing point.
    std::int32_t kind = 0;
    double groundLevel[3] = {0, 0, 0};  // of up to three surfaces, 0 none
    double datum = 0;
    char node[65] = "";
    char nextNode[65] = "";
    char overNode[26] = "";
    char bedding[28] = "";
    double coverLevel = 0;
    char linkType[65] = "";
    char sizeText[26] = "";  // the SIZE report column's text
    char linkName[256] = "";
    // "Pipe", "Box", "Portal", "Custom" or "Open Drain", from the link types.
    char shape[16] = "";
    double size2 = 0;
    double size1 = 0;
    // From the link types: a pipe's internal and overall diameter; a box's,
    // portal's or custom section's nominal and overall height.
    double insideHeight = 0;
    double overallHeight = 0;
    double length = 0;
    double slope = 0;
    double startInvert = 0;
    double endInvert = 0;
    double flowDepth = 0;
    double flow = 0;
    double linkValue1 = 0;
    double loss = 0;
    double capacity = 0;
    double velocity = 0;
    double fullVelocity = 0;
    double grade = 0;
    double endGrade = 0;  // 0 when not given
    double slopeLength = 0;
    double depth = 0;         // highest ground level less the pipe level
    double manholeWidth = 0;  // mm
    double direction = 0;     // radians
    double linkValue2 = 0;
    double linkValue3 = 0;
    std::int32_t runStart = 0;    // 1 on the first point of a run
    std::int32_t bottomFlag = 0;  // 1: the manhole bottom is neither Invert nor Soffit
};

class PipeEle : public UI_ELEMENT, public PipeEleValues {
public:
    PipeEle() = default;
    // A copy is on no list and has no plan position of its own yet; it
    // carries a crossing of its own.
    PipeEle(const PipeEle& other)
        : UI_ELEMENT(),
          PipeEleValues(other),
          crossing(other.crossing ? std::make_unique<CrossEle>(*other.crossing) : nullptr) {}
    // Takes the values but keeps the target's position, crossing and list
    // links.
    PipeEle& operator=(const PipeEle& other) {
        PipeEleValues::operator=(other);
        return *this;
    }

    double x = 0;
    double y = 0;
    std::unique_ptr<CrossEle> crossing;  // of a crossing point, else null
};
