#pragma once
// What the import wizards' pages share (the GIS file import's, the drawing
// import's): their tool tips while [Global] ToolTips is on, their help page
// on F1 and the wizard buttons they show.

#include <span>

#include "map/database/map_dialog.h"
#include "platform/ui/property_sheet.h"

class CGisImportPage : public CPropertyPage {
public:
    // helpPage: "GIS_Import_Type_Dialog.htm"; tips must outlive the page.
    CGisImportPage(const DlgTemplate& table, const char* helpPage, std::span<const MapToolTip> tips);

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

protected:
    void ShowButtons(DWORD buttons);

private:
    const char* m_helpPage;
    std::span<const MapToolTip> m_tips;
};
