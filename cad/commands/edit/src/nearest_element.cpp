#include "cad/edit/nearest_element.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/cad_distances.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/store/block_expand.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kNone = 9.9e100;
constexpr double kDegrees = 57.29577951308232;
constexpr double kClosedArc = 10.0;  // an arc whose ends lie this close is a whole circle
constexpr int kFinishNone = 0, kFinishText = 2, kFinishDims = 3;
constexpr int kHatchModeOff = 0, kHatchModeObjects = 1, kHatchModePolylines = 2;

struct NearestWalk {
    tPatternWalk walk;
    double x = 0, y = 0;
    int filter = 0;
    int finishing = 1;
    bool workingOnly = false;
    bool outsideCurrentObject = false;
    int hatchMode = kHatchModeOff;
    int insertDepth = 0;
    // Set while the objects of an insert are searched: the insert stands for its pick.
    std::uint8_t* insertObject = nullptr;
    std::uint8_t* insertElement = nullptr;
    double insertBest = kNone;
    tElementPicks* picks = nullptr;
};

double At(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

double Direction(double cx, double cy, double px, double py) {
    double a = std::atan2(py - cy, px - cx) * kDegrees;
    return a < 0 ? a + 360 : a;
}

double ArcDistance(double px, double py, double sx, double sy, double cx, double cy, double ex, double ey,
                   bool reverse) {
    const double radius = cadDistance(sx, sy, cx, cy);
    bool within = cadManhattanDistance(sx, sy, ex, ey) < kClosedArc;
    if (!within) {
        if (reverse) {
            std::swap(sx, ex);
            std::swap(sy, ey);
        }
        const double start = Direction(cx, cy, sx, sy);
        double end = Direction(cx, cy, ex, ey);
        double p = Direction(cx, cy, px, py);
        if (end < start)
            end += 360;
        if (p < start)
            p += 360;
        within = p < end;
    }
    if (within)
        return std::fabs(radius - cadDistance(px, py, cx, cy));
    return std::min(cadManhattanDistance(px, py, sx, sy), cadManhattanDistance(px, py, ex, ey));
}

bool TypeWanted(int filter, int type, const std::uint8_t* e) {
    switch (filter) {
        case 0:
            return true;
        case 13:
            return type == kRecLine || type == kRecArc || type == kRecPolyline;
        case 19:
            return type == kRecLinearDim || type == kRecAngularDim || type == kRecRadialDim;
        case 97:
            return cadRecordMark(e) == 1;
        default:
            return type == filter;
    }
}

std::int32_t TextLines(const std::uint8_t* e) {
    const std::int32_t length = cadRecordLength(e);
    const std::size_t n = cadTextFieldLength(e, TextLayout::kText, length - TextLayout::kText);
    if (n == 0)
        return 0;
    std::int32_t lines = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = static_cast<char>(e[TextLayout::kText + i]);
        if (c == '\n')
            ++lines;
        else if (c == '\\' && i + 1 < n &&
                 (e[TextLayout::kText + i + 1] == 'N' || e[TextLayout::kText + i + 1] == 'n'))
            ++lines, ++i;
    }
    return lines;
}

double TextDistance(const std::uint8_t* e, double px, double py) {
    using L = TextLayout;
    const std::int32_t lines = TextLines(e);
    const double height = cadGet<float>(e, L::kHeight);
    const double lineFeed = cadGet<float>(e, 105);
    const double angle = cadGet<std::int16_t>(e, L::kAngle) / 10.0 / kDegrees;
    const double step = height * lineFeed * 10000 * 1.1;
    double best = kNone;
    for (std::int32_t i = 0; i < lines; ++i) {
        const double sx = lines >= 2 ? step * i * std::sin(angle) : 0;
        const double sy = lines >= 2 ? -step * i * std::cos(angle) : 0;
        double d = cadPointSegmentDistance(px, py, At(e, L::kP1X) + sx, At(e, L::kP1Y) + sy,
                                           At(e, L::kP2X) + sx, At(e, L::kP2Y) + sy);
        if (d < 0.3 * height * 10000)
            d = 0;
        best = std::min(best, d);
    }
    return best;
}

