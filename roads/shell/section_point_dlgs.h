#pragma once
// The section editor's two small dialogs: "Section Point Details" (a point's
// offset and level typed) and "Goto Chainage" (a chainage, or in mode 1 the
// design speed of a criteria row, asked for in the same edit).

#include <memory>

#include "platform/ui/dialog.h"

class CRoadPointDlg : public CDialog {
public:
    static constexpr int kResourceId = 165;
    static constexpr int kOffset = 1038, kElevation = 1303;

    CRoadPointDlg(CWnd* parent, double offset, double elevation);
    ~CRoadPointDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    double offset;
    double elevation;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CGotoDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 203;
    static constexpr int kLabel = 1585, kValue = 1278;
    static constexpr int kChainageMode = 0, kSpeedMode = 1;

    CGotoDetailsDlg(CWnd* parent, int mode);
    ~CGotoDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    int mode;
    double result = 0.0;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
