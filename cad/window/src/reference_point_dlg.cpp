/*
 * Lets the user type a drawing's reference point in world coordinates while callers keep it in
 * drawing coordinates. The store reaches the dialog through a function registered during static
 * initialisation, which finds the drawing's window and runs the dialog modally. The dialog
 * converts the point when it opens and converts it back on OK, working on copies that are handed
 * to the caller afterwards.
 */
#include "cad/window/reference_point_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "cad/base/window_services.h"
#include "cad/file/drawing_store.h"
#include "cad/window/cad_window.h"

namespace {

const DlgTemplate kRefPointTemplate{
    0,
    "Enter Drawing Reference Point",
    {
        {-1, DlgKind::Static, "X =", "x"},
        {CRefPointDlg::kX, DlgKind::Edit, "", "x"},
        {-1, DlgKind::Static, "Y =", "y"},
        {CRefPointDlg::kY, DlgKind::Edit, "", "y"},
        {IDOK, DlgKind::DefPushButton, "&OK"},
        {CRefPointDlg::kFromDrawing, DlgKind::PushButton, "&Enter From Drawing"},
    },
};

}  // namespace

CRefPointDlg::CRefPointDlg(CCadWindow& window, double& x, double& y)
    : CDialog(kRefPointTemplate, &window), m_window(window), m_x(x), m_y(y) {}

BOOL CRefPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    double x = m_x, y = m_y;
    // Only local copies are converted, so the bound point stays in drawing coordinates until OK.
    m_window.Engine().DrawingToWorld(x, y);
    char text[64];
    std::snprintf(text, sizeof text, "%lg", x);
    SetDlgItemText(kX, text);
    std::snprintf(text, sizeof text, "%lg", y);
    SetDlgItemText(kY, text);
    return TRUE;
}

BOOL CRefPointDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kFromDrawing) {
        // Result 0 tells the caller that the point is to come from the drawing; its x and y are
        // then left alone.
        EndDialog(0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRefPointDlg::OnOK() {
    char text[100] = {};
    GetDlgItemText(kX, text, sizeof text);
    double x = std::strtod(text, nullptr);
    GetDlgItemText(kY, text, sizeof text);
    double y = std::strtod(text, nullptr);
    // Both coordinates are read before the conversion because it takes them as a pair.
    m_window.Engine().WorldToDrawing(x, y);
    m_x = x;
    m_y = y;
    EndDialog(1);
}

void CRefPointDlg::OnCancel() {
    // The result is 1 as for OK, but the bound values still hold the point passed in.
    EndDialog(1);
}

namespace {

// The store shows this dialog for REFERENCEPROMPT over the drawing's window.
const bool referenceDialogRegistered = [] {
    cadDrawingOfficeCalls().referencePointDialog = [](tDrawingDocument& engine, double& x, double& y) {
        CCadWindow* window = cadWindowOf(engine);
        // Gives -1 when the drawing has no window to show the dialog over.
        return window != nullptr && window->m_hWnd != nullptr ? cadAskReferencePoint(*window, x, y) : -1;
    };
    return true;
}();

}  // namespace

std::int16_t cadAskReferencePoint(CCadWindow& window, double& x, double& y) {
    double cx = x, cy = y;
    CRefPointDlg dialog(window, cx, cy);
    const INT_PTR result = dialog.DoModal();
    if (result != 0) {
        x = cx;
        y = cy;
    }
    return static_cast<std::int16_t>(result);
}