double PolylineDistance(const std::uint8_t* e, double px, double py) {
    using L = PolylineLayout;
    const std::int32_t count = cadGet<std::int16_t>(e, L::kCount);
    const std::int32_t length = cadRecordLength(e);
    double best = kNone;
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int32_t v = L::kVertices + i * L::kVertexSize;
        if (v + 2 * L::kVertexSize > length)
            break;
        best =
            std::min(best, cadPointSegmentDistance(px, py, At(e, v), At(e, v + 8), At(e, v + L::kVertexSize),
                                                   At(e, v + L::kVertexSize + 8)));
    }
    return best;
}

double BitmapDistance(const std::uint8_t* e, double px, double py) {
    using L = BitmapLayout;
    const double x = At(e, L::kX), y = At(e, L::kY);
    const double rotation = At(e, L::kRotation) / kDegrees;
    std::vector<std::pair<double, double>> outline;
    const std::int32_t clip = cadGet<std::int16_t>(e, L::kClipCount);
    if (clip > 0) {
        for (std::int32_t i = 0; i < clip; ++i) {
            const std::int32_t v = L::kClipVertices + i * L::kVertexSize;
            if (v + 16 > cadRecordLength(e))
                break;
            outline.emplace_back(At(e, v), At(e, v + 8));
        }
    } else {
        const double w = cadGet<std::uint16_t>(e, L::kPixelsX) * At(e, L::kPixelSizeX);
        const double h = cadGet<std::uint16_t>(e, L::kPixelsY) * At(e, L::kPixelSizeY);
        outline = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}};
    }
    if (std::fabs(rotation) > 1e-12) {
        for (auto& [vx, vy] : outline) {
            const double dx = vx - x, dy = vy - y;
            vx = x + dx * std::cos(rotation) - dy * std::sin(rotation);
            vy = y + dx * std::sin(rotation) + dy * std::cos(rotation);
        }
    }
    double best = kNone;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& a = outline[i];
        const auto& b = outline[(i + 1) % outline.size()];
        best = std::min(best, cadPointSegmentDistance(px, py, a.first, a.second, b.first, b.second));
    }
    return best;
}

void Remember(tElementPick& pick, tVirtualDrawing& vd, std::uint8_t* object, std::uint8_t* element, double d,
              const std::uint8_t* record) {
    pick.found = true;
    pick.distance = d;
    pick.inCurrentObject = vd.IsCurrentObject(object);
    pick.drawing = vd.GetCurrentDrawing();
    const std::uint8_t* base = pick.inCurrentObject ? vd.CurrentObject() : vd.DrawingStart();
    pick.objectOffset = object - base;
    pick.elementOffset = element - base;
    if (record != nullptr)
        pick.copy.assign(record, record + cadRecordLength(record));
    else
        pick.copy.clear();
}

bool SameElement(const tElementPick& a, const tElementPick& b) {
    return a.found && b.found && a.drawing == b.drawing && a.inCurrentObject == b.inCurrentObject &&
           a.elementOffset == b.elementOffset;
}

// The update rule: a nearer element becomes the first pick and the old first the second.
void Offer(NearestWalk& w, std::uint8_t* object, std::uint8_t* element, double d,
           const std::uint8_t* record) {
    tElementPicks& p = *w.picks;
    tVirtualDrawing& vd = *w.walk.drawing;
    if (d < p.first.distance) {
        const bool hadFirst = p.first.found;
        if (hadFirst)
            p.second = p.first;
        Remember(p.first, vd, object, element, d, record);
        if (!hadFirst)
            p.second = p.first;
    } else if (d < p.second.distance || SameElement(p.first, p.second)) {
        // A second pick that is only the first again gives way to any other element,
        // so two elements at one distance (overlapping lines) are both offered.
        Remember(p.second, vd, object, element, d, record);
    }
}

double ElementDistance(NearestWalk& w, std::uint8_t* e);

