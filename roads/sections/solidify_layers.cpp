// A chainage's solidified layers: each layerworks entry's outline below the
// batter section, completed with the outside points the option asks for,
// stored as its road layer and listed.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/road/layerworks.h"
#include "database/road/road_records.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "output/output_wnd.h"
#include "sections/section_work_routines.h"
#include "sections/solidify_layerworks.h"
#include "shell/road_state.h"

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kLeastDepth = 0.001;
// An end straight above its neighbour is moved this far out, so the layer
// stays a function of offset.
constexpr double kEndShift = 0.001;
constexpr char kGroundEndCode = 48;
constexpr int kEdgeCode = 103;
constexpr int kShoulderCode = 100;
// A dual road's layer names take this much of each side's description.
constexpr std::size_t kDualNamePart = 11;

double Tol(double value) {
    return std::fabs(value) * kTolerance + kTolerance;
}

void Report(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

std::unique_ptr<XSECTION> EmptySection(double chainage) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    section->chainage = chainage;
    return section;
}

std::unique_ptr<XSECTION> StoredLayer(double chainage, short layer) {
    auto section = EmptySection(chainage);
    if (dbfGrabSect(chainage, layer, section.get()) == 0)
        section->count = 0;
    section->chainage = chainage;
    return section;
}

double GroundLevel(const SolidifyRun& run, double offset) {
    return dbfInterpSecElevation(run.chainage, offset, run.settings.baseLayer);
}

void InsertFront(XSECTION& outline, SECTMEM* points, int n) {
    if (n > 0)
        dbfInsertOffsetElevation(1, n, points, &outline, 0);
}

void Append(XSECTION& outline, SECTMEM* points, int n) {
    if (n > 0)
        dbfInsertOffsetElevation(outline.count + 1, n, points, &outline, 0);
}

bool Stepped(const SolidifyRun& run) {
    return run.settings.outsidePoints == kSolidifyLastStepped ||
           run.settings.outsidePoints == kSolidifyLastSteppedInFill;
}

bool TakesOutsidePoints(const SolidifyRun& run, bool lastOfSide) {
    switch (run.settings.outsidePoints) {
    case kSolidifyAllLayers: return true;
    case kSolidifyNoOutside: return false;
    default: return lastOfSide;
    }
}

// A layer that would land on the batter or the ground layer is refused in
// the automatic run, which has no dialog to have warned of it.
bool RefusedDestination(const SolidifyRun& run, int layer) {
    if (!run.automatic)
        return false;
    const char* what = layer == run.settings.batterLayer ? "batter"
                       : layer == run.settings.baseLayer ? "base"
                                                          : nullptr;
    if (what == nullptr)
        return false;
    char line[128];
    std::snprintf(line, sizeof line, "  Layer %d not solidified: it is the %s layer", layer, what);
    Report(line);
    return true;
}

// The layer's outline and the section its outside points come from.
struct BuiltLayer {
    std::unique_ptr<XSECTION> outline;
    std::unique_ptr<XSECTION> reference;
};

// The cut test of one edge: its point below the ground pins the edge.
void TestCut(const SolidifyRun& run, const SECTMEM& edge, double& cutEdge) {
    if (cutEdge != 0.0)
        return;
    const double ground = GroundLevel(run, edge.offset);
    if (edge.elevation < ground - Tol(edge.elevation))
        cutEdge = edge.offset;
}

// The entry's layer L at the running depth: the reference section and the
// outline below the batter section (empty when the entry's edges do not fit).
BuiltLayer BuildLayer(SolidifyRun& run, int entry, int layer, double& depth, bool testLeft, bool testRight) {
    const TEMPLATE_LAYER& spec = run.tpl->layers[entry];
    char line[96];
    std::snprintf(line, sizeof line, "  Layer %d - %s", layer, spec.description);
    Report(line);
    depth += std::max(spec.depth, kLeastDepth);

    const SolidifyValues& s = run.settings;
    const bool previous = (s.outsidePoints == kSolidifyAllLayers || s.outsidePoints == kSolidifyLastSteppedInFill) &&
                          layer > s.startLayer;
    BuiltLayer built;
    built.reference = previous ? StoredLayer(run.chainage, static_cast<short>(layer - 1)) : EmptySection(run.chainage);
    if (!previous)
        CopySection(*built.reference, *run.batter);
    const XSECTION& ref = *built.reference;
    if (s.outsidePoints == kSolidifyLastSteppedInFill) {
        const int code = dbfRelativePtno(kEdgeCode, *run.batter) != 0 ? kEdgeCode : kShoulderCode;
        // A previous layer of fewer than two points has no edge to test.
        if (testLeft && ref.count >= 2) {
            const int at = previous ? 2 : dbfRelativePtno(-code, ref);
            if (at >= 1)
                TestCut(run, ref.points[at - 1], run.leftCutEdge);
        }
        if (testRight && ref.count >= 2) {
            const int at = previous ? ref.count - 1 : dbfRelativePtno(code, ref);
            if (at >= 1)
                TestCut(run, ref.points[at - 1], run.rightCutEdge);
        }
        if (layer > s.startLayer)
            CopySection(*built.reference, *run.batter);
    }
    built.outline = EmptySection(run.chainage);
    double placeOffsets[2] = {0, 0};
    double placeLevels[2] = {0, 0};
    dbfRoadCalcLayer(run.chainage, entry, depth, *run.batter, *built.outline, *run.tpl, placeOffsets, placeLevels,
                     run.leftCutEdge, run.rightCutEdge);
    built.outline->chainage = run.chainage;
    return built;
}

