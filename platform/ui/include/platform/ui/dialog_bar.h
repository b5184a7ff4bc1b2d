#pragma once
// CDialogBar: a bar holding a dialog template's controls (its children,
// reached with GetDlgItem), fixed at the template's size. It docks where its
// style and EnableDocking allow.

#include "platform/ui/control_bar.h"
#include "platform/ui/dialog_template.h"

class CDialogBar : public CControlBar {
public:
    CDialogBar();
    ~CDialogBar() override;

    // The template's controls in a child bar of parent (style CBRS_TOP,
    // CBRS_SIZE_FIXED ...); the template must outlive the bar.
    virtual BOOL Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id);

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    // Commands of its controls that the bar does not handle go to its frame.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The template's size in pixels.
    CSize m_sizeDefault{0, 0};
};
