#pragma once
// "Database Dimensions": the site centre and diameter a new or rescaled point
// database is laid out by, and for a rescale the constants applied to every
// point.

#include <memory>

#include "platform/ui/dialog.h"
#include "terrain/database_maintenance.h"

class CDatabaseDlg : public CDialog {
public:
    static constexpr int kResourceId = 16110;
    static constexpr int kCentreY = 1601, kCentreX = 1602, kDiameter = 1603, kApply = 1604, kConstantY = 1605,
                         kConstantX = 1606, kConstantZ = 1607, kAdd = 1608, kMultiply = 1609;
    static constexpr int kLabelY = 1611, kLabelX = 1612, kLabelConstantY = 1613, kLabelConstantX = 1614,
                         kLabelConstantZ = 1615, kConstantsGroup = 1616;

    CDatabaseDlg(CWnd* parent, double centreY, double centreX, double diameter, bool constantsAllowed);
    ~CDatabaseDlg() override;

    void GetSite(double& centreY, double& centreX, double& diameter) const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void EnableConstants(bool on);

    double m_centreY;
    double m_centreX;
    double m_diameter;
    bool m_constantsAllowed;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// Shows the dialog owned by the main frame; on OK writes the three values
// back and returns 1, else 0.
int terrainDatabaseDialog(double* centreY, double* centreX, double* diameter, int constantsAllowed);
