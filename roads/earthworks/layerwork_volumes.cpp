/*
 * Walks the square sections of a range two at a time and turns each layer's areas at both ends of
 * an interval into cut and fill volumes, the two sides kept apart. RunLayerworkVolumes picks the
 * intervals and loads the template found at the near end; MeasureSide uses it at both ends and
 * adds to lists that live for one run. LayerworkArea builds a layer's outline, lets
 * PolygonAreaSigned place it against the ground, and needs LayerworkPolygon only when the ground
 * may run through it. Layers are measured in template order, since a depth sums the thicknesses
 * down to that layer.
 */
#include "earthworks/layerwork_volumes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/layerworks.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "runners/earthworks_runners.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

constexpr double kTiny = 1e-12;
// The thickness given to a layer that has none, so that its outline can still be computed.
// LayerworkArea also takes an area this small as no area.
constexpr double kLeastThickness = 1e-10;

// Relative and absolute tolerance together: at 1000 it gives about 1e-9, and at 0 it still gives
// 1e-12, where a purely relative one would vanish.
double Tol(double value) {
    return std::fabs(value) * kTiny + kTiny;
}

// The top line's placement codes: a kerb's placement is the break point it
// stands on.
int TopCode(int code) {
    switch (code) {
        case 103: return 100;
        case -103: return -100;
        case 104: return 101;
        case -104: return -101;
        default: return code;
    }
}

// Point numbers count from 1, and LayerworkOutline indexes with the number less one. Anything
// lower is raised to the first point, so the index cannot fall below zero.
int PointOf(int code, const XSECTION& section) {
    return std::max(dbfRelativePtno(TopCode(code), section), 1);
}

// The ground's level at the offset; false off the ground.
bool GroundAt(const XSECTION& ground, double x, double& level) {
    const int n = ground.count;
    // Both ends are widened by the tolerance, so an offset that rounding has put just outside the
    // ground still gets a level.
    if (n < 1 || x < ground.points[0].offset - Tol(ground.points[0].offset) ||
        x > ground.points[n - 1].offset + Tol(ground.points[n - 1].offset))
        return false;
    if (n == 1) {
        level = ground.points[0].elevation;
        return true;
    }
    int i = 1;
    while (i + 1 < n && ground.points[i].offset < x)
        ++i;
    const SECTMEM& a = ground.points[i - 1];
    const SECTMEM& b = ground.points[i];
    const double run = b.offset - a.offset;
    // A nearly vertical segment would divide by a run of almost nothing, so the higher of its
    // levels is taken. Otherwise the level is interpolated: from (2, 10) to (6, 12), x = 3 gives
    // 10 + 1/4 * 2 = 10.5.
    level = std::fabs(run) <= kTiny ? std::max(a.elevation, b.elevation)
                                    : a.elevation + (x - a.offset) / run * (b.elevation - a.elevation);
    return true;
}

// The level of an offset-ordered line at x, clamped to its ends.
double LineAt(const std::vector<PNT_2D_record>& line, double x) {
    if (x <= line.front().x)
        return line.front().y;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PNT_2D_record& a = line[i - 1];
        const PNT_2D_record& b = line[i];
        if (x <= b.x) {
            const double run = b.x - a.x;
            return run <= kTiny ? std::max(a.y, b.y) : a.y + (x - a.x) / run * (b.y - a.y);
        }
    }
    return line.back().y;
}

bool InRange(double chainage, const ChainageRange& range) {
    // Chainages are rounded before they are compared, so sections standing at the start or the
    // stop itself belong to the range.
    const double c = dbfRoundChg(chainage), a = dbfRoundChg(range.start), b = dbfRoundChg(range.stop);
    return c >= a - Tol(a) && c <= b + Tol(b);
}

bool AfterStop(double chainage, const ChainageRange& range) {
    const double c = dbfRoundChg(chainage), b = dbfRoundChg(range.stop);
    return c > b + Tol(b);
}

