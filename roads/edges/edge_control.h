#pragma once
// The current road's edge control: the crossfalls, widths, templates and
// kerbs of its edges, chainage by chainage, read into one ordered list of
// control points in which every value is filled, and the crossfall breaks
// derived from it. The edge commands keep one in edgeState().current,
// registered as the Database library's current class; other modules make
// one without editor only to read the list and the breaks.

#include <limits>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "edges/edge_levels.h"
#include "horizontal/road_elements.h"

class CSpreadFrame;
class INI_LIST;
struct _bsRECT;

// Where one control point's left and right crossfall profiles break (its
// chainage unless the TRH method moves it) and half the rounding there.
struct CrossfallBreak {
    double leftChainage = 0.0;
    double rightChainage = 0.0;
    double leftHalfRound = 0.0;
    double rightHalfRound = 0.0;
};

class CEdgeControl;

// What the edge commands, the dialogs and the road-window hooks share; the
// settings every edge module reads are the module values' (`roadModules().edge`:
// the normal crossfalls, the capacity, the level layer, depth and range,
// the mode, Escape and the edited mark), reset by InitEdgeGlobals.
struct EdgeEditState {
    CEdgeControl* current = nullptr;
    int dualCarriageway = 0;
    // The list is built from the open spreadsheet, which was edited since.
    int fromSheet = 0;
    int listStale = 0;
    // Made or taken down: road-window events are ignored meanwhile.
    int constructing = 0;
    int closing = 0;
    int followMe = 0;
    // The road-window graphs' six pens and text size.
    int pens[6] = {1, 2, 3, 4, 5, 6};
    int textSize = 2;
    int designSpeedOn = 0;
    int designSpeed = 0;
    double lastSuperChainage = 0.0;
    // The curve dialog's design criteria, used by slaving.
    double gdm = 0.0;
    double minRunoff = 0.0;
    double compoundCurveLength = 0.0;
    double brokenBackTangent = 0.0;
    int pairClass = 0;
    // The list was loaded from the design file.
    int listLoaded = 0;
    // The horizontal alignment's first and last element chainages, set as
    // the edge view draws its band; open until then, so that the sheets'
    // rows are neither limited nor found by them.
    double haStart = -std::numeric_limits<double>::max();
    double haEnd = std::numeric_limits<double>::max();
};

EdgeEditState& edgeState();

// The blank mark of a sheet cell or design-file width field.
inline constexpr double kEdgeBlankCell = -2147483647.0;
bool EdgeIsBlank(double value);
// A sheet cell or template field read as a whole number (a kerb or curve
// number), truncated; 0 for one no int holds.
int EdgeWholeNumber(double value);

// The tolerant comparisons of edge values: against b's tolerance.
bool EdgeEqual(double a, double b);
bool EdgeBelow(double a, double b);
bool EdgeAbove(double a, double b);
// 0 within 1e-12 of zero, else the sign.
int EdgeSignTol(double value);

// The prompt of a template whose carriageways are not the road's.
const char* edgeTemplateMismatchText(bool dualTemplate);

// The template names of the design file's [TemplateIndex] (field 3 of each
// line, up to an empty line or the next header); false without the section.
bool edgeTemplateIndexNames(INI_LIST& design, std::vector<std::string>& names);

// The list's order and search by chainage.
int CompareControlChainage(void* listed, void* added);
// 0 when the element's chainage equals *chainage within its tolerance.
int MatchControlChainage(void* listed, void* chainage);

// What a level generation leads to when the road makes strings ([RoadOutput]
// field 1): the road strings module, a later one, sets it when the library
// loads; the generation runs it on its control with the road open.
using EdgeStringsHook = void (*)(CEdgeControl& control);
void edgeSetStringsHook(EdgeStringsHook hook);

// The kerb selector over the libraries, starting at kerbIndex: the kerb
// chosen (its name into name), or -1 when none was. The templates module,
// a later one, sets it when the library loads; without it none is chosen.
using EdgeKerbSelector = int (*)(UI_LIST* groups, int kerbIndex, std::string& name);
void edgeSetKerbSelector(EdgeKerbSelector selector);
int edgeSelectKerb(UI_LIST* groups, int kerbIndex, std::string& name);

class CEdgeControl {
public:
    // Made for the current road; null after "Insufficient memory for edge
    // control data". withEditor 1 also opens the edge editor.
    static CEdgeControl* Create(int withEditor);
    explicit CEdgeControl(int withEditor);
    // Takes the object down and saves the design file.
    ~CEdgeControl();
    CEdgeControl(const CEdgeControl&) = delete;
    CEdgeControl& operator=(const CEdgeControl&) = delete;

