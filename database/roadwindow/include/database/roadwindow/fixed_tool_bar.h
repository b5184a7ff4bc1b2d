#pragma once
// The design-environment frame's toolbar: it stays where the frame put it,
// so a press beside the buttons, a double click or the right button does
// nothing a toolbar would otherwise do.

#include "platform/ui/toolbar.h"

class CFixedToolBar : public CToolBar {
public:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
};
