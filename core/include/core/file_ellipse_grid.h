#pragma once
// CFileEllipseGrid: a grid whose cells may carry a browse button that picks a
// file of one type (such as inflow hydrographs, "hyd"). The chosen path goes
// into the next column and, shortened, into the browse cell; the folder is
// remembered in [File Paths] under the extension.

#include <string>
#include <vector>

#include "core/grid_window.h"
#include "platform/grid/ug_cell_types.h"

class CFileEllipseGrid : public CGridWindow {
public:
    CFileEllipseGrid();
    ~CFileEllipseGrid() override;

    // Keeps the file type and registers the browse cell type with the grid;
    // its index, which the caller gives the cells that need a button. A later
    // call replaces the file type.
    int AddElipseType(std::string description, std::string extension);
    // SetColumn, then the hint in this grid's own list.
    void SetColumnHint(int col, int type, int width, const char* hint, const char* line1 = nullptr,
                       const char* line2 = nullptr, const char* line3 = nullptr);

    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    // Only "&Delete Entry" and "&Insert New" act here; a new row gets a browse
    // button in column 2 once the type is registered.
    void OnMenuCommand(int col, long row, int section, int item) override;
    // No hint for a column without an entry.
    int OnHint(int col, long row, int section, std::string* string) override;

private:
    // The file-open dialog; 1 with the full path in result (MAX_PATH
    // characters), 0 when cancelled. forceExtension gives the path the
    // extension when another one was chosen.
    int SelectOpenFile(char* result, const char* title, const char* description, const char* extension,
                       int forceExtension);

    CUGEllipsisType m_browseType;
    int m_browseIndex = -1;
    std::string m_description;
    std::string m_extension;
    std::vector<std::string> m_fileHints;
};
