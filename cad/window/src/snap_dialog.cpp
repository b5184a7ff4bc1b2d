/*
 * Lets the user pick the cursor's snap mode from a group of radio buttons whose control ids are
 * the snap letters themselves, so no table between the two is needed. OnInitDialog reads the
 * letter from the window's cursor, OnCommand follows the clicks in m_letter, and OnOK alone writes
 * it back, so Cancel leaves the cursor as it was.
 */
#include "cad/window/snap_dialog.h"

#include <cctype>
#include <cstring>

#include "cad/base/window_services.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/window/cad_window.h"

namespace {

const DlgTemplate kSnapTemplate{
    0,
    "Snap Modes",
    {
        {CSnapDlg::kFreehand, DlgKind::RadioButton, "&Freehand", "snap"},
        {CSnapDlg::kGeomIntersection, DlgKind::RadioButton, "Geom &Intersection", "snap"},
        {CSnapDlg::kGrabAll, DlgKind::RadioButton, "Grab &All", "snap"},
        {CSnapDlg::kIntersection, DlgKind::RadioButton, "I&ntersection", "snap"},
        {CSnapDlg::kGrid, DlgKind::RadioButton, "&Grid", "snap"},
        {CSnapDlg::kCircleCentre, DlgKind::RadioButton, "Circle C&enter", "snap"},
        {CSnapDlg::kPoint, DlgKind::RadioButton, "&Point", "snap"},
        {CSnapDlg::kNearest, DlgKind::RadioButton, "Nearest &Line/Arc", "snap"},
        {CSnapDlg::kPerp, DlgKind::RadioButton, "Pe&rp", "snap"},
        {CSnapDlg::kTan, DlgKind::RadioButton, "&Tan", "snap"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr char kLetters[] = "FIAZGEJNPT";

// Id 0 must be kept out because strchr also finds the closing zero of kLetters; IDOK and IDCANCEL
// fail the search and go on to CDialog.
bool IsSnapButton(int id) {
    return id > 0 && id < 128 && std::strchr(kLetters, id) != nullptr;
}

}  // namespace

CSnapDlg::CSnapDlg(CCadWindow& window) : CDialog(kSnapTemplate, &window), m_window(window) {}

BOOL CSnapDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    // Free movement is stored as '0' as well as 'F'.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m_window.Cursor().SnapLetter())));
    if (letter == '0')
        letter = 'F';
    // A letter without a button is kept too: nothing is ticked, and OK without a click hands that
    // letter back.
    m_letter = letter;
    if (IsSnapButton(letter))
        CheckDlgButton(letter, 1);
    return TRUE;
}

BOOL CSnapDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (IsSnapButton(id)) {
        m_letter = static_cast<char>(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSnapDlg::OnOK() {
    // The letter goes in first, so the shape is updated with the new snap already set.
    m_window.Cursor().SetSnapLetter(m_letter);
    m_window.Input().UpdateCursorShape();
    CDialog::OnOK();
}

std::int32_t cadSnapDialogCommand(tDrawingDocument& engine) {
    if (CCadWindow* window = cadWindowOf(engine)) {
        CSnapDlg dialog(*window);
        dialog.DoModal();
    }
    return 0;
}