// From the chainage on, the first section that is not skew; false when none.
bool SquareFrom(double& at) {
    // The search moves at along, so after a false result it may no longer hold the caller's
    // chainage. A square section at the starting chainage counts itself.
    unsigned number = dbfFindChainage(at, 1);
    while (number != 0 && at != kNoChainage) {
        CHGBASE record{};
        if (dbfGrabChg(number, &record) == 0)
            return false;
        if (record.skew == 0)
            return true;
        number = dbfNextChainage(at, 1);
    }
    return false;
}

// The section after the chainage's; false when none.
bool NextSection(double& at) {
    if (dbfFindChainage(at, 1) == 0)
        return false;
    const double from = at;
    // The new chainage must be greater than the old one; a lookup that stayed on the last section
    // would otherwise keep the caller's loop from ending.
    return dbfNextChainage(at, 1) != 0 && at != kNoChainage && at > from;
}

std::unique_ptr<XSECTION> SectionAt(double chainage, short layer) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    section->chainage = chainage;
    // The lookup works on a copy because it can change the chainage it is given. A missing
    // chainage or layer comes back as a section of no points, not as null.
    double at = chainage;
    if (dbfFindChainage(at, 1) == 0 || dbfGrabSect(chainage, layer, section.get()) == 0)
        section->count = 0;
    return section;
}

using ElementList = std::vector<std::unique_ptr<LayerWorkElement>>;

// Layers are matched by description alone. Two entries of a side with the same text, or the same
// layer in another template further along the road, add into one element.
LayerWorkElement* Named(ElementList& list, const char* name) {
    for (auto& element : list)
        if (std::strcmp(element->name, name) == 0)
            return element.get();
    return nullptr;
}

class Listing {
public:
    explicit Listing(COutputWnd* report) : m_report(report) {}
    template <typename... Args>
    void Line(const char* format, Args... args) {
        // Text beyond 255 characters is cut off. Without a report the line is formatted and
        // dropped, so the volumes are worked out all the same.
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        if (m_report != nullptr)
            m_report->Add(text);
    }
    void Text(const char* text) { Line("%s", text); }

    void Summary(const ElementList& list, const char* title, const char* rule) {
        Text(title);
        Text(rule);
        Text("");
        Text("  Description                          Cut Prep Fill Prep  Cut Vol  Fill Vol  Tot Vol (m3)");
        Text("                                       Area(m2) Area(m2)  ");
        Text("  ===========                          ======== =========  =======  ========   ===========");
        for (const auto& e : list)
            if (std::fabs(e->cutVolume + e->fillVolume) > kTiny)
                Line("  %-32s  %10.3lf%10.3lf%10.3lf%10.3lf%10.3lf", e->name, e->cutSurface, e->fillSurface,
                     e->cutVolume, e->fillVolume, e->cutVolume + e->fillVolume);
        Text("");
    }

private:
    COutputWnd* m_report;
};

