#include "core/spin_controls.h"

namespace {

// The carrier range: the position sits in the middle and is put back there
// before it can reach either end.
constexpr int kCarrierLower = 0;
constexpr int kCarrierUpper = 1000;
constexpr int kCarrierMiddle = 500;

}  // namespace

template <typename Edit, typename T>
void CNumberSpinCtrl<Edit, T>::SetDelta(T step) {
    if (Edit* buddy = Buddy())
        buddy->SetDelta(step);
}

template <typename Edit, typename T>
T CNumberSpinCtrl<Edit, T>::GetDelta() {
    Edit* buddy = Buddy();
    return buddy != nullptr ? buddy->GetDelta() : T{};
}

template <typename Edit, typename T>
CWnd* CNumberSpinCtrl<Edit, T>::SetBuddy(CWnd* edit) {
    CWnd* previous = CSpinButtonCtrl::SetBuddy(edit);
    if (Edit* buddy = dynamic_cast<Edit*>(edit)) {
        buddy->SetValue(T{});
    }
    return previous;
}

template <typename Edit, typename T>
void CNumberSpinCtrl<Edit, T>::GetRange(T& minimum, T& maximum) {
    if (Edit* buddy = Buddy())
        buddy->GetRange(minimum, maximum);
}

template <typename Edit, typename T>
void CNumberSpinCtrl<Edit, T>::SetRange(T minimum, T maximum) {
    if (Edit* buddy = Buddy()) {
        CSpinButtonCtrl::SetRange32(kCarrierLower, kCarrierUpper);
        buddy->SetRange(minimum, maximum);
    }
}

template <typename Edit, typename T>
T CNumberSpinCtrl<Edit, T>::GetPos() {
    Edit* buddy = Buddy();
    return buddy != nullptr ? buddy->GetValue() : T{};
}

template <typename Edit, typename T>
void CNumberSpinCtrl<Edit, T>::SetPos(T value) {
    if (Edit* buddy = Buddy()) {
        CSpinButtonCtrl::SetPos(kCarrierMiddle);
        buddy->SetValue(value);
    }
}

template <typename Edit, typename T>
int CNumberSpinCtrl<Edit, T>::OnCreate(LPCREATESTRUCT cs) {
    const int result = CSpinButtonCtrl::OnCreate(cs);
    CSpinButtonCtrl::SetRange32(kCarrierLower, kCarrierUpper);
    CSpinButtonCtrl::SetPos(kCarrierMiddle);
    return result;
}

template <typename Edit, typename T>
BOOL CNumberSpinCtrl<Edit, T>::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message != WM_NOTIFY || header == nullptr || header->code != UDN_DELTAPOS) {
        return CSpinButtonCtrl::OnChildNotify(message, wParam, lParam, result);
    }
    auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
    if (change->iPos <= change->iDelta || change->iPos >= kCarrierUpper - change->iDelta) {
        change->iPos = kCarrierMiddle;
    }
    // The change points towards the carrier's upper end, which Windows' default
    // range puts at the bottom arrow; counted by the arrow, the up arrow always raises the value.
    int lower = 0;
    int upper = 0;
    CSpinButtonCtrl::GetRange(lower, upper);
    if (Edit* buddy = Buddy()) {
        buddy->ChangeAmount(upper >= lower ? change->iDelta : -change->iDelta);
    }
    if (result != nullptr) {
        *result = 0;
    }
    return TRUE;
}

template class CNumberSpinCtrl<CFloatEdit, double>;
template class CNumberSpinCtrl<CIntEdit, int>;
