// An intersection file (".int") loaded as the Load command reads it: every
// read ends, an accepted layout holds finite numbers and names within their
// 16 characters, and what a save writes of it loads again and writes the
// same bytes. A refused file is told in a message and leaves the layout
// not valid.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "intersections/intersection_file.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

bool Finite(const PlanPoint& p) {
    return std::isfinite(p.y) && std::isfinite(p.x);
}

void CheckSound(const CRoadIntersection& ri) {
    for (const LAYOUTPOINT& p : ri.layout) {
        if (std::strlen(p.name) > 16)
            std::abort();
        for (double v : {p.y, p.x, p.height, p.widthLeft, p.widthRight, p.crossfallLeft, p.crossfallRight})
            if (!std::isfinite(v))
                std::abort();
    }
    for (const CURVELAYOUT& c : {ri.leftCurve, ri.rightCurve})
        for (double v : {c.leadInRadius, c.leadInTaper, c.leadInPiOffset, c.leadInGrade, c.leadOutRadius,
                         c.leadOutTaper, c.leadOutPiOffset, c.leadOutGrade, c.centralRadius})
            if (!std::isfinite(v))
                std::abort();
    for (const EDGEGEOMETRY* e : {&ri.leftEdge, &ri.rightEdge})
        if (!Finite(e->Beg) || !Finite(e->PI) || !Finite(e->End))
            std::abort();
}

std::string Saved(CRoadIntersection& ri) {
    // As the save does: names go without their commas.
    for (LAYOUTPOINT& p : ri.layout)
        for (char* c = p.name; *c != '\0'; ++c)
            if (*c == ',')
                *c = ' ';
    return IntersectionFileContents(ri.layout, ri.leftCurve, ri.rightCurve);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Fuzz.int", data, size);
    CRoadIntersection ri(DetachedIntersection{});
    if (ri.LoadFrom(path) != 1)
        return 0;
    CheckSound(ri);
    const std::string text = Saved(ri);
    const std::string copy = tvfuzz::PathOf("Saved.int");
    if (!WriteIntersectionFile(copy, text))
        std::abort();
    CRoadIntersection again(DetachedIntersection{});
    if (again.LoadFrom(copy) != 1 || roadModules().intersection.bellmouth != 0)
        std::abort();
    if (Saved(again) != text)
        std::abort();
    return 0;
}
