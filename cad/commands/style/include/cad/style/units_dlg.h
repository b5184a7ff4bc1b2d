#pragma once
// The "Change Units" dialog (122): working units, millimetres per user unit,
// the largest inch denominator of feet and inches, the unit symbol and the
// area units of a drawing-defaults record, written into it on OK only.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CUnitsDlg : public CDialog {
public:
    static constexpr int IDD = 122;
    static constexpr int kUnits = 2505;
    static constexpr int kMmPerUnit = 2506;
    static constexpr int kDenominator = 2507;
    static constexpr int kSymbol = 2508;
    static constexpr int kAreaUnits = 2509;
    static constexpr int kDenominatorLabel = 2510;
    static constexpr int kMmPerUnitLabel = 2511;

    // record: a drawing-defaults record, edited in place on OK.
    CUnitsDlg(CWnd* parent, std::uint8_t* record);
    ~CUnitsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The user-unit edit shows for user defined units, the denominator for feet and inches.
    void ShowFieldsOfUnits();

    std::uint8_t* m_record;
    int m_units = 0;
    int m_area = 0;
    double m_mmPerUnit = 0;
    int m_denominator = 0;
    std::string m_symbol;
    struct Edits;
    std::unique_ptr<Edits> m_edits;
};
