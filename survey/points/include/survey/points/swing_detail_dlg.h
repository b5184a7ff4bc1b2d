#pragma once
// "Rotation Details": the point the rotation turns about, the angle (typed
// in D.MMSS, anti-clockwise) and whether the points are turned in the
// database or written turned to an ASCII file, which may then take the
// points out of the database.

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CSwingDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 152;
    static constexpr int kPointName = 1113, kAngle = 1251, kDeleteRotated = 1252, kInPlace = 1253,
                         kExport = 1254;

    struct Values {
        std::string pointName;
        double angle = 0;  // radians
        bool inPlace = false;
        bool deleteRotated = false;
    };

    // The rotation point's name and the angle in radians to open on.
    CSwingDetailDlg(CWnd* parent, std::string pointName, double angle);
    ~CSwingDetailDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // What OK took.
    const Values& Taken() const { return m_values; }

private:
    void ShowMode();

    Values m_values;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
