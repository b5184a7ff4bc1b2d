#pragma once
// The current road's vertical alignment: the VPIs of each carriageway
// (0 single or left, 1 right), the spreadsheet they are edited in and the
// design-file sections they are stored in. At most one lives, held in
// verticalState().current and registered as the Database library's current
// class, which deletes it when another road function takes over.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "core/ui_list.h"
#include "database/strings/xsection.h"
#include "shell/sight_settings.h"

class COutputWnd;
class CSpreadFrame;
class INI_LIST;
struct PlanPoint;
struct SInfoBarData;
struct VerticalSheetLayout;

// One VPI with its curve as the curve computation leaves it.
struct VerticalPoint {
    double bvcChainage;
    double evcChainage;
    double bvcLevel;
    double evcLevel;
    // Percent, on to the next VPI; 0 for the last.
    double grade;
    // The curve's high or low point; 0 when it has none.
    double turnChainage;
    double turnLevel;
    double chainage;
    double level;
    // The third column as entered: a parabola's length (or a circle's
    // radius when curves are circular), an unsymmetrical curve as -L.f
    // (f the share before the VPI), 0 for no curve.
    double curveValue;
};

// A spreadsheet or design-file row: chainage, level and the third column
// (the curve value of a VPI, the grade of an element row).
struct VerticalRow {
    double chainage = 0.0;
    double level = 0.0;
    double value = 0.0;
};

struct VerticalPosition {
    double chainage = 0.0;
    double level = 0.0;
};

// A point of ground line 1 along the road, as the long section shows it.
class VerticalGroundPoint : public UI_ELEMENT {
public:
    VerticalGroundPoint(double c, double l) : chainage(c), level(l) {}
    double chainage;
    double level;
};

// One of the four ground lines of the long section ([VertCurve] Line1..4):
// a level at an offset of a layer, or at a relative point number when the
// layer is negative, raised by the shift.
struct VerticalGroundLine {
    int on = 0;
    int pen = 0;
    double offset = 0.0;
    int layer = 1;
    double shift = 0.0;
};

// The grades either side of a VPI, percent; 0 where it has no neighbour.
struct VerticalGrades {
    double back = 0.0;
    double front = 0.0;
};

class CVerticalAlignment;

// What the vertical commands, the road-window hook and the dialogs share.
struct VerticalEditState {
    CVerticalAlignment* current = nullptr;
    // 0 edit, 1 delete, 2 insert, 8 move, 27 and 28 the measure's points,
    // 99 idle; 3, 4, 5, 6 and 12 the review, curve fit, K value, level
    // generation and short review running.
    int mode = 99;
    int activeSide = 0;
    // The picked VPI's row from 1; -99 after an insert.
    int selectedRow = 0;
    VerticalRow currentPoint;
    double currentK = 0.0;
    double backGrade = 0.0;
    double frontGrade = 0.0;
    // VPIs of the carriageway gathered last.
    int pointCount = 0;
    int moving = 0;
    // Changed since levels were last generated (the VPI dialog's runner
    // marks the module values' flag instead: verticalChanged reads both).
    int changed = 0;
    int followMe = 0;
    // The object is being made or taken down: the hooks ignore events.
    int creating = 0;
    int closing = 0;
    int escape = 0;
    int groundLinesOn = 0;
    // New VPIs stay within the horizontal elements.
    double firstElementChainage = 0.0;
    double lastElementChainage = 0.0;
    VerticalPosition cursor;
    VerticalPosition measureStart;
    VerticalPosition measureEnd;
    // The spreadsheet holds the current alignment.
    int sheetValid = 0;
};

VerticalEditState& verticalState();
// The alignment changed since levels were last generated, by a sheet edit
// or an accepted VPI dialog; cleared together.
bool verticalChanged();
void verticalClearChanged();

class CVerticalAlignment {
public:
    // load 1 also loads the alignment into its spreadsheet. Made through
    // Create: a points array that cannot be had ends construction after its
    // message, and Create gives null.
    static CVerticalAlignment* Create(int load);
    explicit CVerticalAlignment(int load);
    ~CVerticalAlignment();
    CVerticalAlignment(const CVerticalAlignment&) = delete;
    CVerticalAlignment& operator=(const CVerticalAlignment&) = delete;

