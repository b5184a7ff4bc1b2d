#pragma once
// "Constants": the Y, X and elevation constants an import adds to what it
// reads, shown as handed over and given back on OK.

#include <array>
#include <memory>

#include "shell/dialog_fields.h"

class CConstantsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 204;
    static constexpr int kYLabel = 1307, kY = 1114, kXLabel = 1308, kX = 1115, kElevation = 1155;

    CConstantsDlg(CWnd* parent, double y, double x, double elevation);
    ~CConstantsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Y, X and elevation, as OK took them.
    std::array<double, 3> Constants() const { return m_values; }

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    std::array<double, 3> m_values;
};