// The lower layers' ends as steps at this layer's end (side -1 left, +1
// right); trimmed, they are first carried to the road edge along their
// next segment inwards.
void AddSteps(const SolidifyRun& run, XSECTION& outline, int layer, int side, bool trimmed) {
    const double& cutEdge = side < 0 ? run.leftCutEdge : run.rightCutEdge;
    const double edge = side < 0 ? run.leftEdgeOffset : run.rightEdgeOffset;
    for (int m = layer - 1; m >= run.settings.startLayer && cutEdge == 0.0; --m) {
        const auto lower = StoredLayer(run.chainage, static_cast<short>(m));
        if (lower->count < 3)
            continue;
        const int n = lower->count;
        SECTMEM kept[2] = {side < 0 ? lower->points[0] : lower->points[n - 2],
                           side < 0 ? lower->points[1] : lower->points[n - 1]};
        const SECTMEM& from = side < 0 ? lower->points[1] : lower->points[n - 3];
        const SECTMEM& to = side < 0 ? lower->points[2] : lower->points[n - 2];
        const auto beyond = [&](const SECTMEM& p) {
            return side < 0 ? p.offset < edge - Tol(edge) : p.offset > edge + Tol(edge);
        };
        const double across = to.offset - from.offset;
        if (trimmed && !(beyond(kept[0]) && beyond(kept[1])) && std::fabs(across) > Tol(from.offset)) {
            const double grade = (to.elevation - from.elevation) / across;
            for (SECTMEM& p : kept) {
                p.elevation += grade * (edge - p.offset);
                p.offset = edge;
            }
        }
        if (side < 0)
            InsertFront(outline, kept, 2);
        else
            Append(outline, kept, 2);
    }
}

// How an end is finished: the ray out of the layer's corner to the
// reference section (else, where asked, to the ground section), the corner
// taking the level met and moved out when asked or when straight above
// its neighbour, and the points beyond taken from the section met.
struct EndRule {
    bool alwaysShift = false;
    bool groundFallback = false;
    // Only the reference points on this side of the centre line: -1 left
    // of it, +1 right of it, 0 all.
    int centreSide = 0;
};

// The outline's end brought to where the ray from its neighbour through it
// meets the reference section (or, where the rule allows, the ground), its
// offset moved by shift; the reference point met, or -1 where the ray met
// no reference point.
int MeetEnd(const SolidifyRun& run, const XSECTION& ref, SECTMEM& end, const SECTMEM& next, const EndRule& rule,
            double shift) {
    double x = 0.0, y = 0.0;
    int met = nearestSectionIntersection(ref, next.offset, next.elevation, end.offset, end.elevation, x, y);
    const bool onReference = met >= 0;
    if (!onReference && rule.groundFallback) {
        const auto ground = StoredLayer(run.chainage, run.settings.baseLayer);
        met = nearestSectionIntersection(*ground, next.offset, next.elevation, end.offset, end.elevation, x, y);
    }
    // A ray meeting nothing keeps the corner as computed.
    if (met < 0)
        return -1;
    end.elevation = y;
    if (rule.alwaysShift || std::fabs(end.offset - next.offset) <= Tol(end.offset))
        end.offset += shift;
    return onReference ? met : -1;
}

void FinishLeftEnd(const SolidifyRun& run, const XSECTION& ref, XSECTION& outline, const EndRule& rule) {
    const int met = MeetEnd(run, ref, outline.points[0], outline.points[1], rule, -kEndShift);
    if (met < 0)
        return;
    SECTMEM taken[kSectionCapacity];
    int n = 0;
    for (int i = 0; i < met; ++i)
        if (rule.centreSide == 0 || ref.points[i].offset > kTolerance)
            taken[n++] = ref.points[i];
    InsertFront(outline, taken, n);
}