    // The spreadsheet of the entry mode in force, filled from the design
    // file; 1 on success, 0 (and no spreadsheet) otherwise.
    int Load();

    // The side's VPIs, computed, into Points(side): from the spreadsheet's
    // rows first..last (last -1: all) when it holds the alignment, else from
    // the design file; the drag row (not -1) takes the drag position. The
    // VPI count.
    int Gather(int side, int overlapMessages, int firstRow = 1, int lastRow = -1, int dragRow = -1,
               double dragChainage = 0.0, double dragLevel = 0.0);
    // The section's rows into Points(side), up to Capacity(); their count.
    int ReadSection(const char* section, int side);

    // One side's spreadsheet into the design file; saves it.
    void SaveAlignment(const char* section, int side);
    void SaveElements(const char* gradesSection, const char* alignmentSection, int side);
    // The save question for an edited spreadsheet, both sides saved on
    // yes; offerLevels may then offer level generation.
    void PromptSave(int offerLevels);
    // The offer to move the horizontal alignment's ends out to the side's
    // first and last VPI.
    void UpdateHorizontalEnds(bool sideHasRows, int side);

    // Spreadsheet row r (from 1) of the side: false past the data, which
    // end at the first row with all three cells empty.
    bool GetRow(int r, int side, VerticalRow& row);
    void PutRow(const VerticalRow& row, int r, int side);
    // A side may be saved: the spreadsheet and the design file are there
    // and its section fitted the sheet (else told why not).
    bool MaySaveSide(int side);
    // The rows a side's data holds.
    int DataRows(int side);
    // The first cell of the side's data whose text is no number (row and
    // column from 1, the text); false when every cell is a number or empty.
    bool FindTextCell(int side, int& row, int& column, std::string& text);

    // The spreadsheets: opened for the entry mode (1, or 0 when no window
    // can be made), a side filled from a design-file section, the default
    // ends of a new alignment.
    int OpenAlignmentSheet();
    int OpenGradesSheet();
    void LoadSheet(const char* section, int side);
    void SetDefaultEnds();
    // A side whose section held more rows than Capacity() is not saved (its
    // rows beyond the sheet would be lost) until the limit is raised: the
    // section's row count, 0 when it fitted.
    int OverfullRows(int side) const { return m_overfull[side & 1]; }
    void SetOverfullRows(int side, int rows) { m_overfull[side & 1] = rows; }

    // The curves of Points(side)'s first count VPIs from their chainage,
    // level and curve value; overlaps told when asked.
    void ComputeCurves(int side, int count, int overlapMessages);
    // Points(side) from the side's element rows; their count, 0 when there
    // are fewer than two rows.
    int ComputeFromElements(int side);
    // Element row r (from 1) completed from its neighbours: a missing grade
    // or level computed; a level completed also goes into the spreadsheet.
    VerticalRow CompleteElementRow(int r, int side);

    // Curve i's K (metres per percent of grade change): its length (a
    // circle's arc) over the change of grade; 0 without a change.
    double CurveK(int side, int i) const;
    // The design level of the side at the chainage over its first count
    // computed VPIs: tangent, parabola or circle.
    double LevelAt(int side, int count, double chainage) const;
    double TangentLevel(int side, int i, double chainage) const;
    // x from the BVC of curve i.
    double ParabolaLevel(int side, int i, double x) const;
    double CircleLevel(int side, int i, double chainage) const;
    // Curve i's level at the chainage, by the curve's kind.
    double CurveLevel(int side, int i, double chainage) const;

    // Levels into layer 128 of every section of the range; 1 when
    // generated, 0 when nothing was.
    int GenerateLevels(int askRange);
    // The section's layer 128 as the side's level at it (a dual road's
    // left at -1, right at +1); false when it cannot be stored.
    bool StoreLevel(int side, int dual, double level, double chainage);

    // Curve k's length from K, and the symmetrical parabola's through a
    // point (the K it gives too), listed in the report window; false after
    // the message when curve k is not one (1 to VPIs - 2) or no length can
    // be had.
    bool CurveLengthFromK(int side, int k, double kValue, double& length);
    bool CurveLengthThrough(int side, int k, double chainage, double level, double& length, double& kValue);

