#pragma once
// "Alignment Analysis": the chainage ranges of the road to be rated, each
// given its harmonic mean visibility, its bendiness and the alignment
// constraint they make, listed; the ranges kept in the design file's
// [SpeedRanges].

#include <string>
#include <vector>

#include "platform/grid/ug_ctrl.h"
#include "platform/ui/dialog.h"

struct SpeedRange {
    double from = 0.0;
    double to = 0.0;
};

// The range between from and to (either order) added to consecutive ranges
// in chainage order: the first range holding it is split at its ends (a
// common end makes two ranges of it, else three); one holding none goes
// first when it ends at or before the first range and starts before it,
// last when it starts at or after the last range's end and ends after it.
// False, nothing changed, for a range overlapping the others.
bool AddSpeedRange(std::vector<SpeedRange>& ranges, double from, double to);

// The range grid: From and To per row, 100 numbered rows.
class CSpeedGrid : public CUGCtrl {
public:
    static constexpr long kRows = 100;
    static constexpr int kCut = 1000, kCopy = 1001, kPaste = 1002, kInsertRow = 2000, kDeleteRow = 2001;

    void OnSetup() override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    using CUGCtrl::OnKeyDown;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    int OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* string) override;

    // The leading rows whose From holds text, up to the first whose From
    // and To are both 0.
    std::vector<SpeedRange> Ranges() const;
    // Rows 0 on given the ranges; the rows after the count ranges they
    // replace move down to make room, none is lost.
    void PutRanges(const std::vector<SpeedRange>& ranges, std::size_t count);
    void SetRow(long row, const SpeedRange& range);
    // An empty row at row; the rows keep their number unless the last one
    // holds text.
    void InsertEmptyRow(long row);
    // The selected rows gone, as many empty ones appended.
    void DeleteSelectedRows();
    bool Changed() const { return m_changed; }

private:
    void Renumber(long from);
    bool RowEmpty(long row) const;
    bool m_changed = false;
};

class CCalcDesignSpeedDlg : public CDialog {
public:
    static constexpr int kResourceId = 276;
    static constexpr int kGrid = 1791, kAddRange = 1798;

    explicit CCalcDesignSpeedDlg(CWnd* parent);
    ~CCalcDesignSpeedDlg() override;

    BOOL OnInitDialog() override;
    // The ranges evaluated and listed, and stored; the dialog closes also
    // when the evaluation stops, nothing stored then.
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // A range asked for and added to the grid's (see AddSpeedRange).
    void OnAddRange();
    // VISI, B and Ac of every range: 1, or 0 after a cancel, an error or Escape.
    int Evaluate();
    // Degrees of direction change per km of the horizontal alignment's
    // straights from a to b, b cut to the road's last chainage. A range with
    // nothing left after the cut is 0 (beyond set when it starts at or past
    // the road's end).
    double Bendiness(double a, double b, bool* beyond = nullptr) const;
    // The angle between two bearings (radians), 0 to pi.
    static double BearingDifference(double first, double second);

    CSpeedGrid& Grid() { return m_grid; }
    int Dual() const { return m_dual; }
    // The design file's ranges, seeded by the coordination range.
    void LoadRanges();
    // The ranges as [SpeedRanges] Line1, Line2 ...
    void StoreRanges(const std::vector<SpeedRange>& ranges) const;

private:
    void ReportRanges(const std::vector<SpeedRange>& ranges) const;

    CSpeedGrid m_grid;
    int m_dual = 0;
    // Per range while an evaluation runs.
    std::vector<SpeedRange> m_ranges;
    std::vector<double> m_visi, m_bendiness, m_constraint;
    std::vector<bool> m_beyond;
};
