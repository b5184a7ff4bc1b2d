#pragma once
// The "Tiled Bitmaps" page of the system settings sheet: tile compression,
// the folder of the tile files, the tiling threshold and low-resolution
// printing of images. The sheet takes its values on OK only when the page was shown.

#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/system_settings.h"
#include "platform/ui/property_sheet.h"

class CIntEdit;

class CAD_EXPORT CTiledBitmapsPage : public CPropertyPage {
public:
    static constexpr int IDD = 107;
    static constexpr int kThreshold = 1007, kCompressed = 1018, kTilePath = 1024, kLowRes = 2582,
                         kBrowse = 6018;

    CTiledBitmapsPage();
    ~CTiledBitmapsPage() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    bool WasShown() const { return m_shown; }
    // The page's values into the settings.
    void StoreValues(tSystemSettings& settings);

private:
    std::unique_ptr<CIntEdit> m_threshold;
    bool m_shown = false;
};