    // Control point n (from 1) into out, the list built first when needed;
    // 0 when there is no such point.
    int GetControlPoint(EdgePointData& out, int n);
    // inSheet 0: the number of control points, or 0 after telling each
    // overlap ("Control %d and %d overlap by %.3lfm"). inSheet 1: every
    // Crossfalls and Widths row out of chainage order moved to its place
    // with all its cells, the others left as they are; the rows moved. The
    // chainage is not looked at: the rows show which one is out of place.
    int CheckOrder(int inSheet, double chainage);
    // A new empty list kept sorted by chainage in place of the old one.
    void NewControlList();
    // The design file's edge sections into the list; 0 without a list or a
    // design file.
    int LoadControlList();

    // The breaks of control points 1 to count; the breaks are sized to the
    // list (SizeBreaks) so that no count a caller passes writes past them.
    void PrepareBreaks(int count);
    void CrossfallAt(double chainage, int leftIndex, int rightIndex, double& left, double& right, int count);
    // The level generation over the range; 1 when the run took place.
    int GenerateLevels(int interactive);
    // The listing's heading, then one chainage's levels stored in the level
    // layer: 1 when its vertical alignment level was found (dual: the left
    // pivot's) or Escape was pressed.
    void ListLevelsHeader(int dual);
    int StoreLevelsAt(EdgeLevelInput input);

    // The value of a crossfall between two points (t the transition flag:
    // +1 one-way to crown, -1 crown to one-way, 0 none); with the TRH method
    // the inner side holds its slope until the outer side reaches it.
    static double InterpolateCrossfall(double x, double xP, double cP, double xN, double cN, int t, int trh);

    // The road window's edge view: the horizontal alignment along 0 (its
    // first and last element chainages kept as edgeState().haStart and
    // haEnd), the crossfall graph about it and the width graph about the
    // edge spacing; nothing on a road without elements.
    void DrawGraphs();
    // The Crossfalls rows in view as a line per side, with the TRH method
    // the rotation points where the inner side leaves or reaches the normal
    // crossfall; normalMode 0 draws in the window's inverting mode, the copy
    // mode is set after. out: every row drawn, each vertex appended as
    // "chainage,left,right,rounding", but for the first row's rotation point.
    void DrawCrossfallGraph(int normalMode, INI_LIST* out);
    // The Widths rows in view about the edge spacing (read again first):
    // the centre line, and the pivots, shoulder and median breakpoints (or
    // a single road's edges), left above it and right below.
    void DrawWidthGraph(int normalMode);
    // A row being dragged to chainage x: its lines to the rows either side
    // on the graph under the cursor (with the TRH method a rotation it
    // takes part in laid out about x), and the chainage it would be stored
    // at into storeChainage. Drawn in the window's mode.
    void DrawDragPreview(int row, const EdgePointData& record, double x, double* storeChainage);
    // |normal| x length / (|normal| + rate): how far a rotation at rate
    // holds the inner side at the normal crossfall over length.
    static double RunoutLength(double length, double rate, double normal);
    // |normal| x length / rate.
    static double RunoutScale(double length, double rate, double normal);
    // The drag preview's next picture takes x as where the rotation leaves
    // or reaches the normal crossfall: the first one after a pick.
    void SetMovingPoint(int moving) { m_movingPoint = moving; }
    // The horizontal elements into the CAD window, as DrawPlanTrack (the
    // CAD window's redraw hook while the view is open) draws the current
    // control's.
    void DrawAlignmentInPlan();

    // The list to read or change: the walk GetControlPoint keeps starts
    // again.
    UI_LIST* ControlList() {
        m_cursor = {};
        return m_pControlList;
    }
    int ControlCount() const;
    CrossfallBreak* Breaks() { return m_breaks.data(); }
    int BreakCount() const { return static_cast<int>(m_breaks.size()); }
    // At least count breaks, the new ones zeroed.
    void SizeBreaks(int count);

    XSECTION& Section() { return m_section; }
    TEMPLATE& Template() { return m_template; }
    CSpreadFrame* Spread() const { return m_pSpread; }
    INI_LIST* DesignFile() const { return m_pDesFile; }
    UI_LIST& KerbGroups() { return m_kerbGroups; }
    UI_LIST& HorizontalElements() { return m_horList; }
    int TrhMethod() const { return m_trhMethod; }
    void SetTrhMethod(int method) { m_trhMethod = method; }
    int HorStartIndex() const { return m_horStartIndex; }
    double EdgeSpacing() const { return m_edgeSpacing; }
    int TemplateMismatch() const { return m_templateMismatch; }
    void SetTemplateMismatch(int mismatch) { m_templateMismatch = mismatch; }
    // The design file again (the template paths' runner changes it).
    void RefreshDesignFile();

