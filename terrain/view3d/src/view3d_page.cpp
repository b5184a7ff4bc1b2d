/*
 * Gives the dialog's pages their shared handling of changes, spin buttons, tips and help. A page
 * registers its number fields with AddSpinField; from then on OnNotify matches a spin's message to
 * its field, Step changes the number and OnSpinStep tells the page. Edits, clicks and list choices
 * set the changed flag, and TakeChanges lets a page's Commit copy its controls only when there is
 * something to copy.
 */
#include "view3d_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geometry_numeric.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

// The spin carries no value of a floating-point field: it rests at 0 within this range.
constexpr int kRealSpinReach = 100;

// a beyond b by more than the tolerance every comparison of the view's values uses.
bool Beyond(double a, double b) {
    return a > b + coreTolerance(b);
}

// Null when the control is missing or is no spin button; the callers test for it.
CSpinButtonCtrl* SpinOf(const CWnd& page, int id) {
    return dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(id));
}

}  // namespace

// Only the pointer to the anchor text is kept, so the text must outlive the page.
C3DViewPage::C3DViewPage(const DlgTemplate& pageTemplate, const char* helpAnchor, tToolTipText tips)
    : CPropertyPage(pageTemplate), m_helpAnchor(helpAnchor), m_tips(tips) {}

// Does not set m_initialised; until that is set, TakeChanges allows no copying.
BOOL C3DViewPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Leaving a page commits it, and is not refused whatever Commit answers.
BOOL C3DViewPage::OnKillActive() {
    Commit();
    return TRUE;
}

BOOL C3DViewPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam);
    if (code == EN_CHANGE || code == BN_CLICKED || code == CBN_SELCHANGE)
        m_changed = true;
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL C3DViewPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (terrainAnswerToolTip(*this, lParam, m_tips))
        return TRUE;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->code != UDN_DELTAPOS)
        return CPropertyPage::OnNotify(wParam, lParam, result);
    const auto field = std::find_if(m_spins.begin(), m_spins.end(), [header](const SpinField& f) {
        return static_cast<UINT_PTR>(f.spinId) == header->idFrom;
    });
    if (field == m_spins.end())
        return CPropertyPage::OnNotify(wParam, lParam, result);
    auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
    // Only the sign of the delta counts: a held button that reports 5 still moves the field by one
    // step.
    const bool stepped = change->iDelta != 0 && Step(*field, change->iDelta > 0 ? 1 : -1);
    if (stepped) {
        // Where the spin comes to rest once the step is taken.
        const int rest = field->whole != nullptr ? field->whole->GetValue() : 0;
        // Set so that iPos plus iDelta gives the resting place: a field now at 31 after a delta of
        // 1 gets 30, a floating-point field gets -1 and rests at 0.
        change->iPos = rest - change->iDelta;
        m_changed = true;
        OnSpinStep(field->spinId);
    }
    // A nonzero answer to UDN_DELTAPOS stops the spin from moving, so a refused step leaves spin
    // and field together.
    if (result != nullptr)
        *result = stepped ? 0 : 1;
    return TRUE;
}

// One of field.real and field.whole is set and the other null, as AddSpinField fills them.
bool C3DViewPage::Step(const SpinField& field, int direction) {
    if (field.real != nullptr) {
        const double least = field.real->GetMin(), most = field.real->GetMax();
        const double value = field.real->GetValue() + direction * field.step;
        if (Beyond(value, most) || Beyond(least, value))
            return false;
        // Rounding may carry a sum a hair past the limit; the tolerance lets it through and the
        // clamp puts it on the limit itself.
        field.real->SetValue(std::clamp(value, least, most));
        return true;
    }
    const int least = field.whole->GetMin(), most = field.whole->GetMax();
    int value = field.whole->GetValue() + direction * static_cast<int>(field.step);
    if (value > most || value < least) {
        if (!field.wraps)
            return false;
        // Goes to the other end itself and drops the excess: in a range of 0 to 359 with step 5,
        // 357 goes up to 0, not to 2.
        value = value > most ? least : most;
    }
    field.whole->SetValue(value);
    return true;
}

void C3DViewPage::AddSpinField(int editId, CFloatEdit& edit, int spinId, double least, double most,
                               const char* format, double step) {
    edit.SubclassDlgItem(static_cast<UINT>(editId), this);
    edit.SetParameters(least, most, format);
    if (CSpinButtonCtrl* spin = SpinOf(*this, spinId)) {
        spin->SetRange32(-kRealSpinReach, kRealSpinReach);
        spin->SetPos(0);
    }
    // The field's address is kept, so the edit must live as long as the page.
    m_spins.push_back({spinId, &edit, nullptr, step, false});
}

void C3DViewPage::AddSpinField(int editId, CIntEdit& edit, int spinId, int least, int most, double step,
                               bool wraps) {
    edit.SubclassDlgItem(static_cast<UINT>(editId), this);
    edit.SetParameters(least, most, "%d");
    if (CSpinButtonCtrl* spin = SpinOf(*this, spinId))
        spin->SetRange32(least, most);
    m_spins.push_back({spinId, nullptr, &edit, step, wraps});
}

// The spin holds a position of its own, which would lag behind if only the edit were set.
void C3DViewPage::ShowWhole(CIntEdit& edit, int value) {
    edit.SetValue(value);
    for (const SpinField& field : m_spins)
        if (field.whole == &edit)
            if (CSpinButtonCtrl* spin = SpinOf(*this, field.spinId))
                spin->SetPos(value);
}

void C3DViewPage::Enable(int id, bool enabled) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enabled ? TRUE : FALSE);
}

// The flag starts out true, so the first commit after initialisation copies. It is cleared even
// when the answer is no.
bool C3DViewPage::TakeChanges(bool hasRecord) {
    const bool copy = m_initialised && m_changed && hasRecord;
    m_changed = false;
    return copy;
}

BOOL C3DViewPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, (std::string(kHelpPage) + m_helpAnchor).c_str());
    return TRUE;
}
