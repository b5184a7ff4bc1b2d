// The design file's alignment read line by line, as the road library writes
// it: [HorizontalElements] gives each curve's radius, start and end and the
// bearing of the straight before it, [HorizontalAlignment] the PIs in the
// same order.

#include "site_road_details_read.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "core/file_functions.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/site/site_road_details.h"

namespace {

// Whole lines: the road library writes a PI's name at any length, and the
// rest of a line read in pieces would stand for the next PI.
struct LineReader {
    FILE* file;
    std::string text{};

    // False at the end of the file.
    bool Next() { return coreFileLineRead(file, text); }
    void Trim() {
        coreTrimStr(text.data());
        text.resize(std::strlen(text.c_str()));
    }
    bool StartsSection() const { return text.starts_with('['); }
    bool EndsSection() const { return text.empty() || StartsSection(); }
    bool Is(const char* letter) const {
        char field[256];
        coreGetField(text.c_str(), "", field, sizeof field, 1, ',');
        return std::strcmp(field, letter) == 0;
    }
    double Field(int field) const { return coreGetFieldDouble(text.c_str(), 0.0, field, ','); }
};

// The element of an "s" line and the "t" and "c" lines after it; null when
// the section ends before a "c" line, and the reading of elements with it.
std::unique_ptr<RoadHorEle> ReadCurve(LineReader& in, RoadHorEle& previous, double& lastBearing) {
    previous.endY = in.Field(4);
    previous.endX = in.Field(5);
    auto element = std::make_unique<RoadHorEle>();
    element->bearingIn = lastBearing = in.Field(6);
    bool transition = false;
    while (in.Next() && !in.EndsSection()) {
        if (in.Is("c")) {
            element->radius = in.Field(3);
            if (!transition) {
                element->startY = in.Field(4);
                element->startX = in.Field(5);
            }
            return element;
        }
        if (in.Is("t")) {
            element->startY = in.Field(4);
            element->startX = in.Field(5);
            transition = true;
        }
    }
    return nullptr;
}

// The last bearing read, which the road's end takes as its bearing in.
double ReadElements(LineReader& in, UI_LIST& elements) {
    dbfSeekFlag("[HorizontalElements]", in.file);
    auto* last = static_cast<RoadHorEle*>(elements.Add(new RoadHorEle));
    double lastBearing = 0;
    bool more = in.Next();
    while (more && !in.EndsSection()) {
        while (more && !in.Is("s") && !in.StartsSection())
            more = in.Next();
        if (!more || in.StartsSection())
            break;
        in.Trim();
        std::unique_ptr<RoadHorEle> curve = ReadCurve(in, *last, lastBearing);
        if (!curve)
            break;
        last = static_cast<RoadHorEle*>(elements.Add(curve.release()));
        more = in.Next();
    }
    return lastBearing;
}

// The trimmed next line; false at the end of the section.
bool NextAlignmentLine(LineReader& in) {
    if (!in.Next())
        return false;
    in.Trim();
    return !in.EndsSection();
}

void ReadNameAndPi(const LineReader& in, RoadHorEle& element) {
    coreGetField(in.text.c_str(), "", element.name, sizeof element.name, 1, ',');
    const double length = in.Field(8);
    if (std::fabs(length) > 1e-12) {
        char name[sizeof element.name];
        std::strcpy(name, element.name);
        coreSnprintf(element.name, sizeof element.name, "%s (%.1fm)", name, length);
    }
    element.piY = in.Field(5);
    element.piX = in.Field(6);
}

}  // namespace

void SiteReadRoadAlignment(FILE* file, UI_LIST& elements) {
    LineReader in{file};
    const double lastBearing = ReadElements(in, elements);

    dbfSeekFlag("[HorizontalAlignment]", file);
    for (UI_ELEMENT* at = elements.First(); at != nullptr; at = at->Next()) {
        // The elements without a line keep zero coordinates, and the section
        // holds no end line after them.
        if (!NextAlignmentLine(in))
            return;
        auto& element = *static_cast<RoadHorEle*>(at);
        ReadNameAndPi(in, element);
        element.entryTransition = in.Field(3);
        element.exitTransition = in.Field(4);
        if (at == elements.First()) {
            element.startX = element.piX;
            element.startY = element.piY;
        }
        double direction = 0;
        coreSurvJoin(element.startY, element.startX, element.piY, element.piX, element.tangent, direction);
    }
    if (!NextAlignmentLine(in))
        return;
    auto* end = new RoadHorEle;
    ReadNameAndPi(in, *end);
    end->startX = end->endX = end->piX;
    end->startY = end->endY = end->piY;
    end->bearingIn = lastBearing;
    elements.Add(end);
}
