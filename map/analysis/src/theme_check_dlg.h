#pragma once
// "Consistency Check": which of the four checks run over a theme. The two
// that look at region shapes are offered for region themes only.

#include "map/database/map_dialog.h"

class CConsistencyCheckDlg : public CMapDialog {
public:
    static constexpr int IDD = 126;
    static constexpr int kReference = 3061;
    static constexpr int kAttributeOrphans = 3062;
    static constexpr int kDeleteOrphans = 3063;
    static constexpr int kCoordinateOrphans = 3064;
    static constexpr int kClosure = 3076;

    // themeKind: the Type of THEMES (kRegionTheme for regions).
    CConsistencyCheckDlg(int themeKind, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The user's settings after IDOK, 0 or 1 each.
    int m_referenceCheck = 0;
    int m_attributeOrphanCheck = 0;
    int m_deleteOrphanRecords = 0;
    int m_coordinateOrphanCheck = 0;
    int m_closureCheck = 0;

private:
    int m_themeKind;
};
