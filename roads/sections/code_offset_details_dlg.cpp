/*
 * Lets the user limit a point deletion or transfer to a run of section points, given by offsets or
 * by point codes. The limits live in the shared wizard state and in one project setting: showing
 * the page loads the setting into the state and the state into the edits, and Finish or OK goes
 * the opposite way. The wizard's operation picks the wording when the page is constructed, and
 * byPointCodes picks which pair is enabled and stored. A static initializer at the end hands the
 * page's maker to the wizard.
 */
#include "sections/code_offset_details_dlg.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "sections/section_wizard.h"
#include "shell/dialog_fields.h"
#include "shell/setting_list.h"

namespace {

using C = CCodeOffsetDetailsDlg;

// The page's controls under the caption it takes as it is made.
DlgTemplate LimitsTemplate(const char* caption, const char* offsetText, const char* codeText) {
    return DlgTemplate{
        C::kResourceId,
        caption,
        {
            {C::kOffsetLabel, DlgKind::Static, offsetText, nullptr, 7, 9, 120, 8},
            {C::kLeftOffset, DlgKind::Edit, "", nullptr, 7, 21, 60, 12},
            {-1, DlgKind::Static, "and", nullptr, 73, 23, 16, 8},
            {C::kRightOffset, DlgKind::Edit, "", nullptr, 93, 21, 60, 12},
            {C::kCodeLabel, DlgKind::Static, codeText, nullptr, 7, 45, 120, 8},
            {C::kLeftCode, DlgKind::Edit, "", nullptr, 7, 57, 60, 12},
            {-1, DlgKind::Static, "and", nullptr, 73, 59, 16, 8},
            {C::kRightCode, DlgKind::Edit, "", nullptr, 93, 57, 60, 12},
        },
        219,
        166,
    };
}

const DlgTemplate& Template(bool transfer) {
    // Both templates are built once, on first use, and live until the program ends, so the
    // returned reference stays valid for the page.
    static const DlgTemplate kRemoval =
        LimitsTemplate("Section Point Deletion", "Delete between offsets", "Delete between point codes");
    static const DlgTemplate kTransfer =
        LimitsTemplate("Section Point Transfer", "Transfer between offsets", "Transfer between point codes");
    return transfer ? kTransfer : kRemoval;
}

constexpr std::array<DbfToolTip, 4> kTips{{
    {C::kLeftCode, "Enter the PLC range between which points should be transferred"},
    {C::kRightCode, "Enter the PLC range between which points should be transferred"},
    {C::kLeftOffset, "Enter the offset range between which points should be transferred"},
    {C::kRightOffset, "Enter the offset range between which points should be transferred"},
}};

constexpr double kOffsetLimit = 10000.0;
constexpr int kCodeLimit = 104;

bool Transferring() {
    return sectionWizardState().operation == kSectionOpTransferPoints;
}

}  // namespace

void LoadSectionLimitSettings() {
    SectionWizardState& s = sectionWizardState();
    const SettingList limits = SettingList::Job("Vazuv", "Process");
    // Fields count from 1 and must keep the order in which StoreSectionLimitSettings writes them.
    s.leftOffset = limits.Double(1, 0.0);
    s.rightOffset = limits.Double(2, 0.0);
    s.leftCode = limits.Int(3, -1);
    s.rightCode = limits.Int(4, 1);
}

void StoreSectionLimitSettings() {
    const SectionWizardState& s = sectionWizardState();
    char text[128];
    // All four limits go into one value, so offsets of -5 and 7.5 with codes -1 and 1 are saved as
    // "-5.000,7.500,-1,1"; offsets are rounded to three decimals.
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%d,%d", s.leftOffset, s.rightOffset, s.leftCode,
                  s.rightCode);
    coreSetJobDefault("Vazuv", "Process", text);
}

struct CCodeOffsetDetailsDlg::Fields {
    CFloatEdit leftOffset;
    CFloatEdit rightOffset;
    CIntEdit leftCode;
    CIntEdit rightCode;
};

// The base class needs its template before m_transfer is set, so the operation is looked up twice.
// From then on m_transfer fixes the page's wording, even if the state's operation changes.
CCodeOffsetDetailsDlg::CCodeOffsetDetailsDlg()
    : CPropertyPage(Template(Transferring())),
      m_fields(std::make_unique<Fields>()),
      m_transfer(Transferring()) {}

