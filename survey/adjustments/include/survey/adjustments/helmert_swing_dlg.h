#pragma once
// "Scale & Swing": the scale factor and swing of the fit to the common
// points, shown for the user to look at before the points are transformed.
// Nothing typed here changes the transformation.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CTransformSwingDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 158;
    static constexpr int kScale = 1271, kSwing = 1273;

    // swing in radians, shown in D.MMSS.
    CTransformSwingDlg(CWnd* parent, double scale, double swing);
    ~CTransformSwingDlg() override;

    BOOL OnInitDialog() override;

private:
    double m_scale;
    double m_swing;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
