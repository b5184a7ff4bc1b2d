#pragma once
// Parallel line definitions: the drawing's parallel defaults record (up to
// nine lines beside a setting-out run, each with its pen, line type, width
// and offset), its start values, the verb PARLLDEF and the "Multiple
// Parallel Lines" dialog with its grid of the nine lines.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog.h"

class tCadView;
class CFloatEdit;
class CIntEdit;
class CParallelPenCell;
class tCadEngine;
class tDrawingDocument;

// Field offsets of the parallel defaults record. The per-line arrays have
// ten slots; lines are numbered 1 to 9 and slot 0 is not used.
struct ParallelDefaultsLayout {
    static constexpr std::int32_t kDrawFresh = 12;     // int16: 1 new run, 0 existing perimeter
    static constexpr std::int32_t kCount = 46;         // int16, 1 to 9
    static constexpr std::int32_t kLineTypes = 48;     // int16 x 10; 255 by layer
    static constexpr std::int32_t kPens = 68;          // int32 x 10
    static constexpr std::int32_t kWidths = 108;       // float x 10, paper units
    static constexpr std::int32_t kOffsets = 148;      // double x 10, world units, + right of the run
    static constexpr std::int32_t kStartAngle = 228;   // double, degrees
    static constexpr std::int32_t kEndAngle = 236;     // double, degrees
    static constexpr std::int32_t kStraight = 244;     // int16: 1 straight legs, 0 line-arc-line
    static constexpr std::int32_t kCloseEnds = 246;    // int16
    static constexpr std::int32_t kFillet = 248;       // int16
    static constexpr std::int32_t kEndLineType = 252;  // int16, end-closing lines
    static constexpr std::int32_t kEndPen = 254;       // int32
    static constexpr std::int32_t kEndWidth = 258;     // float
};
static_assert(ParallelDefaultsLayout::kLineTypes + 2 * 10 == ParallelDefaultsLayout::kPens);
static_assert(ParallelDefaultsLayout::kPens + 4 * 10 == ParallelDefaultsLayout::kWidths);
static_assert(ParallelDefaultsLayout::kWidths + 4 * 10 == ParallelDefaultsLayout::kOffsets);
static_assert(ParallelDefaultsLayout::kOffsets + 8 * 10 == ParallelDefaultsLayout::kStartAngle);
static_assert(ParallelDefaultsLayout::kEndWidth + 4 == kParallelDefaultsLength);

inline constexpr int kMaxParallelLines = 9;
inline constexpr std::int16_t kParallelLineTypeByLayer = 255;
// The end angles PARLLDEF keeps to.
inline constexpr double kParallelLeastAngle = 5.0;
inline constexpr double kParallelMostAngle = 175.0;

// A view of a parallel defaults record (it does not own the bytes). Line
// numbers outside 0 to 9 read as zero and are not written.
class CAD_EXPORT tParallelDefaults {
public:
    explicit tParallelDefaults(std::uint8_t* record) : m_r(record) {}
    std::uint8_t* Record() const { return m_r; }

    std::int16_t GetDrawFresh() const;
    void SetDrawFresh(std::int16_t value);
    std::int16_t GetCount() const;
    void SetCount(std::int16_t value);
    std::int16_t GetLineType(int line) const;
    void SetLineType(int line, std::int16_t value);
    std::int32_t GetPen(int line) const;
    void SetPen(int line, std::int32_t value);
    float GetWidth(int line) const;
    void SetWidth(int line, float value);
    double GetOffset(int line) const;
    void SetOffset(int line, double value);
    double GetStartAngle() const;
    void SetStartAngle(double value);
    double GetEndAngle() const;
    void SetEndAngle(double value);
    std::int16_t GetStraight() const;
    void SetStraight(std::int16_t value);
    std::int16_t GetCloseEnds() const;
    void SetCloseEnds(std::int16_t value);
    std::int16_t GetFillet() const;
    void SetFillet(std::int16_t value);
    std::int16_t GetEndLineType() const;
    void SetEndLineType(std::int16_t value);
    std::int32_t GetEndPen() const;
    void SetEndPen(std::int32_t value);
    float GetEndWidth() const;
    void SetEndWidth(float value);

private:
    std::uint8_t* m_r;
};

// The drawing's parallel defaults record.
CAD_EXPORT tParallelDefaults cadParallelDefaultsOf(tDrawingDocument& engine);
// The values a window's drawing set-up gives the record: one line; lines 1
// to 9 with line type 1, pen 1 and offset -5 x line number; both angles 90;
// straight legs and closed-off ends. The other fields are left alone.
CAD_EXPORT void cadResetParallelDefaults(tParallelDefaults defaults);