// One side's layers over the interval from g to e into its list.
void MeasureSide(CAreaVolume& engine, TEMPLATE& tpl, TemplateRange side, ElementList& list, double g, double e,
                 const XSECTION& baseG, const XSECTION& batterG, const XSECTION& baseE, const XSECTION& batterE,
                 Listing& out) {
    const TEMPDET entries = tpl.ranges[side];
    LayerOutline outline;
    const double length = dbfChgEquation(e) - dbfChgEquation(g);
    for (int k = 0; k < entries.count; ++k) {
        const int n = entries.first + k;
        // A negative first entry, or a range that runs past the table, ends the side before
        // tpl.layers is read.
        if (entries.first < 0 || n >= kTemplateTableSize)
            break;
        std::unique_ptr<LayerWorkElement> fresh;
        // A layer already listed is measured into its own element: the areas are replaced while
        // volumes and surfaces go on growing. A new one is measured into fresh, which joins the
        // list only at the end of the pass.
        LayerWorkElement* element = Named(list, tpl.layers[n].description);
        if (element == nullptr) {
            fresh = std::make_unique<LayerWorkElement>();
            element = fresh.get();
        }
        double depth = 0;
        LayerworkArea(engine, g, baseG, batterG, outline, tpl, *element, entries.first, n, depth);
        // Copied after g is measured, so that e gets its own areas without disturbing those of g.
        // Where the layer has no area at e, LayerworkArea leaves the copied areas as they are, and
        // the interval is reckoned with those of g at both ends.
        LayerWorkElement there(*element);
        LayerworkArea(engine, e, baseE, batterE, outline, tpl, there, entries.first, n, depth);
        // Mean of the end areas times the length: 1.5 at g and 2.5 at e over 20 give 20 * 4 / 2 =
        // 40. The surfaces are formed in the same way from the widths. All four are running
        // totals, and the lines below list them as such.
        element->cutVolume += length * (std::fabs(element->cutArea) + std::fabs(there.cutArea)) / 2;
        element->fillVolume += length * (std::fabs(element->fillArea) + std::fabs(there.fillArea)) / 2;
        element->cutSurface += length * (std::fabs(element->cutWidth) + std::fabs(there.cutWidth)) / 2;
        element->fillSurface += length * (std::fabs(element->fillWidth) + std::fabs(there.fillWidth)) / 2;
        out.Line("%10.0f CUT  %7.3f ->%7.3f = %9.3f %9.3f %s", g, element->cutArea, there.cutArea,
                 element->cutVolume, element->cutSurface, element->name);
        out.Line("%10.0f FILL %7.3f ->%7.3f = %9.3f %9.3f %s", g, element->fillArea, there.fillArea,
                 element->fillVolume, element->fillSurface, element->name);
        // A layer first met without area at g starts no element: the
        // interval's volume goes with it.
        if (fresh && element->name[0] != '\0' && (element->cutArea > kTiny || element->fillArea > kTiny))
            list.push_back(std::move(fresh));
    }
}

}  // namespace

// The caller sets outline.chainage first, as the layer is computed for it. When 0 is returned the
// outline is empty, so nothing of an earlier layer stays behind.
int LayerworkOutline(LayerOutline& outline, const XSECTION& batter, const TEMPLATE& tpl, int entry, double depth,
                     int close) {
    outline.points.clear();
    outline.bottomCount = 0;
    if (entry < 0 || entry >= kTemplateTableSize || batter.count < 1)
        return 0;
    const TEMPLATE_LAYER& layer = tpl.layers[entry];
    const int from = PointOf(layer.leftCode, batter);
    const int to = PointOf(layer.rightCode, batter);

    auto bottom = std::make_unique<XSECTION>();
    double placeOffsets[2] = {0, 0};
    double placeLevels[2] = {0, 0};
    if (dbfRoadCalcLayer(outline.chainage, entry, depth, batter, *bottom, tpl, placeOffsets, placeLevels, 0.0,
                         0.0) == 0 ||
        bottom->count < 2)
        return 0;
    for (int i = 0; i < bottom->count; ++i)
        outline.points.push_back({bottom->points[i].offset, bottom->points[i].elevation});
    outline.bottomCount = bottom->count;
    if (close != 0) {
        // depth reaches the underside, so taking off the layer's own thickness tells how far its
        // top lies below the section. With thicknesses 0.05 and 0.20 the second layer has depth
        // 0.25, and its top is the section lowered by 0.05.
        const double lowered = depth - layer.depth;
        for (int i = to; i >= from; --i)
            outline.points.push_back({batter.points[i - 1].offset, batter.points[i - 1].elevation - lowered});
        outline.points.push_back(outline.points.front());
    }
    return 1;
}

