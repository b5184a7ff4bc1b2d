#pragma once
// The extraction of road design data from a road surveyed into the terrain
// model: the offsets along which the vertical alignments and the
// superelevation are taken, and the accuracies they are fitted to, which the
// road-from-terrain dialog fills; and the run itself, which takes the
// horizontal alignment in the CAD window (control points or drawn lines)
// and then hands over to the vertical and superelevation stages.

#include <memory>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "horizontal/chained_points.h"

class CCadWindow;
struct TEMPLATE;
class CWnd;

// The vertical offset that does not apply to the road's type: the single
// offset of a dual carriageway, the left and right ones of a single one.
inline constexpr double kRoadFromDTMNoOffset = -999.0;

// What the dialog chose to extract, one byte each.
struct RoadFromDTMSelections {
    bool horizontal = false;
    bool vertical = false;
    bool super = false;
    bool widths = false;
};

// One element picked by the CAD-lines hook, its points as the alignment
// names them (Y across, X up). A line has no centre and no radius; a corner
// marker between two lines has no points either and a centre of (1000, 1000).
class SegmentsEle : public UI_ELEMENT {
public:
    PlanPoint start;
    PlanPoint end;
    PlanPoint centre;
    double radius = 0.0;
    // The arc's direction flag as the CAD window gave it.
    int direction = 0;
    // How a line or arc is drawn again while picked.
    long pen = 0;
    short lineType = 0;

    bool HasCentre() const;
    bool IsCornerMarker() const;
};

class CRoadFromDTM {
public:
    // Each one made becomes the one the CAD hooks work on, until another is
    // made or given a parent; it stops being so when it goes.
    CRoadFromDTM();
    ~CRoadFromDTM();
    CRoadFromDTM(const CRoadFromDTM&) = delete;
    CRoadFromDTM& operator=(const CRoadFromDTM&) = delete;

    // Offsets from the centre line in metres, negative to the left: the
    // inner and outer ends of the superelevation bands.
    double leftSuperInner = 0.0;
    double rightSuperInner = 0.0;
    double leftSuperOuter = 0.0;
    double rightSuperOuter = 0.0;
    // Where the vertical alignments are fitted.
    double verticalOffset = 0.0;
    double leftVerticalOffset = kRoadFromDTMNoOffset;
    double rightVerticalOffset = kRoadFromDTMNoOffset;
    // Per cent for the superelevation and the grades, metres otherwise.
    double superTolerance = 0.0;
    double verticalTolerance = 0.0;
    double superRounding = 0.0;
    double verticalRounding = 0.0;
    double gradeTolerance = 0.0;
    // The road layer the extracted edge sections go to.
    int storeLayer = 0;

    // The owner of the run's messages; this one becomes the current run and
    // a segment list an interrupted run left is let go.
    void SetParent(CWnd* parent);
    // Keeps the selections and the window, then takes the horizontal
    // alignment in the window's input hook (from the drawn lines or from
    // control points) or goes straight on to the later stages.
    void Start(CCadWindow* cad, bool vertical, bool super, bool horizontal, bool widths, bool fromCadLines);
    // The picked segments appended to [HorizontalAlignment] as Start, PI and
    // End rows, the design file saved.
    void WriteSegments();
    // The stages after the horizontal alignment: the vertical alignments
    // fitted to the ground sections (then the superelevation when chosen),
    // and the superelevation with the template and width rows, which may
    // hand over to the road expert. A failing step ends the run.
    void ExtractVertical();
    void ExtractSuper();
    // [SuperElevation_Template] over the road's chainages and, when widths
    // are chosen, [SuperElevation_Width] from the first template; false when
    // the road cannot be opened, no template is given or its carriageways
    // are not the road's.
    bool WriteTemplateRows();
    // The road has two vertical alignments: its single offset is unused.
    bool Dual() const;

    // b2 - b1 brought into [-pi, pi], each bearing first into [0, 2pi).
    static double AngleBetween(double b2, double b1);
    // Where the straights before and after a curve or corner segment meet.
    static PlanPoint SegmentPI(const SegmentsEle& before, const SegmentsEle& after);

    // What the CAD-lines hook keeps between events.
    int selectedCount = 0;
    char prompt[256] = {};
    std::unique_ptr<UI_LIST> segments;
    // 0 none, 3 line, 4 arc.
    int lastKind = 0;

    CWnd* Parent() const { return m_parent; }
    const RoadFromDTMSelections& Selections() const { return m_selections; }

private:
    // The vertical stage's steps, false when the run ends: an alignment
    // just extracted is coordinated and its ground extracted anew, a kept
    // one's only where the road lacks them.
    bool VerticalExtracted();
    bool GroundOfExtractedAlignment();
    void GroundOfKeptAlignment();
    // The [SuperElevation_Width] rows of the template at the road's ends;
    // false, told, when its carriageways are not the road's.
    bool WidthRows(const TEMPLATE& tpl, double first, double last, std::vector<std::string>& rows) const;

    CWnd* m_parent = nullptr;
    RoadFromDTMSelections m_selections;
    CCadWindow* m_cad = nullptr;
};

// The extraction the CAD hooks work on; null when none is current.
CRoadFromDTM* roadCurrentFromDTM();
// The library's one extraction, which the rehabilitation command runs.
CRoadFromDTM& roadLibraryFromDTM();
