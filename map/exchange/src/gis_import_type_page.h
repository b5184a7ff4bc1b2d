#pragma once
// The import wizard's first page: the kind of file to import, with its
// description. The type chosen last is offered first.

#include <string>

#include "map/exchange/import_wizard_page.h"

class CGisImportFilePage;
class CGisImportThemePage;

class CGisImportTypePage : public CGisImportPage {
public:
    static constexpr int IDD = 104, kTypeList = 3020, kDescription = 3021;

    // The pages the chosen type is handed to as this one is left.
    CGisImportTypePage(CGisImportFilePage& filePage, CGisImportThemePage& themePage);

    int ImportType() const { return m_type; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // save: the controls into the members; else the members shown.
    void DoDataExchange(bool save);
    void Choose(int type);

    CGisImportFilePage& m_filePage;
    CGisImportThemePage& m_themePage;
    int m_type = 0;
    std::string m_description;
};