// crossing is set here but not cleared, so the caller starts it at 0. For an outline between
// levels 9 and 10 and 4 wide, flat ground at 10.5 gives -4, ground at 9.4 gives 4 with crossing
// set, and ground at 8 gives 4 with crossing untouched.
double PolygonAreaSigned(const LayerOutline& outline, const XSECTION& base, int& crossing) {
    const std::vector<PNT_2D_record>& p = outline.points;
    if (p.empty())
        return 0;
    double area = 0;
    double left = p[0].x, right = p[0].x, low = p[0].y, high = p[0].y;
    for (std::size_t i = 1; i < p.size(); ++i) {
        // Width times mean level of each side of the ring. The underside runs rightwards and the
        // top leftwards, so levels 9 and 10 over a width of 4 sum to 36 - 40 = -4, and the sign is
        // dropped below. An outline that is not closed would not give its area.
        area += (p[i].x - p[i - 1].x) * (p[i - 1].y + (p[i].y - p[i - 1].y) / 2);
        left = std::min(left, p[i].x);
        right = std::max(right, p[i].x);
        low = std::min(low, p[i].y);
        high = std::max(high, p[i].y);
    }
    bool any = false;
    double groundLow = 0, groundHigh = 0;
    auto take = [&](double level) {
        groundLow = any ? std::min(groundLow, level) : level;
        groundHigh = any ? std::max(groundHigh, level) : level;
        any = true;
    };
    for (int i = 0; i < base.count; ++i)
        if (base.points[i].offset >= left && base.points[i].offset <= right)
            take(base.points[i].elevation);
    // A ground segment can pass over the whole layer without a point inside its span, so the
    // levels at both ends are taken as well.
    for (double x : {left, right}) {
        double level = 0;
        if (GroundAt(base, x, level))
            take(level);
    }
    // No ground under the layer: nothing of it is in cut.
    if (!any)
        return std::fabs(area);
    if (groundLow >= high - Tol(high))
        return -std::fabs(area);
    // Only extreme levels are compared, not shapes. A sloping layer can be marked as crossing
    // although the ground clears it; cutting it with LayerworkPolygon then finds the real split.
    if (groundHigh > low)
        crossing = 1;
    return std::fabs(area);
}

int LayerworkPolygon(XSECTION& result, const XSECTION& base, const LayerOutline& outline) {
    result.count = 0;
    result.capacity = kSectionCapacity;
    result.chainage = outline.chainage;
    const std::vector<PNT_2D_record>& p = outline.points;
    const int n = static_cast<int>(p.size());
    const int bottom = outline.bottomCount;
    if (bottom < 2 || n < bottom + 1)
        return 0;
    // The layer's top from left to right: the underside's ends, the top
    // line between them.
    std::vector<PNT_2D_record> top{p[0]};
    // The last point repeats the first and is skipped. The top was stored from right to left, so
    // walking down the indexes turns it round.
    for (int i = n - 2; i >= bottom; --i)
        top.push_back(p[i]);
    top.push_back(p[bottom - 1]);
    // LineAt needs rising offsets. The stable sort keeps points that share an offset, as at a
    // vertical step, in their order.
    std::stable_sort(top.begin(), top.end(), [](const PNT_2D_record& a, const PNT_2D_record& b) { return a.x < b.x; });
    const double left = p[0].x;
    const double right = p[bottom - 1].x;
    double deep = p[0].y;
    for (const PNT_2D_record& q : p)
        deep = std::min(deep, q.y);
    // One unit under the lowest point: where there is no ground the edge lies below the underside,
    // so no cut arises there.
    deep -= 1;

    // Where the edge may bend: the top's points, the ground's, their
    // crossings and the ground's ends.
    std::vector<double> xs{left, right};
    for (const PNT_2D_record& q : top)
        xs.push_back(q.x);
    for (int i = 0; i < base.count; ++i)
        xs.push_back(base.points[i].offset);
    for (std::size_t i = 1; i < top.size(); ++i) {
        for (int j = 1; j < base.count; ++j) {
            const PNT_2D_record a = top[i - 1], b = top[i];
            const SECTMEM& c = base.points[j - 1];
            const SECTMEM& d = base.points[j];
            const double rx = b.x - a.x, ry = b.y - a.y;
            const double sx = d.offset - c.offset, sy = d.elevation - c.elevation;
            // t runs along the top segment and u along the ground segment. For a top (0, 10) to
            // (4, 10) and ground (0, 9) to (4, 11), det = 4 * 2 - 0 * 4 = 8 and t = u = 4 / 8, so
            // the bend is at 2. Parallel segments give 0 and add no bend; their ends are in xs
            // already.
            const double det = rx * sy - ry * sx;
            if (det == 0)
                continue;
            const double qx = c.offset - a.x, qy = c.elevation - a.y;
            const double t = (qx * sy - qy * sx) / det;
            const double u = (qx * ry - qy * rx) / det;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                xs.push_back(a.x + t * rx);
        }
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        // Offsets repeat where the top and the ground bend at the same place, and only the first
        // of them is kept. Ground points outside the layer's span are passed over.
        if (x < left || x > right || (result.count > 0 && x - result.points[result.count - 1].offset <= kTiny))
            continue;
        if (result.count >= kSectionCapacity)
            return 0;
        double ground = 0;
        const double level = GroundAt(base, x, ground) ? std::min(ground, LineAt(top, x)) : deep;
        result.points[result.count++] = SECTMEM{x, level, 0, 0};
    }
    // The underside's right end is the edge's, however close the last bend.
    if (result.points[result.count - 1].offset < right) {
        if (result.count >= kSectionCapacity)
            return 0;
        double ground = 0;
        const double level = GroundAt(base, right, ground) ? std::min(ground, LineAt(top, right)) : deep;
        result.points[result.count++] = SECTMEM{right, level, 0, 0};
    }
    return result.count >= 2 ? 1 : 0;
}

