// Perimeter measurement: the object's lines and arcs collected, chained into
// boundary order and summed (shoelace chords plus circular segments).

#include "cad/draw/perimeter_measure.h"

#include <cmath>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

// Measures the area, length, centroid and centre of an object's outline. cadMeasurePerimeter
// collects the lines and arcs into a list, tries to chain them end to end, and sums the chain if
// it took in every record, otherwise the list as collected. The chaining matters because the chord
// terms are signed by direction: an element running the wrong way would subtract instead of add.
// Sums are kept in drawing units and converted only at the end.
constexpr double kNotAvailable = 9.9e100;
constexpr double kTiny = 1e-12;
// The drawing defaults' area unit factor (double): drawing units squared per area unit.
constexpr std::int32_t kAreaUnitFactor = 252;

// Each axis is compared separately and the limit is included: with a tolerance of 0.5, (0, 0) and
// (0.5, 0.5) meet although they are about 0.71 apart.
bool Meet(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) <= cadPerimeterTolerance && std::fabs(ay - by) <= cadPerimeterTolerance;
}

// Copied field by field so that the copy does not take over the original's list links; a field
// added to PerimEl must be added here too.
PerimEl* CopyOf(const PerimEl& e) {
    auto* copy = new PerimEl;
    copy->startX = e.startX;
    copy->startY = e.startY;
    copy->endX = e.endX;
    copy->endY = e.endY;
    copy->centreX = e.centreX;
    copy->centreY = e.centreY;
    copy->free = e.free;
    copy->type = e.type;
    copy->direction = e.direction;
    return copy;
}

PerimEl* First(const UI_LIST& list) {
    return static_cast<PerimEl*>(list.First());
}
PerimEl* Next(const PerimEl* e) {
    return static_cast<PerimEl*>(e->Next());
}

}  // namespace

// Appends to the list without clearing it. recordCount covers every record not deleted, including
// types that are not collected, so the caller can tell when something was left out of the chain.
void cadCollectPerimeterElements(std::uint8_t* object, UI_LIST& list, int& recordCount) {
    recordCount = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        if (type == kRecDeleted)
            return true;
        ++recordCount;
        // The length is checked before the fields are read; a record that is too short is still
        // counted but not collected.
        if (type == kRecLine && cadRecordLength(e) >= kLineLength) {
            auto* el = new PerimEl;
            el->startX = cadGet<double>(e, LineLayout::kX1);
            el->startY = cadGet<double>(e, LineLayout::kY1);
            el->endX = cadGet<double>(e, LineLayout::kX2);
            el->endY = cadGet<double>(e, LineLayout::kY2);
            el->type = kRecLine;
            el->free = 1;
            list.Add(el);
        } else if (type == kRecArc && cadRecordLength(e) >= kArcLength) {
            auto* el = new PerimEl;
            el->startX = cadGet<double>(e, ArcLayout::kStartX);
            el->startY = cadGet<double>(e, ArcLayout::kStartY);
            el->endX = cadGet<double>(e, ArcLayout::kEndX);
            el->endY = cadGet<double>(e, ArcLayout::kEndY);
            el->centreX = cadGet<double>(e, ArcLayout::kCentreX);
            el->centreY = cadGet<double>(e, ArcLayout::kCentreY);
            el->direction = cadGet<std::int16_t>(e, ArcLayout::kCw) != 0 ? 1 : 0;
            el->type = kRecArc;
            el->free = 1;
            list.Add(el);
        }
        return true;
    });
}

// Builds one chain from the first free element and returns its length, without the closing line,
// or 0 if none is free. The source is changed too: used elements lose their free mark and turned
// ones stay turned. The target should start empty, because its first element is taken as the start
// of the chain.
int cadChainPerimeterElements(UI_LIST& source, UI_LIST& target) {
    PerimEl* start = First(source);
    while (start != nullptr && start->free == 0)
        start = Next(start);
    if (start == nullptr)
        return 0;
    const double chainStartX = start->startX, chainStartY = start->startY;
    double endX = start->endX, endY = start->endY;
    start->free = 0;
    target.Add(CopyOf(*start));
    int count = 1;
    for (;;) {
        PerimEl* found = nullptr;
        for (PerimEl* e = First(source); e != nullptr && found == nullptr; e = Next(e)) {
            if (e->free == 0)
                continue;
            // The start is tried before the end, so an element that fits both ways is not turned.
            if (Meet(e->startX, e->startY, endX, endY)) {
                found = e;
            } else if (Meet(e->endX, e->endY, endX, endY)) {
                std::swap(e->startX, e->endX);
                std::swap(e->startY, e->endY);
                // Swapping the ends alone would describe the other part of the circle, so the
                // direction is flipped with them.
                if (e->type == kRecArc)
                    e->direction = e->direction != 0 ? 0 : 1;
                found = e;
            }
        }
        if (found == nullptr)
            break;
        endX = found->endX;
        endY = found->endY;
        found->free = 0;
        target.Add(CopyOf(*found));
        ++count;
        // Stops once the outline closes, even if free elements remain; the count then stays below
        // the number of records.
        if (Meet(endX, endY, chainStartX, chainStartY))
            break;
    }
    const PerimEl* first = First(target);
    const auto* last = static_cast<const PerimEl*>(target.Last());
    // A gap wider than the tolerance is bridged by a straight line, which the returned count
    // leaves out.
    if (!Meet(first->startX, first->startY, last->endX, last->endY)) {
        auto* closing = new PerimEl;
        closing->startX = last->endX;
        closing->startY = last->endY;
        closing->endX = first->startX;
        closing->endY = first->startY;
        closing->type = kRecLine;
        target.Add(closing);
    }
    return count;
}

