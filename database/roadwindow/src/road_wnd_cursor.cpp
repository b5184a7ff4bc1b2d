// The cursor placed by the program: locked to a fixed grade, or jumped to
// typed values.

#include <array>

#include "core/defaults.h"
#include "database/road/chainage_names.h"
#include "database/roadwindow/road_wnd.h"
#include "jump_dlg.h"
#include "road_text_format.h"

void CRoadWnd::FixGrade(PNT_2D_record p, double slope) {
    m_fixedGrade = 1;
    m_gradeAnchor = p;
    m_slope = slope;
    SetSnap(RoadTextFormat("Slp: %.3lf%%", slope * 100.0).c_str());
    SetCursorPos(p);
}

void CRoadWnd::UnfixGrade() {
    SetSnap("");
    m_fixedGrade = 0;
}

// The jump is absolute or relative as the user chose last in the project.
void CRoadWnd::JumpTo(PNT_2D_record& p) {
    std::array<char, 256> mode{};
    coreGetJobDefault("Vazuv", "CursorJump", "A", mode.data(), static_cast<int>(mode.size()));
    const double shown = m_equations != 0 ? dbfEquationChg(p.x) : p.x;
    CJumpDlg dialog(this, shown, p.y, mode[0]);
    if (dialog.DoModal() == IDOK) {
        if (dialog.Mode() == 'A') {
            coreSetJobDefault("Vazuv", "CursorJump", "A");
            const double x = dialog.Offset();
            SetCursorPos(PNT_2D_record{m_equations != 0 ? dbfChgEquation(x) : x, dialog.Elevation()});
        } else {
            coreSetJobDefault("Vazuv", "CursorJump", "R");
            p.x += dialog.Offset();
            p.y += dialog.Elevation();
            SetCursorPos(p);
        }
    }
    ForceMove(m_cursor);
}
