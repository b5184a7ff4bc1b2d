#pragma once
// Up-down buttons that step their buddy number edit by its step size. The
// control's own position only carries the clicks: the value, range and step
// live in the buddy. Without a buddy of the matching class the operations do
// nothing and the readings are 0.

#include "core/number_edit.h"
#include "platform/ui/controls.h"

template <typename Edit, typename T>
class CNumberSpinCtrl : public CSpinButtonCtrl {
public:
    virtual void SetDelta(T step);
    virtual T GetDelta();
    // Makes edit the buddy; an edit of the matching class is set to 0.
    virtual CWnd* SetBuddy(CWnd* edit);
    virtual CWnd* GetBuddy() { return CSpinButtonCtrl::GetBuddy(); }
    virtual void GetRange(T& minimum, T& maximum);
    virtual void SetRange(T minimum, T maximum);
    virtual T GetPos();
    virtual void SetPos(T value);

    // Made by the program (not from a template): the carrier range and position.
    int OnCreate(LPCREATESTRUCT cs) override;
    // The reflected position-change notification steps the buddy.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    Edit* Buddy() const { return dynamic_cast<Edit*>(CSpinButtonCtrl::GetBuddy()); }
};

using CFloatSpinCtrl = CNumberSpinCtrl<CFloatEdit, double>;
using CIntSpinCtrl = CNumberSpinCtrl<CIntEdit, int>;

extern template class CNumberSpinCtrl<CFloatEdit, double>;
extern template class CNumberSpinCtrl<CIntEdit, int>;