void FinishRightEnd(const SolidifyRun& run, const XSECTION& ref, XSECTION& outline, const EndRule& rule) {
    const int met =
        MeetEnd(run, ref, outline.points[outline.count - 1], outline.points[outline.count - 2], rule, kEndShift);
    if (met < 0)
        return;
    SECTMEM taken[kSectionCapacity];
    int n = 0;
    for (int i = met; i < ref.count; ++i)
        if (rule.centreSide == 0 || ref.points[i].offset <= kTolerance)
            taken[n++] = ref.points[i];
    Append(outline, taken, n);
}

// The single carriageway's end beyond the reference section: a point on
// the ground just outside it.
void AddGroundEnd(const SolidifyRun& run, XSECTION& outline, int side) {
    const double offset = side < 0 ? outline.points[0].offset : outline.points[outline.count - 1].offset;
    dbfAddOffsetElevation(offset + side * kEndShift, GroundLevel(run, offset), 0, kGroundEndCode, &outline);
}

void SingleOutsidePoints(SolidifyRun& run, const XSECTION& ref, XSECTION& outline, int layer) {
    const SolidifyValues& s = run.settings;
    const int cutLeft = s.leftIntersect != 0 ? BatterIntersect(ref, outline, -1, run.batterPoints) : 0;
    const int cutRight = s.rightIntersect != 0 ? BatterIntersect(ref, outline, 1, run.batterPoints) : 0;
    if (outline.count < 2)
        return;
    if (cutLeft == 0 && Stepped(run) && !BatterPointSet(run.batterPoints.left))
        AddSteps(run, outline, layer, -1, true);
    if (ref.count >= 2 && ref.points[0].offset <= outline.points[0].offset + Tol(outline.points[0].offset))
        FinishLeftEnd(run, ref, outline, {});
    else
        AddGroundEnd(run, outline, -1);
    if (cutRight == 0 && Stepped(run) && !BatterPointSet(run.batterPoints.right))
        AddSteps(run, outline, layer, 1, true);
    const double last = outline.points[outline.count - 1].offset;
    if (ref.count >= 2 && last <= ref.points[ref.count - 1].offset + Tol(last))
        FinishRightEnd(run, ref, outline, {});
    else
        AddGroundEnd(run, outline, 1);
}

void ListLayer(SolidifyRun& run, const XSECTION& layer) {
    ListPointsCompact(layer, run.settings.escape);
}

// A layer the section file cannot take is told once and ends the run.
bool StoreLayer(SolidifyRun& run, int layer, XSECTION& section) {
    if (dbfStoreSect(run.chainage, static_cast<short>(layer), &section) != 0)
        return true;
    TellStoreFailure(run.chainage, run.names[layer - 1].c_str());
    run.storeFailed = true;
    return false;
}

// The layer no longer stands for a template's batter: its template and its
// two first results are cleared.
void ClearLayerRecord(const SolidifyRun& run, int layer) {
    LAYBASE record{};
    if (dbfGrabLayer(run.chainage, static_cast<short>(layer), &record) == 0)
        return;
    record.templateNumber = 0;
    record.results[0] = 0.0f;
    record.results[1] = 0.0f;
    dbfStoreLayer(run.chainage, static_cast<short>(layer), &record);
}

std::string NamePart(const char* description) {
    std::string part = std::string(description).substr(0, kDualNamePart);
    const std::size_t first = part.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return part.substr(first, part.find_last_not_of(' ') - first + 1);
}

void NameDualLayers(SolidifyRun& run, const TEMPDET& left, const TEMPDET& right) {
    const int layers = std::max(left.count, right.count);
    for (int k = 0; k < layers; ++k) {
        const std::string l = k < left.count ? NamePart(run.tpl->layers[left.first + k].description) : "";
        const std::string r = k < right.count ? NamePart(run.tpl->layers[right.first + k].description) : "";
        const std::string name = l + " | " + r;
        SetRoadLayerName(run.settings.startLayer + k, name.c_str(), run.names);
    }
}

bool EntryFits(int entry) {
    return entry >= 0 && entry < kTemplateTableSize;
}

// A start layer from the project's settings may name none (0, or past 128).
bool IsRoadLayer(int layer) {
    return layer >= 1 && layer <= kRoadLayers;
}

}  // namespace

