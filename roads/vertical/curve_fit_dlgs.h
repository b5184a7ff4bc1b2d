#pragma once
// "Curve Fit Details" (the curve to fit and the point it passes through)
// and "K Curve Details" (the curve and its K value): the vertical module's
// fit values, taken and stored in [VertCurve] only on OK.

#include <memory>

#include "platform/ui/dialog.h"

class CVerCurveFitDlg : public CDialog {
public:
    static constexpr int kResourceId = 173;
    static constexpr int kCurve = 1081, kChainage = 1038, kElevation = 1303;

    explicit CVerCurveFitDlg(CWnd* parent);
    ~CVerCurveFitDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CKFitDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 144;
    static constexpr int kCurve = 1081, kK = 1210;

    explicit CKFitDetailsDlg(CWnd* parent);
    ~CKFitDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
