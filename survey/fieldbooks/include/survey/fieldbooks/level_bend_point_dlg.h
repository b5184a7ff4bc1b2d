#pragma once
// "Bend Point Details": the change point a level loop is re-adjusted onto
// (its mid-point) and the elevation it is given, shown with the level
// book's decimals.

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CFloatEdit;
class CNamesEdit;

class CLevelBendPointDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 126;
    static constexpr int kName = 1178;
    static constexpr int kElevation = 1179;

    CLevelBendPointDlg(CWnd* parent, const std::string& name, double elevation, int decimals);
    ~CLevelBendPointDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As given, or as OK took them.
    const std::string& Name() const { return m_name; }
    double Elevation() const { return m_elevation; }

private:
    std::string m_name;
    double m_elevation;
    std::string m_format;
    std::unique_ptr<CNamesEdit> m_nameField;
    std::unique_ptr<CFloatEdit> m_elevationField;
};