void LayerworkArea(CAreaVolume& engine, double chainage, const XSECTION& base, const XSECTION& batter,
                   LayerOutline& outline, TEMPLATE& tpl, LayerWorkElement& element, int first, int entry,
                   double& depth) {
    outline.points.clear();
    outline.bottomCount = 0;
    outline.chainage = chainage;
    TEMPLATE_LAYER& layer = tpl.layers[entry];
    // The least thickness is written into the loaded template itself, so the depths of the layers
    // below and the measurement at the other end use the same value.
    if (layer.depth <= kLeastThickness)
        layer.depth = kLeastThickness;
    depth = 0;
    for (int k = first; k <= entry; ++k)
        depth += tpl.layers[k].depth;

    if (LayerworkOutline(outline, batter, tpl, entry, depth, 1) == 0) {
        element.cutArea = element.fillArea = 0;
        element.cutWidth = element.fillWidth = 0;
        return;
    }
    int crossing = 0;
    const double area = PolygonAreaSigned(outline, base, crossing);
    element.netArea = area;
    std::snprintf(element.name, sizeof element.name, "%s", layer.description);
    // The area walk leaves its figures in this shared record, so those of an earlier layer are
    // cleared before they can be read as this one's.
    SectionResult& result = areaVolEngine().result;
    result.cutArea = result.fillArea = 0;

    // A layer of no thickness (measured at the least) has nothing to prepare.
    const double perThickness = layer.depth > kLeastThickness ? 1 / layer.depth : 0;
    if (std::fabs(area) <= kLeastThickness) {
        element.netArea = 0;
    } else if (area < -kTiny) {
        element.cutArea = std::fabs(area);
        element.fillArea = 0;
        // Area over thickness gives the width to prepare: 0.8 at a thickness of 0.2 makes 4.
        element.cutWidth = element.cutArea * perThickness;
        element.fillWidth = 0;
    } else if (crossing != 0) {
        auto boundary = std::make_unique<XSECTION>();
        auto underside = std::make_unique<XSECTION>();
        underside->capacity = kSectionCapacity;
        underside->chainage = chainage;
        underside->count = static_cast<std::int16_t>(std::min(outline.bottomCount, kSectionCapacity));
        for (int i = 0; i < underside->count; ++i)
            underside->points[i] = SECTMEM{outline.points[i].x, outline.points[i].y, 0, 0};
        if (LayerworkPolygon(*boundary, base, outline) != 0)
            engine.CalcAreas(boundary.get(), underside.get());
        element.cutArea = result.cutArea;
        // Fill is what remains of the outline, so cut and fill add up to its area. For a layer 4
        // wide between levels 9 and 10 with ground at 9.4, cut is 1.6 and fill 4 - 1.6 = 2.4.
        element.fillArea = area - result.cutArea;
        element.cutWidth = perThickness > 0 ? result.cutPlanWidth : 0;
        element.fillWidth = perThickness > 0 ? result.fillPlanWidth : 0;
    } else {
        element.fillArea = area;
        element.cutArea = 0;
        element.fillWidth = element.fillArea * perThickness;
        element.cutWidth = 0;
    }
}

