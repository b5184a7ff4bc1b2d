#pragma once
// The current road's horizontal alignment: its PI array, the spreadsheet it
// is edited in and the design file it is stored in. At most one lives, made
// on demand by the horizontal commands and deleted through the Database
// library's current class when the road changes or another road function
// takes over.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/name_filter.h"
#include "database/road/road_records.h"
#include "database/strings/xsection.h"
#include "horizontal/chained_points.h"
#include "horizontal/hor_records.h"
#include "horizontal/plan_strokes.h"
#include "horizontal/walk_state.h"
#include "shell/sight_settings.h"

class CSpreadFrame;
struct SheetColumn;
class INI_LINE;
struct HorElementRow;
class INI_LIST;

class CHorAlignment {
public:
    // show 1 also opens the spreadsheet of the method in force and fills it
    // from the design file.
    explicit CHorAlignment(int show);
    ~CHorAlignment();
    CHorAlignment(const CHorAlignment&) = delete;
    CHorAlignment& operator=(const CHorAlignment&) = delete;

    // Row r from 1 of the PI data, from the spreadsheet when it is open,
    // else from the rows read; 1 for a filled row, else 0.
    int GetPIRow(HorPIRow& row, int r);
    void PutPIRow(const HorPIRow& row, int r);
    // The number shown for the first PI.
    int StartIndex();

    // 1 when the spreadsheet stands ready, 0 when it cannot be made.
    int OpenAlignmentSheet();
    int OpenElementSheet();

    // The design file's sections into the spreadsheet or the PI array; each
    // gives the rows taken, 1 at least.
    int LoadAlignmentSheet();
    int LoadElementSheet();
    int ReadAlignment();
    int ReadElements();
    // The stored alignment read for a command without the spreadsheet (the
    // PI method's elements written again from the PIs), then painted after
    // every repaint.
    void LoadFromDesignFile();

    // Element method: the element list of the spreadsheet or of the rows
    // read brought into the PI array, checked and completed (curves
    // numbered, straights without radius, bearings left at 0 filled); the
    // element count, or 0 after a message.
    int ValidateElements();
    // Row r from 1 of the element spreadsheet, its chainage running; 0 for
    // an empty row or none.
    int ReadElementRow(int r, HorElementRow& row);

    // The PI spreadsheet into [HorizontalAlignment], the element spreadsheet
    // into [HorizontalElements]; each saves the design file.
    void SaveAlignmentSheet();
    void SaveElementSheet();
    // The PI method: the PIs computed and [HorizontalElements] rewritten
    // from them, the dependent sections following the end; saves the design
    // file.
    void WriteElementsFromPIs();

    // After the PIs were written as elements: when PI last's name opens with
    // '*', the last row of every section that runs to the road's end, and
    // the road's chainage range, take the new end. The caller saves.
    void UpdateDependentSections(int last, INI_LIST& file);
    // The section's last line, or null (after a message) when the new end
    // falls before its second-last row.
    INI_LINE* DependentLastRow(INI_LIST& file, double end, int header, int last, const char* section);