// Defined here because unique_ptr needs the complete Fields type to delete it, and the header just
// declares that type.
CCodeOffsetDetailsDlg::~CCodeOffsetDetailsDlg() = default;

BOOL CCodeOffsetDetailsDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    roadNumberField(f.leftOffset, *this, kLeftOffset, -kOffsetLimit, kOffsetLimit, 0.0);
    roadNumberField(f.rightOffset, *this, kRightOffset, -kOffsetLimit, kOffsetLimit, 0.0);
    for (auto [edit, id] : {std::pair{&f.leftCode, kLeftCode}, std::pair{&f.rightCode, kRightCode}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kCodeLimit, kCodeLimit, "%d");
    }
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CCodeOffsetDetailsDlg::OnSetActive() {
    // s refers to the shared record, so the values loaded below are the ones the edits show.
    const SectionWizardState& s = sectionWizardState();
    SectionWizardButtons(s.wholeRange != 0 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH);
    LoadSectionLimitSettings();
    Fields& f = *m_fields;
    f.leftOffset.SetValue(s.leftOffset);
    f.rightOffset.SetValue(s.rightOffset);
    f.leftCode.SetValue(s.leftCode);
    f.rightCode.SetValue(s.rightCode);
    SetWindowText(Transfer() ? "Tranfer Points" : "Remove Points");
    SetDlgItemText(kOffsetLabel, Transfer() ? "Transfer between offsets" : "Delete between offsets");
    SetDlgItemText(kCodeLabel, Transfer() ? "Transfer between point codes" : "Delete between point codes");
    const BOOL codes = s.byPointCodes != 0 ? TRUE : FALSE;
    // The pair not in use is greyed but still shows its stored values.
    for (const int id : {kOffsetLabel, kLeftOffset, kRightOffset})
        GetDlgItem(id)->EnableWindow(!codes);
    for (const int id : {kCodeLabel, kLeftCode, kRightCode})
        GetDlgItem(id)->EnableWindow(codes);
    return CPropertyPage::OnSetActive();
}

// Stores the active pair in the state and the project setting; a corrected edit returns false
// before either is touched. The other pair is saved again from the state, not from its greyed
// edits.
bool CCodeOffsetDetailsDlg::StorePage() {
    Fields& f = *m_fields;
    SectionWizardState& s = sectionWizardState();
    if (s.byPointCodes != 0) {
        const int left = f.leftCode.GetValue();
        const int right = f.rightCode.GetValue();
        // Taken before the test on purpose: with both calls inside the ||, a corrected first edit
        // would leave the second one's TakeCorrection uncalled.
        const bool leftCorrected = f.leftCode.TakeCorrection();
        if (f.rightCode.TakeCorrection() || leftCorrected)
            return false;
        s.leftCode = left;
        s.rightCode = right;
    } else {
        const double left = f.leftOffset.GetValue();
        const double right = f.rightOffset.GetValue();
        if (roadFieldsCorrected({&f.leftOffset, &f.rightOffset}))
            return false;
        s.leftOffset = left;
        s.rightOffset = right;
    }
    StoreSectionLimitSettings();
    return true;
}

void CCodeOffsetDetailsDlg::OnOK() {
    StorePage();
    CPropertyPage::OnOK();
}

LRESULT CCodeOffsetDetailsDlg::OnWizardBack() {
    SectionWizardGoTo(kSectionPageProcess);
    // -1 keeps the property sheet from making its own step back, as the line above has already
    // chosen the page.
    return -1;
}

BOOL CCodeOffsetDetailsDlg::OnWizardFinish() {
    return StorePage() ? TRUE : FALSE;
}

BOOL CCodeOffsetDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CCodeOffsetDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, Transfer() ? "Vazuv/Dialogs/Section_Point_Transfer_Dialog.htm"
                                         : "Vazuv/Dialogs/Section_Point_Deletion_Dialog.htm");
    return TRUE;
}

BOOL CCodeOffsetDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

namespace {

std::unique_ptr<CPropertyPage> MakeCodeOffsetPage() {
    return std::make_unique<CCodeOffsetDetailsDlg>();
}

// Runs during static initialization; the comma expression gives the call a value that the constant
// can hold.
[[maybe_unused]] const bool kCodeOffsetPageSet =
    (SetSectionWizardPage(kSectionPageCodeOffset, &MakeCodeOffsetPage), true);

}  // namespace