// The objects of an expanded insert: only their best distance counts.
void InsertObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<NearestWalk*>(walk);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        const double d = ElementDistance(w, e);
        w.insertBest = std::min(w.insertBest, d);
        return true;
    });
}

double ElementDistance(NearestWalk& w, std::uint8_t* e) {
    const int type = cadRecordType(e);
    const int filter = w.insertDepth > 0 && w.filter == 97 ? 0 : w.filter;
    if (type == kRecExtrusion || (type != kRecBlockInsert && !TypeWanted(filter, type, e)))
        return kNone;
    const double px = w.x, py = w.y;
    const bool bit7 = tRecordFlags(e).IsUsed();
    const bool noDims = w.finishing == kFinishNone || w.finishing == kFinishText;
    switch (type) {
        case kRecLine:
            return bit7 ? kNone
                        : cadPointSegmentDistance(px, py, At(e, LineLayout::kX1), At(e, LineLayout::kY1),
                                                  At(e, LineLayout::kX2), At(e, LineLayout::kY2));
        case kRecArc: {
            using L = ArcLayout;
            return bit7 ? kNone
                        : ArcDistance(px, py, At(e, L::kStartX), At(e, L::kStartY), At(e, L::kCentreX),
                                      At(e, L::kCentreY), At(e, L::kEndX), At(e, L::kEndY),
                                      cadGet<std::int16_t>(e, L::kCw) != 0);
        }
        case kRecText:
            return w.finishing == kFinishNone || w.finishing == kFinishDims ? kNone : TextDistance(e, px, py);
        case kRecLinearDim:
            return noDims ? kNone
                          : cadManhattanDistance(px, py, At(e, LinearDimLayout::kX3),
                                                 At(e, LinearDimLayout::kY3));
        case kRecAngularDim: {
            using L = AngularDimLayout;
            if (noDims)
                return kNone;
            const double arc = ArcDistance(px, py, At(e, L::kLeg1X), At(e, L::kLeg1Y), At(e, L::kCentreX),
                                           At(e, L::kCentreY), At(e, L::kLeg2X), At(e, L::kLeg2Y), false);
            return std::min(arc, cadManhattanDistance(px, py, At(e, L::kTextX), At(e, L::kTextY)));
        }
        case kRecRadialDim:
            return noDims ? kNone
                          : cadPointSegmentDistance(px, py, At(e, 12), At(e, 20), At(e, 44), At(e, 52));
        case kRecArrow:
            return noDims ? kNone
                          : cadPointSegmentDistance(px, py, At(e, ArrowLayout::kX1), At(e, ArrowLayout::kY1),
                                                    At(e, ArrowLayout::kX2), At(e, ArrowLayout::kY2));
        case kRecDataItem: {
            const int kind = cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F;
            if ((kind != 0 && kind != 2) || (kind == 2 && w.insertDepth > 0))
                return kNone;
            return cadManhattanDistance(px, py, At(e, DataItemLayout::kX), At(e, DataItemLayout::kY));
        }
        case kRecPolyline:
            return bit7 ? kNone : PolylineDistance(e, px, py);
        case kRecNewBitmap:
            return BitmapDistance(e, px, py);
        case kRecBlockInsert: {
            if (w.insertDepth > kMaxBlockNesting)
                return kNone;
            const double saved = w.insertBest;
            w.insertBest = kNone;
            ++w.insertDepth;
            const tPatternWalk outer = w.walk;
            cadExpandBlockInsert(*w.walk.document, e, InsertObjectStep, &w.walk);
            w.walk = outer;
            --w.insertDepth;
            const double found = w.insertBest;
            w.insertBest = std::min(saved, found);
            return found;
        }
        default:
            return kNone;
    }
}

bool IsHatchedPolyline(const std::uint8_t* e) {
    return cadRecordType(e) == kRecPolyline && cadGet<std::int32_t>(e, PolylineLayout::kHatch) != 0;
}