void SolidifySingleCarriageway(SolidifyRun& run) {
    const TEMPDET entries = run.tpl->ranges[kLeftLayerworksRange];
    double depth = 0.0;
    for (int k = 0; k < entries.count && run.settings.escape == 0; ++k) {
        const int entry = entries.first + k;
        const int layer = run.settings.startLayer + k;
        if (!EntryFits(entry) || !IsRoadLayer(layer) || RefusedDestination(run, layer))
            break;
        if (run.firstChainage)
            SetRoadLayerName(layer, run.tpl->layers[entry].description, run.names);
        BuiltLayer built = BuildLayer(run, entry, layer, depth, true, true);
        XSECTION& outline = *built.outline;
        if (outline.count == 0)
            break;
        if (TakesOutsidePoints(run, k == entries.count - 1))
            SingleOutsidePoints(run, *built.reference, outline, layer);
        PreviewSolidifiedLayer(run, outline);
        if (!StoreLayer(run, layer, outline))
            return;
        ClearLayerRecord(run, layer);
        ListLayer(run, outline);
    }
}

void SolidifyDualCarriageway(SolidifyRun& run) {
    const SolidifyValues& s = run.settings;
    const TEMPDET left = run.tpl->ranges[kLeftLayerworksRange];
    const TEMPDET right = run.tpl->ranges[kRightLayerworksRange];
    Report("  Left carriageway");
    Report("  ================");
    if (run.firstChainage)
        NameDualLayers(run, left, right);
    // Escape waits for the chainage's end here: a layer is stored with its
    // left carriageway first and joined with the right one after, so a stop
    // between the two would leave it half.
    double depth = 0.0;
    for (int k = 0; k < left.count; ++k) {
        const int entry = left.first + k;
        const int layer = s.startLayer + k;
        if (!EntryFits(entry) || !IsRoadLayer(layer) || RefusedDestination(run, layer))
            break;
        BuiltLayer built = BuildLayer(run, entry, layer, depth, true, false);
        XSECTION& outline = *built.outline;
        if (outline.count >= 2 && TakesOutsidePoints(run, k == left.count - 1)) {
            const XSECTION& ref = *built.reference;
            const int cut = s.leftIntersect != 0 ? BatterIntersect(ref, outline, -1, run.batterPoints) : 0;
            if (cut == 0 && Stepped(run) && !BatterPointSet(run.batterPoints.left))
                AddSteps(run, outline, layer, -1, false);
            FinishLeftEnd(run, ref, outline, {true, true, 0});
            FinishRightEnd(run, ref, outline, {true, false, -1});
        }
        if (!StoreLayer(run, layer, outline))
            return;
        ListLayer(run, outline);
    }

    Report("  Right carriageway");
    Report("  =================");
    run.batterPoints = {};
    // The left edge pinned in cut belongs to the left carriageway: the right
    // one's layers start at the centre line.
    run.leftCutEdge = 0.0;
    depth = 0.0;
    for (int k = 0; k < right.count; ++k) {
        const int entry = right.first + k;
        const int layer = s.startLayer + k;
        if (!EntryFits(entry) || !IsRoadLayer(layer) || RefusedDestination(run, layer))
            break;
        BuiltLayer built = BuildLayer(run, entry, layer, depth, false, true);
        XSECTION& outline = *built.outline;
        if (outline.count >= 2 && TakesOutsidePoints(run, k == right.count - 1)) {
            const XSECTION& ref = *built.reference;
            const int cut = s.rightIntersect != 0 ? BatterIntersect(ref, outline, 1, run.batterPoints) : 0;
            if (cut == 0 && Stepped(run) && !BatterPointSet(run.batterPoints.right))
                AddSteps(run, outline, layer, 1, false);
            FinishLeftEnd(run, ref, outline, {true, false, 1});
            FinishRightEnd(run, ref, outline, {true, true, 0});
        }
        if (left.count == right.count || k < left.count) {
            auto merged = StoredLayer(run.chainage, static_cast<short>(layer));
            Append(*merged, outline.points, outline.count);
            PreviewSolidifiedLayer(run, *merged);
            if (!StoreLayer(run, layer, *merged))
                return;
        } else {
            PreviewSolidifiedLayer(run, outline);
            if (!StoreLayer(run, layer, outline))
                return;
        }
        ListLayer(run, outline);
    }
}

void PreviewSolidifiedLayer(const SolidifyRun& run, XSECTION& layer) {
    PreviewSectionPair(*run.batter, run.settings.firstSurface, layer, run.settings.secondSurface);
}
