#pragma once
// The import wizard's second page: the file to import and, for the older
// tables whose geometry lies in a drawing, that drawing (none: the drawing
// in the window). Each kind of file offers the one imported last.

#include <string>

#include "map/exchange/import_wizard_page.h"

class CGisImportThemePage;

class CGisImportFilePage : public CGisImportPage {
public:
    static constexpr int IDD = 105, kLabel = 3022, kImportFile = 3023, kBrowse = 3024, kDrawingLabel = 3025,
                         kDrawingFile = 3026, kDrawingBrowse = 3027;
    static constexpr int kLongestName = 260;

    // The page the import file is handed to as this one is left.
    explicit CGisImportFilePage(CGisImportThemePage& themePage);

    void SetImportType(int type) { m_type = type; }
    const std::string& ImportFile() const { return m_importFile; }
    const std::string& DrawingFile() const { return m_drawingFile; }
    bool DrawingShown() const { return m_drawingShown; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Refused while the import file, or a drawing named, does not exist.
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void DoDataExchange(bool save);
    // The open-file dialog over the page; on OK its path replaces file.
    void Browse(std::string& file, const char* extension, const char* filter);

    CGisImportThemePage& m_themePage;
    int m_type = 0;
    std::string m_label = "Select DBase file";
    std::string m_importFile;
    std::string m_drawingFile;
    const char* m_extension = "dbf";
    const char* m_filter = "";
    bool m_drawingShown = false;
};