// The verb PARLLDEF: the record from typed answers while a macro runs or
// typed-ahead text waits, else from the dialog. 1 when the dialog is
// cancelled, else 0 with both angles kept within 5 to 175 degrees and the
// drawing marked changed.
CAD_EXPORT std::int32_t cadParallelDefaults(tCadEngine& engine);

// The pen chooser a right click on a pen cell opens (the style commands
// register theirs): the pen chosen, or the given one when the choice is
// cancelled. Without one a right click changes nothing.
using tParallelPenChooser = int (*)(CWnd* parent, tCadView* view, int pen);
CAD_EXPORT void cadSetParallelPenChooser(tParallelPenChooser chooser);

// The grid of the nine lines inside the dialog: one row of cells per line
// (pen, line type, width in the width unit, offset as a length).
class CAD_EXPORT CParallelDefGrid {
public:
    static constexpr int kRows = kMaxParallelLines;
    static constexpr int kColumns = 4;
    // The control id of a cell: rows from 1, columns from 0.
    static constexpr int CellId(int row, int column) { return 3000 + 10 * row + column; }

    CParallelDefGrid(tCadView* window, CDialog& dialog);
    ~CParallelDefGrid();

    // Binds the cells and fills the line-type lists (the dialog's set-up).
    void OnSetup();
    // Fills the cells from the record; a pen or line type out of range is
    // first set to 1 in the record.
    void SetData(tParallelDefaults defaults);
    // Writes the cells back into the record. A cell that was not changed
    // keeps its stored value exactly.
    void GetData(tParallelDefaults defaults);
    // The given number of cells of a row, from the first, made read only
    // (grey) or editable (black).
    void SetRowReadOnly(int row, int columns, bool readOnly);
    // Rows 1 to count editable, the others read only.
    void EnableRows(int count);
    // The hint of a data cell's column; empty for others.
    static const char* OnHint(int column);
    // A right click on the pen cell of an editable row: the pen chooser,
    // opened at the cell's pen, puts the chosen pen into the cell.
    void OnPenRightClick(int row);

    bool IsRowReadOnly(int row) const;
    // The text colour of a row: grey (8421504) when read only, else black.
    std::uint32_t RowTextColour(int row) const;
    // The colours of a cell's edit field, asked before it paints: the row's
    // text colour into the context, and the brush behind the text (a pen cell
    // shows its pen's colour); null for controls that are not cells.
    HBRUSH CellColours(CDC& dc, int id);
    int GetWidthUnit() const { return m_widthUnit; }

private:
    std::string CellText(int row, int column) const;
    int LineTypeCount() const;

    tCadView* m_window;
    CDialog& m_dialog;
    int m_widthUnit = 0;
    // The width cells' format: two decimals and the width unit's name.
    std::string m_widthFormat;
    std::array<std::unique_ptr<CParallelPenCell>, kRows + 1> m_pens;
    std::array<std::unique_ptr<CFloatEdit>, kRows + 1> m_widths;
    std::array<bool, kRows + 1> m_readOnly{};
    std::array<CBrush, kRows + 1> m_penBrushes;
    // The texts the last SetData showed, to tell the cells the user changed.
    std::array<std::array<std::string, kColumns>, kRows + 1> m_shown;
};

class CAD_EXPORT CNewParallelLineDlg : public CDialog {
public:
    static constexpr int IDD = 165;
    static constexpr int kDrawFresh = 100;
    static constexpr int kExistingPerimeter = 101;
    static constexpr int kLineArcLine = 102;
    static constexpr int kCount = 103;
    static constexpr int kCloseEnds = 109;
    static constexpr int kFillet = 110;
    static constexpr int kStartAngle = 111;
    static constexpr int kEndAngle = 112;
    static constexpr int kGridFrame = 2512;
    static constexpr int kCountSpin = 2571;

    // Works on a copy of the record, written back on OK.
    CNewParallelLineDlg(tCadView* window, tParallelDefaults defaults, CWnd* parent = nullptr);
    ~CNewParallelLineDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnOK() override;

    CParallelDefGrid& Grid() { return *m_grid; }

private:
    tCadView* m_window;
    tParallelDefaults m_target;
    std::array<std::uint8_t, kParallelDefaultsLength> m_copy{};
    std::unique_ptr<CParallelDefGrid> m_grid;
    std::unique_ptr<CIntEdit> m_countEdit;
    std::unique_ptr<CFloatEdit> m_startEdit;
    std::unique_ptr<CFloatEdit> m_endEdit;
};
