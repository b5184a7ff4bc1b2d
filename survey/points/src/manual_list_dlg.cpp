/*
 * Runs a dialog that prints listing lines one at a time: a radio pair picks an existing point or
 * free text, and Print sends one line. The listing type in the shared settings decides which
 * fields are enabled, so it has to be set before the dialog opens. Point name and page numbers are
 * read from those settings at the start and written back at each point print, while the text and
 * the comment start from fixed wording each time.
 */
#include "survey/points/manual_list_dlg.h"

#include <array>
#include <string>

#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/point_lookup.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/list_report.h"

namespace {

using D = CManualListDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Manual Listing",
    {
        {D::kCoordinate, DlgKind::RadioButton, "Coordinate", "mode", 10, 9, 70, 10},
        {D::kTextMode, DlgKind::RadioButton, "Line of text", "mode", 10, 23, 70, 10},
        {-1, DlgKind::Static, "Point name", nullptr, 90, 10, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 186, 8, 80, 12},
        {-1, DlgKind::Static, "Line of text", nullptr, 10, 43, 80, 8},
        {D::kText, DlgKind::Edit, "", nullptr, 90, 41, 176, 12},
        {-1, DlgKind::Static, "Comment", nullptr, 10, 61, 80, 8},
        {D::kComment, DlgKind::Edit, "", nullptr, 90, 59, 176, 12},
        {-1, DlgKind::Static, "Fieldbook page number", nullptr, 10, 79, 90, 8},
        {D::kBookPage, DlgKind::Edit, "", nullptr, 106, 77, 40, 12},
        {-1, DlgKind::Static, "Calculation page number", nullptr, 10, 97, 90, 8},
        {D::kCalcPage, DlgKind::Edit, "", nullptr, 106, 95, 40, 12},
        {IDOK, DlgKind::DefPushButton, "Print", nullptr, 154, 114, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 216, 114, 50, 14},
    },
    274,
    135,
};

constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kName, "Name of existing point to list"},
    {D::kCoordinate, "List an existing coordinate"},
    {D::kTextMode, "Append a line of text to the listing"},
    {D::kText, "Text to append to list"},
    {D::kComment, "Additional comment to list"},
    {D::kBookPage, "A page number to be listed"},
    {D::kCalcPage, "A page number to be listed"},
}};

constexpr char kCoordinateOnly[] = "Enabled only for 'Coordinate' option";
constexpr char kTextOnly[] = "Enabled only for 'Line of text' option";

// kListYX and kListYXZ leave the comment field disabled.
bool HasComment(int type) {
    return type == kListYXC || type == kListYXZC || type == kListYXPC || type == kListYXZPC;
}

// These types are a subset of those in HasComment: kListYXPC opens the comment and both page
// fields, kListYXC the comment alone.
bool HasPages(int type) {
    return type == kListYXPC || type == kListYXZPC;
}

}  // namespace

struct CManualListDlg::Fields {
    CNamesEdit name;
};

CManualListDlg::CManualListDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Manual_Listing_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, after Fields is defined, because unique_ptr needs the complete type to delete
// it.
CManualListDlg::~CManualListDlg() = default;

BOOL CManualListDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const ListCommandSettings& s = listCommandSettings();
    CNamesEdit& name = m_fields->name;
    // Attaches the wrapper to the edit control's window; the name is set through the wrapper, so
    // this has to come first.
    name.SubclassDlgItem(kName, this);
    name.SetAllowSuffixes(true);
    name.SetName(s.pointName.c_str());
    SetDlgItemText(kText, "line of text");
    SetDlgItemText(kComment, "comment");
    SetDlgItemText(kBookPage, s.bookPage.c_str());
    SetDlgItemText(kCalcPage, s.calcPage.c_str());
    // Clears the buttons with ids from kCoordinate to kTextMode and checks the last argument.
    // EnableFields reads the result, so the choice has to be made before it runs.
    CheckRadioButton(kCoordinate, kTextMode, kCoordinate);
    EnableFields();
    FocusField(kName);
    // The focus is set here.
    return FALSE;
}

bool CManualListDlg::CoordinateMode() const {
    return IsDlgButtonChecked(kCoordinate) == BST_CHECKED;
}

// Text mode opens the text field alone. Coordinate mode opens the name, plus comment and pages as
// the listing type allows: with kListYXC the name and comment are enabled, and the text and both
// page fields are not.
void CManualListDlg::EnableFields() {
    const int type = listCommandSettings().listingType;
    const bool coordinate = CoordinateMode();
    GetDlgItem(kName)->EnableWindow(coordinate ? TRUE : FALSE);
    GetDlgItem(kText)->EnableWindow(coordinate ? FALSE : TRUE);
    GetDlgItem(kComment)->EnableWindow(coordinate && HasComment(type) ? TRUE : FALSE);
    GetDlgItem(kBookPage)->EnableWindow(coordinate && HasPages(type) ? TRUE : FALSE);
    GetDlgItem(kCalcPage)->EnableWindow(coordinate && HasPages(type) ? TRUE : FALSE);
}

// Selects the whole content as well, so that typing replaces it.
void CManualListDlg::FocusField(int id) {
    auto* edit = static_cast<CEdit*>(GetDlgItem(id));
    GotoDlgCtrl(edit);
    edit->SetSel(0, -1);
}

BOOL CManualListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kCoordinate || id == kTextMode) && HIWORD(wParam) == BN_CLICKED) {
        // Has to run before the focus moves, since a disabled window cannot take the keyboard
        // focus.
        EnableFields();
        FocusField(id == kCoordinate ? kName : kText);
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CManualListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        // A disabled control answers with the option that enables it; an enabled one goes on to
        // the base class for its usual tip.
        if (control != nullptr && control->IsWindowEnabled() == FALSE) {
            const int id = control->GetDlgCtrlID();
            if (id == kText)
                request->lpszText = kTextOnly;
            else if (id == kName || id == kComment || id == kBookPage || id == kCalcPage)
                request->lpszText = kCoordinateOnly;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

void CManualListDlg::OnOK() {
    // The dialog stays open for the next line.
    if (CoordinateMode())
        PrintPoint();
    else
        PrintText();
}

// Name and page numbers are stored before the lookup, so they are kept even when the point is not
// found and nothing is printed. Pages and comment are read whatever the listing type, also from
// disabled fields.
void CManualListDlg::PrintPoint() {
    ListCommandSettings& s = listCommandSettings();
    // Room for 16 characters and the terminating null.
    char name[17] = "";
    m_fields->name.GetName(name);
    std::string comment;
    GetDlgItemText(kBookPage, s.bookPage);
    GetDlgItemText(kCalcPage, s.calcPage);
    GetDlgItemText(kComment, comment);
    s.pointName = name;
    SURVCOORD rec{};
    if (dbfLookup(kLookupFind, name, rec) == 0)
        return;
    surveyListManualPoint(rec, comment.c_str());
}

void CManualListDlg::PrintText() {
    std::string text;
    GetDlgItemText(kText, text);
    // The text is passed as an argument and not as the format, so a percent sign in it prints as
    // typed.
    surveyOutputLine("  %s", text.c_str());
}
