#pragma once
// "Layer Field Editing": the layer field to set over a range and its value,
// limited by the field.

#include <memory>

#include "shell/dialog_fields.h"

class CIXLayerFieldDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 140;
    static constexpr int kFirstField = 1177, kLastField = 1188, kValue = 1072;

    explicit CIXLayerFieldDlg(CWnd* parent);
    ~CIXLayerFieldDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
