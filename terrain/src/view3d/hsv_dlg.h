#pragma once
// CHSVDlg: "Hue Select", a hue in degrees picked with a slider over a swatch
// of that hue at full saturation and value.

#include <memory>

#include "platform/ui/dialog.h"

class CHSVDlg : public CDialog {
public:
    // hue: 0 to 360; after OK m_hue holds the chosen hue.
    CHSVDlg(CWnd* parent, int hue);
    ~CHSVDlg() override;

    int m_hue = 0;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