tPerimeterMeasures cadSumPerimeterMeasures(const UI_LIST& list, tDrawingDocument& document) {
    double chordArea = 0, length = 0, momentX = 0, momentY = 0, startSumX = 0, startSumY = 0;
    tArcSums arcs;
    int n = 0, k = 0;
    for (const PerimEl* e = First(list); e != nullptr; e = Next(e)) {
        // Signed area of the triangle formed by the origin and the chord. The rectangle (0,0),
        // (0,3), (4,3), (4,0) gives 0 + 6 + 6 + 0 = 12, and -12 when run the other way.
        double t = (e->endX * e->startY - e->startX * e->endY) / 2;
        if (e->type == kRecArc) {
            double arcLength = 0;
            cadArcSegmentMeasures(list, *e, t, arcLength, arcs);
            length += arcLength;
            ++k;
        } else {
            length += std::hypot(e->endX - e->startX, e->endY - e->startY);
        }
        chordArea += t;
        // A triangle with one corner at the origin has its centroid at a third of the sum of the
        // other two corners, here weighted by its signed area.
        momentX += t * (e->startX + e->endX) / 3;
        momentY += t * (e->startY + e->endY) / 3;
        startSumX += e->startX;
        startSumY += e->startY;
        ++n;
    }

    // The centroid in drawing units; a zero denominator leaves it not available.
    double cx = kNotAvailable, cy = kNotAvailable;
    const bool chords = std::fabs(chordArea) > kTiny;
    if (k > 0) {
        // The chord sums are made positive before the arc sums are added, so the result does not
        // depend on which way the chain runs. Without arcs the sign cancels in the division.
        const double sigma = chordArea < 0 ? -1.0 : 1.0;
        const double mx = chords ? sigma * momentX + arcs.momentX : arcs.momentX;
        const double my = chords ? sigma * momentY + arcs.momentY : arcs.momentY;
        const double a = chords ? sigma * chordArea + arcs.segmentArea : arcs.segmentArea;
        if (a != 0) {
            cx = mx / a;
            cy = my / a;
        }
    } else if (chords) {
        cx = momentX / chordArea;
        cy = momentY / chordArea;
    }

    tPerimeterMeasures m;
    const std::uint8_t* defaults = document.GetDrawingState().GetDrawingDefaults();
    const double scale = cadGet<double>(defaults, DrawingDefaultsLayout::kScale);
    const double f = scale / document.GetLayerTable().MagX(document.GetDrawLayer());
    const double q = f * f / cadGet<double>(defaults, kAreaUnitFactor);
    // With q = 1, a chord area of -12 and a segment sum of 3 give 15; a negative segment sum would
    // reduce the area.
    m.area = std::fabs(std::fabs(q * chordArea) + q * arcs.segmentArea);
    m.length = document.DrawingToWorldLength(length);
    // With two or more arcs the centroid is set only if the chord area cancels out, as for a
    // circle made of two half arcs.
    if (cx != kNotAvailable && !(chords && k >= 2)) {
        document.DrawingToWorld(cx, cy);
        m.centroidX = cx;
        m.centroidY = cy;
    }
    // Guards the division; an empty list leaves the centre as constructed.
    if (n > 0) {
        double ax = startSumX / n, ay = startSumY / n;
        document.DrawingToWorld(ax, ay);
        if (k > 0) {
            double hx = arcs.midX / k, hy = arcs.midY / k;
            document.DrawingToWorld(hx, hy);
            // Start points and arc midpoints count half each, however many there are: means of 4
            // and 6 give 5.
            ax = (ax + hx) / 2;
            ay = (ay + hy) / 2;
        }
        m.centreX = ax;
        m.centreY = ay;
    }
    return m;
}

tPerimeterMeasures cadMeasurePerimeter(tDrawingDocument& engine, std::uint8_t* object) {
    UI_LIST stored, chained;
    int recordCount = 0;
    cadCollectPerimeterElements(object, stored, recordCount);
    const int chainedCount = recordCount > 1 ? cadChainPerimeterElements(stored, chained) : 0;
    // With five records of which one is a text, the chain reaches at most four, so the stored list
    // is summed, without a closing line. A single record is not chained at all.
    return cadSumPerimeterMeasures(chainedCount >= recordCount ? chained : stored, engine);
}
