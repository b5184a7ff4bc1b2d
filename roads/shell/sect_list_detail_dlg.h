#pragma once
// "Listing Details": the range, the layer and the layout the section listing
// lists in; the second layer only for the two layers side by side. Normal is
// checked each time it opens. On OK the values go into the section module's
// and the range and layers into the settings.

#include <memory>

#include "shell/dialog_fields.h"

class CSectListDetailDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 170;
    static constexpr int kStart = 1019, kStop = 1104, kNormal = 1333, kDouble = 1334, kCompacted = 1335,
                         kLayer = 1028, kSecondLayer = 1254, kSecondLabel = 1437;

    explicit CSectListDetailDlg(CWnd* parent);
    ~CSectListDetailDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableSecondLayer();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