    // The PI method's computation of the whole alignment: the PI array
    // rebuilt from the spreadsheet when open, offsets applied once, every
    // curve computed and checked (an array still as the last computation
    // left it is only checked, and only to show the messages); the PI count,
    // 0 when an unplaced PI's name is not in the point database or a PI is
    // given twice (two in a row at the same coordinates; told when asked).
    int Compute(int showMessages);
    // Why the last computation refused the alignment, when it was for a PI
    // given twice: told in a message, true. False otherwise.
    bool TellRepeatedPI();
    // The curves of entries 0 to last (the PI count less one); 1 when the
    // checks pass or there are only two PIs.
    int ComputeCurves(int last, int showMessages);
    // The chainage walk along the computed alignment (the state in
    // horWalk(), the settings in roadWalkSettings()). The step: 0 when the
    // walk must end.
    int StepChainage();
    // The PI method's walkers for PI i. The first is 0 only when its loop
    // ran out and the curve's first key point was not given out.
    int WalkToCurveStart(int i, int last);
    void WalkEntryTransition(int i, WalkPointList* list);
    void WalkArc(int i);
    void WalkExitTransition(int i, WalkPointList* list);
    // The element method's walkers for element e followed by next; each
    // acts only on its kind of element and may fill in e's bearing.
    void WalkStraightElement(HorElementRow& e, const HorElementRow& next);
    void WalkEntryTransitionElement(HorElementRow& e, const HorElementRow& next);
    void WalkArcElement(HorElementRow& e, const HorElementRow& next);
    void WalkExitTransitionElement(HorElementRow& e, const HorElementRow& next);
    // The walk's point at the distance along the bearing from (y, x).
    void OutputPolarPoint(double y, double x, double bearing, double distance, WalkPointList* list);
    void OutputOffsetPoints(const char* name, double y, double x, double bearing, WalkPointList* list);
    // kind 0 an interval point at its walk chainage; 1 to 4 the key points
    // BTC, BC, EC, ETC at their running chainage, number their curve's.
    void OutputPoint(const char* name, double y, double x, double chainage, int kind, int number);
    void StoreWalkChainage(double chainage, double y, double x, int kind, int number);
    // The key-point chainages of the walk's range taken out of the index.
    void RemoveKeyChainages();
    // The whole alignment walked: PI method up to PI last, element method up
    // to element last.
    void WalkAlignment(int last);
    void WalkElements(int last);
    // Coordination and its listings for the operation under way; 1 when
    // the walk ran, 0 when nothing was done or the walk was ended by Escape.
    int Coordinate(int showDialog);

    // The coordinates of the indexed chainages around a chainage just
    // inserted (as shown) walked again: the neighbours on either side, or
    // the whole curve and one beyond it at each end when it lies inside the
    // curve at horState().currentPI. The walk settings are kept.
    void CoordinateAround(double chainage);

    // The road's switched-on indexed chainages moved so that the first
    // equals the stored alignment's start chainage, the moves listed.
    void ShiftChainagesToStart();

    // Track generation: the alignment counted, the track dialog preset to
    // its range and the CAD window's pen, and on OK the track added to the
    // drawing as one undo step.
    void GenerateTrack();

    // The review listings in the report window: the computed PIs' curves
    // (and, when asked, a comma-separated file of the key points), or the
    // validated elements; Escape ends them where they stand.
    void ListAlignment();
    void ListElements();
    // Interior PI i's curve: its elements, then its key points, numbered
    // from the start index (read from the sheet or design file unless given).
    void ListCurveElements(int i) { ListCurveElements(i, StartIndex()); }
    void ListCurveElements(int i, int start);
    void ListCurveKeyPoints(int i, int start);
    // The survey dialog's range of the road's chainages: their centre-line
    // points added to the point database named by chainage and suffix, or
    // taken from the points named by chainage that pass the point filter.
    void CoordToSurvey();
    void CoordFromSurvey();

    // Set while a command's hook is installed on the CAD window, whose
    // function then ends with the alignment.
    void SetCommandActive(bool on) { m_commandActive = on ? 1 : 0; }
    // PI offsets have been moved into the PI coordinates.
    bool OffsetsApplied() const { return m_offsetsApplied != 0; }

    HorCurveRec* Rows() { return m_rows.get(); }
    int RowCount() const { return m_rowCount; }
    CSpreadFrame* Sheet() const { return m_sheet; }
    INI_LIST* DesignFile() const { return m_designFile; }
    int LabelSize() const { return m_labelSize; }
    bool LabelsBoxed() const { return m_labelsBoxed != 0; }
    const SightDistSettings& SightSettings() const { return m_sight; }

    // The curve of interior PI i (1 to RowCount-2 of the PIs in use) from
    // the previous curve's results; nextChainage gets the running chainage
    // at PI i+1.
    void ComputeCurve(int i, double& nextChainage);
    // The curves of PIs 1 to last-1 in order; endChainage gets the running
    // chainage at PI last.
    void ComputeInteriorCurves(int last, double& endChainage);
    // An alignment of two PIs, which has no curve: its bearings, the end's
    // point and the end chainage.
    void ComputeTwoPointAlignment(double& endChainage);
    // To the millimetre: half up, a negative part-millimetre down.
    static double RoundChainage(double value);

