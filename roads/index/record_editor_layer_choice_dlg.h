#pragma once
// "Layer Edit": the layer whose records the layer record editor edits, the
// index's work layer; OK takes it, storing nothing.

#include <memory>

#include "shell/dialog_fields.h"

class CIXLayerDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 139;
    static constexpr int kLayer = 1028;

    explicit CIXLayerDetailsDlg(CWnd* parent);
    ~CIXLayerDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