    // The edge sheets' rows as the graphs and the graphical editor use
    // them. sheet 0 Crossfalls, 1 Widths (others: the chainage only); the
    // record holds the sheet's values as shown, the chainage through the
    // road's equations. 0 without spreadsheet, for a row outside the sheet,
    // a Crossfalls row after the first reading zeros or a Widths row
    // without either edge width.
    // The row of the sheet read, the sheet shown first; Crossfalls is shown
    // after a row read.
    int ReadRow(EdgePointData* record, int row, int sheet, int fillBlanks);
    // As ReadRow, of the sheet shown (sheet names its layout), which stays
    // shown: a graph reads its rows without turning the frame's sheets at
    // every row, each turn a redraw of the frame and a recount of its rows.
    int ReadShownRow(EdgePointData* record, int row, int sheet, int fillBlanks);
    // Into the sheet of the graph under the cursor; 1 when written.
    int WriteRow(EdgePointData record, int row);
    // The row next to the chainage in column 1 of the current sheet: the
    // row before or after it, or the equal one.
    int FindRow(int first, int last, double chainage);
    // The row nearest to the chainage on the graph's sheet, read into the
    // record; 0 none.
    int NearestRow(EdgePointData* record, double chainage);
    // The row nearest to the chainage on the graph's sheet edited through
    // its point dialog and written back; 1 when it was changed.
    int EditRowAt(double chainage);
    // A row at the chainage, its values typed into the point dialog over the
    // nearest row's, inserted in chainage order on the graph's sheet; a
    // sheet without room for it refused with the capacity message.
    void InsertRowAt(double chainage);
    // The start of the horizontal element nearest to the chainage among
    // the two either side of it; the last element's start when none lies
    // beyond it, 0 without elements.
    double NearestElementChainage(double chainage);
    // A cell of the current sheet; a blank one between the first and the
    // last row interpolated by chainage from the rows around it.
    double InterpolateCell(int row, int column, double chainage);
    int ActiveGraph() const { return m_activeGraph; }
    void SetActiveGraph(int graph) { m_activeGraph = graph; }
    // The editor's spreadsheet, or none.
    void SetSpread(CSpreadFrame* spread) { m_pSpread = spread; }

    // The superelevation rows of the curves in the Crossfalls sheet.
    // Writing starts after row (the rows of one curve follow those of the
    // curve before), from the alignment's start, not stopped.
    void BeginSuperRows(int row);
    // A row after the last one written, for the curve numbered curve: 1
    // when written or when the user goes on past an overlap; 0 once the
    // writing stopped (the capacity, a declined overlap, no spreadsheet).
    int AddSuperRow(double chainage, double left, double right, int curve);
    // The curve and the next across the straight between them: 0 apart
    // (or not examined without the design speed), 1 reverse curves, -1 the
    // same way round with a short straight, -2 the same way round and to
    // be developed as one. A straight between reverse curves too short for
    // their development is told in the output window.
    short CheckCurvePair(HorElement* curve, double maxTangent);
    // The rows joining the superelevation of two curves the same way round
    // (sign that of current): the chainage of the last row written, or the
    // end of previous; *tooShort set when current is too short to carry
    // the joining development.
    double JoinCurveSuper(HorElement* previous, HorElement* current, double minCurveLength, double minRunoff,
                          int sign, int* tooShort);
    // The rows of one curve after sheet row row; 0 when writing stopped.
    int DevelopCurveSuper(HorElement& curve, int row);
    // Every curve's superelevation read back from its rows in the sheet.
    void ReadCurveSuper();
    // The rows of the curves marked by the curve dialog written again;
    // with all set the Crossfalls sheet is rebuilt from them.
    void RedevelopCurves(int all);
    // The rows a joined pair's development leaves under first's number,
    // written with second's: the join's row (kJoinRowOnFirst), first's
    // last row brought back to its start (kLastRowRewritten), or none.
    enum { kNoSharedRow, kJoinRowOnFirst, kLastRowRewritten };
    int JoinedRowsOn(HorElement& first, HorElement& second);
    // The last row written brought back to the start of previous at two
    // thirds of its rate, turned by sign.
    void BringBackToCurveStart(const HorElement& previous, double sign);
    // The number of the curve nearest to the chainage, 0 for none.
    int CurveNear(double chainage);
    // The graphical editor's slave edit: the curve dialog on the curve
    // nearest to the chainage and its rows written again.
    void SlaveEditAt(double chainage);
    int Warnings() const { return m_warnings; }
    void SetWarnings(int warnings) { m_warnings = warnings; }
    // The alignment's first and last element chainages from the elements.
    void NoteAlignmentEnds();