    // 1 when no curves of PIs 1 to lastPI overlap or are impossible and the
    // last curve stays short of the end; messages shown when showMessages.
    int CheckCurveOverlaps(int lastPI, int showMessages);
    // The PI's design warning (listing 1: the one-line listing form, 0: the
    // drawing label) or else its name into the buffer; the pen to draw it
    // in. The checks run for the curves of the PIs in use (horState()).
    int CurveLabel(int pi, char* buffer, int size, int listing);
    // For a signed radius (negative turning left) at the chainage; 0 when
    // none is needed or no criteria are set.
    double MinTransitionLength(double radius, double chainage);
    double LaneWidthAt(double chainage);
    // The design-speed criteria lines: horizontal, superelevation.
    const char* HorizontalCriteria() const { return m_horizontalCriteria; }
    const char* SuperCriteria() const { return m_superCriteria; }
    void SetCriteria(const char* horizontal, const char* super);

    // Painting on the CAD window (screen graphics only; the argument of
    // PlotAlignment is always 1, normal drawing). Rows count from 1, entry
    // e of the PI array being row e + 1.
    void PlotAlignment(int normal);
    // The straights on both sides of the row's PI; the arc and transitions
    // at it; the transitions of entry e with ticks at the arc's ends.
    void DrawTangents(int row, int pen);
    void DrawCurveArc(int row, int pen);
    void DrawTransitions(int e, int pen);
    void DrawSightEnvelopes();
    // The PI of the row edited in the PI Details dialog, the alignment
    // computed and painted again; nothing for a row without a PI.
    void EditPiFromDrawing(int row);

    // Where the line from c to b crosses the alignment, searched on the
    // stretch before PI horState().currentPI and then the one after it
    // (which the search leaves current). a is the reference point: a
    // picked point projected onto the alignment, or, when it equals b, a
    // skew section from b (left) to c (right) whose skew (radians, from the
    // square) is set too. Points: x and y as the PI array's X and Y. 1 with
    // the crossing and its running chainage; 0 after "No intersection
    // occurs within this section of road" when report is set.
    int IntersectSectionLine(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c,
                             PNT_2D_record& crossing, double& chainage, double& skew, int report);
    // The crossing of the segment from start to end with the arc of entry
    // e nearer to start (to end for a negative radius); 0 when it misses.
    int IntersectSectionWithArc(const PNT_3D_record& start, const PNT_3D_record& end, int e,
                                PNT_2D_record& crossing);

    // Curves left without a radius or transitions given those the design
    // speed's criteria ask for, once the user agrees; the start change
    // confirmed with them.
    void UpdateCurvesFromCriteria(double startChange);
    // The save question for an edited spreadsheet, after the criteria's
    // proposals; askCoordinate offers to coordinate the saved alignment.
    void SaveIfModified(int askCoordinate);
    // How far the first PI moved along the first leg since the stored
    // alignment, positive towards the second PI; 0 when it did not move or
    // other PIs moved too.
    double StartPointShift();
    // After a start change: kind 1 moves the start chainage by distance, 2
    // moves the dependent sections' chainages by -distance, 0 nothing.
    void ShiftDependentSections(double distance, std::int16_t kind);
    // The section's rows from its first (firstRowOnly: that row alone, its
    // chainage becoming value) or from its second (each chainage moved by
    // value); the design file saved.
    void ShiftSectionChainages(const char* section, double value, int firstRowOnly);
    // The radius of one curve that passes it through a named point, put
    // into the spreadsheet when the user agrees.
    void FitCurve();

    // The row of the PI nearest to the point, 0 without PIs; for insertion
    // the row after which a PI at the point goes.
    int FindNearestPI(const PlanPoint& point, int forInsert);
    // The row of the first PI of the leg the point lies beside, or of the
    // PI whose bend it lies outside.
    int FindSegment(const PlanPoint& point);
    // A PI inserted or appended at the point, named in the insert dialog.
    void InsertPIAt(const PlanPoint& point);
    void DeletePI(int row);
    // The line through `through` square to the direction from `from` to
    // `to`, reaching 5000 to either side.
    static void PerpendicularLine(const PlanPoint& from, const PlanPoint& to, const PlanPoint& through,
                                  PlanPoint& end1, PlanPoint& end2);
    // The point's shown chainage (out[0]) and distance (out[1]) from the
    // alignment near the leg after row horState().currentPI; 1 when found.
    int ChainageAtPoint(const PlanPoint& point, int show, double out[2]);

