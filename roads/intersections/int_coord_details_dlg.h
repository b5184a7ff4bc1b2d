#pragma once
// "Coordination Details": the interval of the intersection's edge points,
// whether they are written to a surface of the point database (its
// surface, the suffix of their names, the layout points with them). OK
// takes them into the module and the project's [Terrain] keys.

#include <memory>

#include "shell/dialog_fields.h"

class CIntCoordDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 129;
    static constexpr int kInterval = 1122, kWritePoints = 1123, kSurfaceLabel = 1411, kSurface = 1120;
    static constexpr int kSuffixLabel = 1412, kSuffix = 1121, kIncludeLayout = 1124;

    explicit CIntCoordDetailsDlg(CWnd* parent);
    ~CIntCoordDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    struct Fields;
    void ApplyEnabling();

    std::unique_ptr<Fields> m_fields;
};