    // "Single/LHS" or "RHS".
    static const char* SideName(int side);

    // The curves listed in the report window: mode 3 every element of each
    // curve, 12 a short table; the values failing the design criteria
    // marked while the check is on. Escape ends it at the next curve.
    void ReviewCurves(int mode);

    // --- the long section in the road window ---
    // The view over the VPIs of both sheets and the road's sections, padded
    // by a quarter (5 m at least) each way, with VerticalRoadHook; 0..100
    // both ways when there is nothing to fit.
    void InitView();
    // The whole picture: grades, ground, user and intersection lines,
    // crossing pipes, the element bar.
    void Redraw();
    // Both carriageways' grades, curves and overlap marks within the view;
    // normal false draws the grades inverting, so a second call takes them
    // away again.
    void DrawAlignment(bool normal);
    // VPI row (from 1) of the side as last gathered: its curve, with its
    // BVC and EVC ticks and VPI cross when markers is set.
    void DrawCurve(const _bsRECT& view, int row, int side, int markers, int pen);
    // The grade lines from the row's VPI (or from point, a VPI being moved)
    // to its neighbours, with the grade envelope when the criteria show it.
    VerticalGrades DrawTangents(int row, int side, int pen);
    VerticalGrades DrawTangents(int row, int side, int pen, const VerticalPosition& point);
    // Lines from each EVC to the next BVC where the curves of rows
    // first..last overlap.
    void DrawOverlaps(int side, int firstRow, int lastRow);
    // The sheet row of the side whose chainage brackets the chainage,
    // within rows first..last (bisection).
    int RowAtChainage(int side, int first, int last, double chainage);
    // The level of a ground line at a section's chainage (the road open);
    // false when the section, its layer or the point is not there.
    bool GroundLevel(double chainage, double offset, int layer, double shift, double& level);
    // The point of ground line 1 nearest to (chainage, level) among the
    // sections in view; the point itself when there is none.
    VerticalPosition NearestGroundPoint(double chainage, double level);
    // Ground line 1 at every section into GroundPoints(); a road without
    // chainages told so when tell is set.
    void BuildGroundLine(bool tell = true);
    // The four ground lines from the project; groundLinesOn set when any is.
    void ReadGroundLines();
    const std::array<VerticalGroundLine, 4>& GroundLines() const { return m_groundLines; }
    // The pipes of the project's networks that cross the road, found along
    // its horizontal alignment; none when the long section does not show them.
    void LoadCrossingPipes(const char* designFile);
    void DrawCrossingPipes();
    UI_LIST& CrossingPipes() { return m_crossings; }

    // --- the plan and the info bar at the long section's cursor ---
    // The plan point of a chainage of the long section; false off the
    // horizontal elements.
    bool PlanPosition(double chainage, PlanPoint& at);
    // The tracking cross and the CAD window's coordinates moved to it, the
    // view panned first under Follow Me when the point left it; nothing off
    // the elements.
    void TrackInPlan(double chainage);
    // The active side's values at the chainage; false when it has no VPIs.
    bool InfoBarAt(double chainage, SInfoBarData& data);
    void UpdateInfoBar(double chainage);

    // --- editing in the long section (the side's sheet rows) ---
    // The row of the VPI nearest to the position among those about the row
    // whose chainage brackets it; 0 when the side has none.
    int NearestPoint(double chainage, double level, int side);
    // The row a VPI at the chainage goes in: before the first VPI 1, between
    // one curve's end and the next one's start the next row, past the last
    // VPI one more; 0 after its message on a curve or where none fits.
    int InsertRowFor(int side, double chainage);
    // A VPI at the position (kept within the horizontal elements) offered in
    // the VPI dialog with its default curve and put in its row on OK.
    void InsertPoint(double chainage, double level, int side);
    // The row's VPI edited in the VPI dialog and written back on OK.
    void EditPoint(int row, int side);
    void DeletePoint(int row, int side);
    // A VPI dropped at the grades in the edit state: its curve shorter than
    // the criteria's least offered that length (an unsymmetrical curve
    // keeping its share before the VPI).
    void CheckMinimumLength(int row);