    // The spreadsheet's close and edit hooks.
    static void SheetCloseHook();
    static void SheetEditHook();
    // The current class: deletes the current alignment.
    static void ReleaseCurrent();

private:
    // ComputeCurve with the leg from PI i-1 already joined (its length and
    // bearing); they become the leg on to PI i+1, where the next curve starts.
    void ComputeCurveFrom(int i, double& legLength, double& legBearing, double& nextChainage);
    struct KeyPoint {
        const char* nameFormat;
        int nameNumber;
        double y, x, bearing;
        // Running chainage.
        double chainage;
        int kind;
        int number;
    };
    // Given out when due (from the last point to the stop chainage).
    bool OutputKeyPoint(const KeyPoint& key, WalkPointList* list);
    bool KeyPointDue(double running) const;
    // Escape pressed, the index at its end or the stop chainage passed.
    bool WalkStops();
    // The walk puts its points into the chainage index.
    bool WalkStoresChainages() const;
    void OutputPlacingPoint(const char* name, double y, double x);
    // The placing listing: the stations collected by one walk, then a walk
    // listed from each; the stations removed again.
    void ListPlacingData(int last);
    // The driver of the method in force.
    void WalkWholeAlignment(int last);
    // The walk set going again after a curve's key points; false when the
    // walk must end.
    bool ReseatWalk(double interval, bool closingStep);
    // The walk set at its start; true when it has nothing to walk.
    bool StartedWalkEnds();
    void StartWalk();
    void OutputEndPoint();
    // A new frame titled for the road and laid out, or the alignment's own
    // one emptied for a reload; 0 when none can be made.
    int OpenSheet(const char* titleFormat, const char* topic, const SheetColumn* columns, int count);
    void ForgetSheet();
    // Sheet row r read whatever rows stand above it; 1 when it holds a PI.
    int SheetPIRow(HorPIRow& row, int r);
    int SheetElementRow(int r, HorElementRow& row);
    // Spreadsheet row r into entry r-1, its coordinates looked up by name
    // when both are 0; 0 when the name is not found.
    int TakeSheetRow(const HorPIRow& row, int r, int start);
    void ApplyOffsets(int count);
    // The first count entries are, bit for bit, those kept.
    bool RowsAre(const std::vector<HorCurveRec>& kept, int count) const;
    // The straight from entry e to entry e+1 with its dashed ends and ticks.
    void DrawLeg(int e, int pen);
    // The query's starting leg stands out in the next pen.
    int LegPen(int row, int pen) const;
    void PaintLabel(int e, const char* text, int pen, float height);

    std::unique_ptr<HorCurveRec[]> m_rows;
    // Entries of the PI array, the module's row limit when it was made.
    int m_rowCount = 0;
    NAMEFILT m_filter{};
    XSECTION m_workSection{};
    CHGBASE m_workChainage{};
    std::int32_t m_stations[200] = {};
    std::int32_t m_commandActive = 0;
    std::int32_t m_offsetsApplied = 0;
    // The second of two PIs in a row at the same coordinates, else 0.
    int m_repeatedPI = 0;
    std::int32_t m_labelSize = 10;
    std::uint8_t m_labelsBoxed = 1;
    std::int32_t m_recoordinate = 0;
    CSpreadFrame* m_sheet = nullptr;
    char m_horizontalCriteria[256] = {};
    char m_superCriteria[256] = {};
    SightDistSettings m_sight;
    INI_LIST* m_designFile = nullptr;
    double m_startChange = 0.0;
    std::int16_t m_startChangeKind = 0;
    // Kept between transitions painted, so that a repaint does not allocate.
    std::vector<double> m_paintPoints;
    std::vector<ChainedPoint> m_paintScratch;
    // The PI array as its last computation found it and as it left it, and
    // how many computations there have been.
    std::vector<HorCurveRec> m_computedFrom;
    std::vector<HorCurveRec> m_computedRows;
    std::uint64_t m_computations = 0;
    // The whole alignment's strokes, kept from one repaint to the next.
    AlignmentStrokes m_strokes;
};

// The current alignment, made (with its spreadsheet when show is 1) when
// there is none.
CHorAlignment* roadHorizontalAlignment(int show);
// The current alignment's spreadsheet is open.
int roadHorizontalCanEdit();
