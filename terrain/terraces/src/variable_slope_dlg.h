#pragma once
// "Variable Slope Details", the second of the two: the user is walked round
// the traced perimeter side by side, the side in hand highlighted in the CAD
// window, and gives each side its cut and fill slopes.

#include <memory>
#include <vector>

#include "terrace_dialog_runners.h"
#include "terrace_settings_dlg.h"

class CVariableSlopeDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 137;
    static constexpr int kCutSlope = 1089, kFillSlope = 1090;

    // perimeter: the traced references, closed (the last repeats the first);
    // its first perimeterCount count. Side k runs from point k - 1 to point k
    // and takes slopes entry k - 1; when the last is done entry 0 is repeated
    // after them, at entry perimeterCount.
    CVariableSlopeDlg(CWnd* parent, const std::vector<unsigned>& perimeter, std::vector<BankSlopes>& slopes);
    ~CVariableSlopeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The side being asked, 1 first; 0 before the dialog starts.
    unsigned Side() const { return m_side; }

private:
    // Side k drawn in the pen, line type 1, at the width.
    void DrawSide(unsigned side, int pen, float width) const;

    const std::vector<unsigned>& m_perimeter;
    std::vector<BankSlopes>& m_slopes;
    unsigned m_count = 0;
    unsigned m_side = 0;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