    VerticalPoint* Points(int side) { return m_points[side & 1].get(); }
    const VerticalPoint* Points(int side) const { return m_points[side & 1].get(); }
    int Capacity() const { return m_capacity; }
    CSpreadFrame* Sheet() const { return m_sheet; }
    void ForgetSheet() { m_sheet = nullptr; }
    // The road's design file, bound afresh on each access: an opening of the
    // road may read it again.
    INI_LIST* DesignFile() const;
    // [DesignCriteria] VertCurveCircular: the third column is a radius.
    bool Circular() const { return m_circular != 0; }
    // [Vazuv] Vertical 1: elements (chainage, level, grade) are entered.
    bool ElementEntry() const { return m_elementEntry != 0; }
    // The side's sheet rows first..last (last -1: all) up to the first
    // empty one.
    std::vector<VerticalRow> SheetRows(int side, int first, int last);
    // A section's rows up to limit; -1 (after its message, no rows) when
    // one cannot be read.
    int ReadRows(const char* section, int limit, std::vector<VerticalRow>& rows);
    UI_LIST& HorizontalElements() { return m_horElements; }
    UI_LIST& GroundPoints() { return m_groundPoints; }
    XSECTION& WorkSection() { return m_section; }
    const SightDistSettings& SightSettings() const { return m_sight; }

    // The spreadsheet's close and edit hooks.
    static void SheetCloseHook();
    static void SheetEditHook();
    // The current class: deletes the current alignment.
    static void ReleaseCurrent();

private:
    void ReadHorizontalElements();
    // The side's element rows, completed: the sheet's when open, else the
    // design file's.
    std::vector<VerticalRow> ElementRows(int side);
    // Element entry's curves are parabolas whatever the criteria say.
    bool Circles() const { return m_circular != 0 && m_elementEntry == 0; }
    // The side's level at a section's chainage (the VPIs' chainages taken
    // through the road's chainage equations); segment, from 1, the curve
    // the walk is at, moves on with it.
    double SectionLevel(int side, int count, double sectionChainage, int& segment) const;
    // The side's chain covers the section within the walk's range.
    bool Reaches(int side, int count, double chainage) const;
    // One side's sections from the range's start; false when the run is to
    // end (no section to start at, Escape, a level not stored).
    bool WalkSide(int side, int count, bool dual, COutputWnd* report);
    // The long section's parts.
    void DrawGroundLines(const _bsRECT& view);
    void DrawUserLines();
    void DrawElementBar(const _bsRECT& view);
    // The sight check's envelopes under the view: a bar per direction and
    // each run at its eye levels.
    void DrawSightBars(const _bsRECT& view);
    // UpdateHorizontalEnds with the road open.
    void Ends(int side);
    // The side gathered; false after "Invalid curve number" when curve k is
    // none of its curves.
    bool ValidCurve(int side, int k, int& count);
    // One side's listing of ReviewCurves, every element or the short table;
    // false when Escape ended it.
    bool ListInFull(int side, int count);
    bool ListInShort(int side, int count);
    // Curve i as last gathered: a circle (else a parabola), and its length
    // (a circle's arc).
    bool CircularCurve(int side, int i) const;
    double CurveLength(int side, int i) const;
    // Curve i's high or low point, where its grades have opposite signs.
    void SetTurningPoint(int side, int i, double back, double front);
    // A new frame titled for the road and laid out, or the open one emptied
    // for a reload; 0 when none can be made.
    int OpenSheet(const VerticalSheetLayout& layout);

    std::unique_ptr<VerticalPoint[]> m_points[2];
    int m_capacity = 0;
    int m_overfull[2] = {0, 0};
    int m_circular = 0;
    int m_elementEntry = 0;
    // The level generation's range and the VPIs of each side it walks.
    double m_walkStart = 0.0;
    double m_walkEnd = 0.0;
    int m_walkCount[2] = {0, 0};
    XSECTION m_section{};
    UI_LIST m_horElements;
    UI_LIST m_groundPoints;
    UI_LIST m_crossings;
    int m_crossingPen = 1;
    std::array<VerticalGroundLine, 4> m_groundLines{};
    INI_LIST* m_designFile = nullptr;
    CSpreadFrame* m_sheet = nullptr;
    SightDistSettings m_sight;
};
