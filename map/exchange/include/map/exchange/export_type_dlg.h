#pragma once
// "Select type of export": the kind of file GISEXPORT writes and its
// options, kept in the project file's "MAP Export" section.

#include <memory>

#include "map/database/map_dialog.h"

class CIntEdit;

class CExportTypeDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 109;
    static constexpr int kRegis = 3032, kShape = 3033, kMapInfo = 3034, kLevel = 3035, kDecimals = 3038,
                         kDecimalsLabel = 3039, kLevelLabel = 3040, kLatLong = 3077, kMapInfoType = 3083,
                         kMapInfoTypeLabel = 3084;
    // The kinds, as the radio buttons from the first count them.
    static constexpr int kRegisKind = 0, kShapeKind = 1, kMapInfoKind = 2;

    explicit CExportTypeDlg(CWnd* parent);
    ~CExportTypeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    int m_kind = kRegisKind;
    int m_level = 0;  // 0 to 3 for the display levels 1 to 4
    int m_decimals = 3;
    int m_mapInfoType = 0;  // 0 TAB, 1 MIF
    int m_latLong = 0;

private:
    // The controls of the checked kind on, the others off; MapInfo files
    // carry map coordinates only, so its lat/long box is cleared.
    void EnableForKind();

    std::unique_ptr<CIntEdit> m_decimalsEdit;
};