void RunLayerworkVolumes(CAreaVolume& engine) {
    RunLayerworkVolumes(engine, &DisplayLayWorkDlg);
}

void RunLayerworkVolumes(CAreaVolume& engine, const std::function<int()>& dialog) {
    VolumeValues& volume = roadModules().volume;
    // Cleared before the dialog, so a cancelled run leaves it at 0. It becomes 1 once an interval
    // has been measured.
    volume.volumeRun = 0;
    if (!dialog())
        return;
    const AreaVolValues& area = roadModules().areaVol;
    const ChainageRange range = area.range;
    COutputWnd* report = roadState().output;
    if (report != nullptr)
        report->Setup(1);
    Listing out(report);
    dbfDispStatus("Calculating layerwork volumes (Esc to cancel)", 4);

    double g = range.start;
    if (dbfFindChainage(g, 1) == 0 || g == kNoChainage) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    ElementList left, right;
    out.Text("   Chain         LW Area   LW Area    Cum Vol  Cum Prep   Layer");
    out.Text("                   from       to                 Area          ");
    out.Text("   =====         =======   =======    =======  ========   =====");
    out.Text("");

    auto tpl = std::make_unique<TEMPLATE>();
    while (InRange(g, range) && !dbfCheckEscape(volume.escape, 1)) {
        // After the first pass g is merely the next section and may be skew. With 0 and 20 square
        // and 10 skew, the first interval is 0 to 20; g then steps to 10 and moves on to 20, where
        // that interval ended.
        if (!SquareFrom(g))
            break;
        double e = g;
        if (!NextSection(e) || AfterStop(e, range) || !SquareFrom(e))
            break;
        // Skew sections passed over must not carry the interval past the range.
        if (AfterStop(e, range))
            break;

        LAYBASE record{};
        double at = g;
        // The search for e has moved on from g, so g is found again before its layer record is
        // read.
        dbfFindChainage(at, 1);
        dbfGrabLayer(g, area.batterLayer, &record);
        // Leaving the loop here or at the checks below ends the walk but not the run: the
        // intervals measured so far are still summarised.
        if (layerAreaBase(record) == 0) {
            ErrorMessage("There is no base surface - Run Apply Template");
            break;
        }
        if (layerTemplateIndex(record) == 0) {
            ErrorMessage("There is no template - Run Apply Template");
            break;
        }
        char name[kTemplateNameLength + 1] = "";
        dbfGetTemplName(layerTemplateIndex(record), name);
        *tpl = TEMPLATE{};
        if (dbfRoadLoadTemplate(name, *tpl) == 0)
            break;
        if (tpl->ranges[kLeftLayerworksRange].count <= 0 && tpl->ranges[kRightLayerworksRange].count <= 0) {
            ErrorMessage("No layerworks have been specified in template");
            break;
        }
        const auto batterG = SectionAt(g, area.batterLayer);
        const auto baseG = SectionAt(g, area.baseLayer);
        const auto batterE = SectionAt(e, area.batterLayer);
        const auto baseE = SectionAt(e, area.baseLayer);
        MeasureSide(engine, *tpl, kLeftLayerworksRange, left, g, e, *baseG, *batterG, *baseE, *batterE, out);
        MeasureSide(engine, *tpl, kRightLayerworksRange, right, g, e, *baseG, *batterG, *baseE, *batterE, out);
        volume.volumeRun = 1;

        char status[80];
        std::snprintf(status, sizeof status, "Calculating Layerworks volumes for chainage:%.3f", g);
        dbfDispStatus(status, 4);
        if (!NextSection(g))
            break;
    }

    out.Text("");
    // The sides are named in the headings only when the right list holds a layer; otherwise the
    // left list is printed under a neutral title.
    if (!right.empty())
        out.Summary(left, "  Left carriageway layerworks volumes", "  ===================================");
    else
        out.Summary(left, "  Layerworks volumes", "  ==================");
    if (!right.empty())
        out.Summary(right, "  Right carriageway layerworks volumes", "  ====================================");
    dbfDispStatus(nullptr, 5);
    dbfDispStatus(nullptr, 5);
}