    // The kerb names typed into the current kerb sheet turned into the
    // kerb numbers of its hidden columns; a name no library holds asked
    // about, cell by cell.
    void ResolveKerbNames();
    // The empty sheets filled with two rows at the ends of the road's range
    // from the road's first template; the width, crossfall and template
    // rows also go to the design file.
    void EnterDefaults();
    // The template names of the design file as the Templates sheet's drop
    // lists.
    void SetTemplateDropLists();
    const std::string& TemplateNames() const { return m_templateNames; }

    // The current class: deletes the current object; the design sequence
    // waiting at the edge step goes on with level generation.
    static void OnEdgeClassKill();

    // The edge editor: the road-window edge view and the five edge sheets
    // filled from the design file; 0 when the sheets cannot be made or
    // loaded.
    int OpenEditor();
    // The sheets made (or emptied when open) in the road's layout; 0 when
    // the frame cannot be made.
    int SetupSingleSheet();
    int SetupDualSheet();
    // The design file's edge sections into the sheets; 0 without a design
    // file or when a section holds more rows than the sheets.
    int LoadSheet();
    // The sheets into the design file, which is saved; a section loaded
    // cut is left as the file holds it.
    void SaveSheet();
    // The control list from the sheets.
    void BuildListFromSheet();
    // Offers edited sheets for saving, then (askGenerate 1) the levels for
    // generating.
    void SaveIfModified(int askGenerate);
    // The kerb chosen for the selected cells of the current kerb sheet.
    void PickKerb(int row, int column);
    // The frame's close and edit hooks and its kerb menu, on the current
    // object.
    static void OnEdgeSheetClose();
    static void OnEdgeSheetEdit();
    static void OnEdgeKerbMenu(int row, int column);

private:
    // The band's straights and labelled curves in view; false without elements.
    bool DrawAlignmentBand(const _bsRECT& view);
    // The drag preview of a rotation the row takes part in; false when it
    // takes part in none.
    bool PreviewRotation(const EdgePointData& own, const EdgePointData& previous, const EdgePointData& next,
                         double x, double& stored);
    // The current sheet's rows a graph draws: from the one before the view's
    // left edge to the one after its right edge; first > last for none.
    void RowsInView(const _bsRECT& view, int& first, int& last);
    // Every point's unset values filled, in list order: crossfalls and
    // widths from the points either side, kerbs and templates carried on.
    void CompleteControlList();
    // The point dialog of the graph's sheet on the record, the widths shown
    // as the nearest row's filled between its neighbours; 1 on OK.
    int EditPoint(EdgePointData& record, const EdgePointData& nearest, int row);
    // CheckOrder on the open sheets.
    int PutSheetsInOrder();
    // The walk over the range's road chainages, the breaks prepared.
    void WalkRange(const std::vector<EdgePointData>& points);
    // Template number into the working template; false after the loading
    // error, the template then absent. dual: its type is a dual one.
    bool LoadSectionTemplate(int number, bool& dual);

    int SetupSheet(bool dual);
    // The Crossfalls sheet made current unless it is: each turn of the
    // frame's sheets lays out its headings again, row by row.
    void ShowCrossfalls();
    // The frame's hooks off (the sheets then change without telling).
    void UnhookSheet();
    // Where GetControlPoint stopped, so that reading the points in turn
    // does not walk the list from its head for each.
    struct Cursor {
        const UI_LIST* list = nullptr;
        int count = 0;
        int n = 0;
        UI_ELEMENT* element = nullptr;
    };
    UI_ELEMENT* PointAt(int n);

    Cursor m_cursor;
    std::vector<CrossfallBreak> m_breaks;
    XSECTION m_section{};
    TEMPLATE m_template{};
    UI_LIST* m_pControlList = nullptr;
    CSpreadFrame* m_pSpread = nullptr;
    UI_LIST m_horList;
    UI_LIST m_kerbGroups;
    double m_edgeSpacing = 15.0;
    int m_activeGraph = 0;
    int m_firstRedraw = 1;
    int m_movingPoint = 0;
    int m_trhMethod = 0;
    int m_warnings = 0;
    INI_LIST* m_pDesFile = nullptr;
    std::string m_text;
    int m_superRow = 0;
    char m_superStopped = 0;
    // The sheet is being rebuilt: the rows below the one written last are
    // the old sheet's, written over rather than moved down, and its last
    // row is kept for the closing row still to come.
    int m_superRebuild = 0;
    std::string m_templateNames;
    int m_templateMismatch = 0;
    int m_horStartIndex = 0;
    // Per sheet: its section holds more rows than the sheet took, so it is
    // not written until the limit is raised and the sheets loaded again.
    bool m_sectionCut[5] = {};
};
