#pragma once
// "Coordinate Updating": what a run of the browser's geometry update redraws
// (reference points, boundaries or both), the GG_ID it starts from, and
// whether the map waits for the browser's close to show the new geometry.

#include <memory>
#include <string>

#include "map/database/map_dialog.h"

class CIntEdit;

class CCoordUpdateDlg : public CMapDialog {
public:
    static constexpr int IDD = 149;
    static constexpr int kUpdateReference = 3130;
    static constexpr int kFirstId = 3132;
    static constexpr int kUpdateBoundary = 3133;
    static constexpr int kDelayGraphicUpdate = 3134;

    explicit CCoordUpdateDlg(CWnd* parent = nullptr);
    ~CCoordUpdateDlg() override;

    // Before DoModal: the theme whose largest ID bounds the edit, and the
    // GG_ID proposed.
    void SetTheme(const std::string& themeName, int firstId);

    BOOL OnInitDialog() override;
    // Refused, the dialog staying open, when there is nothing to update.
    void OnOK() override;

    int m_firstId = 0;
    int m_updateBoundary = 1;
    int m_updateReference = 1;
    int m_delayGraphicUpdate = 0;

private:
    std::unique_ptr<CIntEdit> m_firstIdEdit;
    std::string m_themeName;
};