// Hatch mode takes hatched objects and, with polylines, the hatched
// polylines of any object; other objects are passed over.
bool HatchModeSkips(const NearestWalk& w, std::uint8_t* object, const std::uint8_t* e) {
    if (w.hatchMode == kHatchModeOff || tPatternHeader(object).GetHatch() != 0)
        return false;
    return w.hatchMode != kHatchModePolylines || !IsHatchedPolyline(e);
}

void NearestObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<NearestWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    engine.CheckPatternLayer(object);
    if (!h.Flags().IsVisible() || (w.hatchMode == kHatchModeOff && h.GetHatch() != 0) ||
        cadObjectIsEmpty(object) || (w.workingOnly && h.GetMark() == 0) ||
        (w.outsideCurrentObject && engine.GetVirtualDrawing().IsCurrentObject(object))) {
        return;
    }
    if (w.hatchMode != kHatchModeOff && h.GetObjectType() == kObjFileblock)
        return;
    if (h.GetObjectType() == kObjFileblock) {
        Offer(w, object, h.End(),
              cadManhattanDistance(w.x, w.y, h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY)),
              nullptr);
        return;
    }
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (HatchModeSkips(w, object, e))
            return true;
        const double d = ElementDistance(w, e);
        if (d < kNone)
            Offer(w, object, e, d, e);
        return true;
    });
}

double Nearest(tDrawingDocument& engine, double x, double y, int filter, int hatchMode, bool outside,
               tElementPicks& picks);

}  // namespace

double cadNearestElement(tDrawingDocument& engine, double x, double y, int filter, tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, false, picks);
}

double cadNearestElementOutsideCurrentObject(tDrawingDocument& engine, double x, double y, int filter,
                                             tElementPicks& picks) {
    return Nearest(engine, x, y, filter, kHatchModeOff, true, picks);
}

double cadNearestHatchElement(tDrawingDocument& engine, double x, double y, bool polylines,
                              tElementPicks& picks) {
    return Nearest(engine, x, y, kRecLineOrArc, polylines ? kHatchModePolylines : kHatchModeObjects, false,
                   picks);
}

namespace {

double Nearest(tDrawingDocument& engine, double x, double y, int filter, int hatchMode, bool outside,
               tElementPicks& picks) {
    picks = tElementPicks{};
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.foundElement = nullptr;
    vd.foundObject = nullptr;
    const double width = engine.GetViewPort().GetViewWidth();
    NearestWalk w;
    w.x = x;
    w.y = y;
    w.filter = filter;
    w.hatchMode = hatchMode;
    w.outsideCurrentObject = outside;
    w.picks = &picks;
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    w.finishing = cadGet<std::int16_t>(view, 14);
    w.workingOnly = cadGet<std::int16_t>(view, ViewSettingsLayout::kWorkingOnly) != 0;
    w.walk.useRectangle = 1;
    w.walk.rectangle[0] = x - 0.1 * width;
    w.walk.rectangle[1] = y - 0.1 * width;
    w.walk.rectangle[2] = x + 0.1 * width;
    w.walk.rectangle[3] = y + 0.1 * width;
    w.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(NearestObjectStep, &w.walk);
    if (!picks.first.found)
        return kNothingFound;
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    if (!cadLoadPick(engine, picks.first, object, element))
        return kNothingFound;
    vd.foundDrawing = picks.first.drawing;
    vd.foundObject = object;
    vd.foundElement = element;
    return picks.first.distance;
}

}  // namespace

tElementPick cadPickOf(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element) {
    tElementPick pick;
    Remember(pick, engine.GetVirtualDrawing(), object, element, 0, nullptr);
    return pick;
}

bool cadLoadPick(tDrawingDocument& engine, const tElementPick& pick, std::uint8_t*& object,
                 std::uint8_t*& element) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    object = element = nullptr;
    if (!pick.found)
        return false;
    std::uint8_t* base = vd.CurrentObject();
    if (!pick.inCurrentObject) {
        if (pick.drawing != vd.GetCurrentDrawing() && vd.SelectDrawing(pick.drawing) != 0)
            return false;
        base = vd.DrawingStart();
    }
    object = base + pick.objectOffset;
    element = base + pick.elementOffset;
    return true;
}
