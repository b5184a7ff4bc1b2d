#pragma once
// "Unit Conversions": the type of units (distance, area, volume; area and
// volume only where the caller allows all types) and the units converted
// from and to, each chosen from the type's list.

#include <memory>

#include "survey/conversions/unit_table.h"
#include "survey/entry/survey_dialog.h"

class CUnitConversionDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 1841;
    static constexpr int kDistance = 1842, kArea = 1843, kVolume = 1844, kFrom = 1845, kTo = 1846;

    CUnitConversionDlg(CWnd* parent, const UNITCONV& conversion, bool allTypes);
    ~CUnitConversionDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // As OK took them: the record with the two table indexes.
    const UNITCONV& Conversion() const { return m_conversion; }

private:
    void FillLists();
    int FirstOfType() const;

    UNITCONV m_conversion;
    bool m_allTypes;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
