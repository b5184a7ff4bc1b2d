#pragma once
// "Layer Details": the ground layer Auto Manholes reads the road's levels
// from, stored in the project on OK.

#include "shell/dialog_fields.h"

class CPipeSurfaceDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 157;
    static constexpr int kLayer = 1028;

    explicit CPipeSurfaceDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox m_layer;
};
