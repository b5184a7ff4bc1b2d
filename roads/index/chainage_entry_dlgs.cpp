/*
 * Runs one dialog class in two forms, chosen by a ChainageEntryKind that holds the texts, the
 * action and whether the field is reset. The derived classes only pass their kind to the base,
 * which finds the matching table and tip through LookOf. Each press of the default button reads
 * the number, heads the listing if that is still to be done, calls the kind's function and returns
 * to the field. OnOK does not call the base version, so a press does not close the dialog.
 */
#include "index/chainage_entry_dlgs.h"

#include <array>

#include "index/chainage_delete.h"
#include "index/chainage_insert.h"
#include "platform/ui/ui_defs.h"
#include "sections/setout_report.h"

namespace {

using D = CIXChainageEntryDlg;

constexpr double kChainageLimit = 10000000.0;

// LookOf recognises this object by its address and the dialog keeps a reference to it, so it has
// to be one lasting object and not a temporary.
const ChainageEntryKind kInsertion{CIXInsertDetailsDlg::kResourceId,
                                   "Chainage Insertion",
                                   "Chainage to Insert",
                                   "Insert",
                                   "Enter the chainage to insert",
                                   "Vazuv/Dialogs/Chainage_Insertion_Dialog.htm",
                                   "  Chainage Insertion",
                                   "  ==================",
                                   true,
                                   &InsertIndexChainage};

const ChainageEntryKind kDeletion{CIXDeleteDetailsDlg::kResourceId,
                                  "Chainage Deletion",
                                  "Chainage to delete",
                                  "Delete",
                                  "Enter the chainage to delete",
                                  "Vazuv/Dialogs/Chainage_Deletion_Dialog.htm",
                                  "  Chainage Deletion",
                                  "  =================",
                                  false,
                                  &DeleteIndexChainage};

// Each kind's table and tip, made once and kept for its dialogs.
struct EntryLook {
    DlgTemplate table;
    std::array<DbfToolTip, 1> tips;
};

// Both dialogs share size and layout; the id, caption, group label, button text and tip come from
// the kind. The action button carries IDOK and is the default, so Enter in the field applies the
// chainage.
EntryLook MakeLook(const ChainageEntryKind& kind) {
    return {DlgTemplate{kind.resourceId,
                        kind.caption,
                        {
                            {-1, DlgKind::GroupBox, kind.label, nullptr, 7, 5, 120, 32},
                            {D::kChainage, DlgKind::Edit, "", nullptr, 17, 17, 100, 12},
                            {IDOK, DlgKind::DefPushButton, kind.button, nullptr, 135, 8, 50, 14},
                            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 135, 26, 50, 14},
                            {IDHELP, DlgKind::PushButton, "&Help", nullptr, 135, 44, 50, 14},
                        },
                        192,
                        65},
            {{{D::kChainage, kind.tip}}}};
}

const EntryLook& LookOf(const ChainageEntryKind& kind) {
    // Made at the first call and kept to the end of the program, so the constructor can hand the
    // base class references into them.
    static const EntryLook insertion = MakeLook(kInsertion), deletion = MakeLook(kDeletion);
    // The test is on the address, not the contents: any object other than kInsertion, even a copy
    // of it, gets the deletion's look.
    return &kind == &kInsertion ? insertion : deletion;
}

}  // namespace

struct CIXChainageEntryDlg::Fields {
    CFloatEdit chainage;
};

CIXChainageEntryDlg::CIXChainageEntryDlg(CWnd* parent, const ChainageEntryKind& kind)
    : CRoadHelpDialog(LookOf(kind).table, parent, kind.help, LookOf(kind).tips),
      m_fields(std::make_unique<Fields>()),
      m_kind(kind) {}

CIXChainageEntryDlg::~CIXChainageEntryDlg() = default;

BOOL CIXChainageEntryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Negative chainages are allowed, down to -10000000, and the field starts at 0.
    roadNumberField(m_fields->chainage, *this, kChainage, -kChainageLimit, kChainageLimit, 0.0);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXChainageEntryDlg::OnOK() {
    CFloatEdit& field = m_fields->chainage;
    const double chainage = field.GetValue();
    // When the field reports a correction, this press ends before anything is listed or applied,
    // and the user has to press again.
    if (field.TakeCorrection())
        return;
    // The heading waits for the first accepted chainage, so a dialog opened and cancelled writes
    // nothing to the listing.
    if (!m_listed) {
        SetOutLine(m_kind.heading);
        SetOutLine(m_kind.underline);
        SetOutLine("");
        m_listed = true;
    }
    m_kind.apply(chainage);
    if (m_kind.resetAfter)
        field.SetValue(0.0);
    // The press may have moved the focus to the button. Going back to the field and selecting all
    // its text lets the next chainage be typed straight over the old one.
    GotoDlgCtrl(&field);
    field.SetSel(0, -1);
}

// The blank line closes a listing that was begun.
void CIXChainageEntryDlg::OnCancel() {
    if (m_listed)
        SetOutLine("");
    CDialog::OnCancel();
}

CIXInsertDetailsDlg::CIXInsertDetailsDlg(CWnd* parent) : CIXChainageEntryDlg(parent, kInsertion) {}

CIXDeleteDetailsDlg::CIXDeleteDetailsDlg(CWnd* parent) : CIXChainageEntryDlg(parent, kDeletion) {}
