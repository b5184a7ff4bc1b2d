#pragma once
// The library's three modeless record windows: the object-property window,
// the query-by-example window and the theme browser. At most one of each
// lives; the function that shows one puts it in its slot, these close it,
// keeping where it stood on the screen for the next run of the program.

#include <memory>
#include <string>

class CWnd;

struct MapRecordWindows {
    std::unique_ptr<CWnd> objectProperty;
    std::unique_ptr<CWnd> queryByExample;
    std::unique_ptr<CWnd> themeGrid;
    // The theme the browser browses: its highlight goes with the browser.
    std::string themeGridTheme;
};

MapRecordWindows& mapRecordWindows();

void mapCloseObjectPropertyDlg();
int mapIsObjectPropertyDlgOpen();
void mapCloseQBEDlg();
int mapIsQBEDlgOpen();
void mapCloseThemeGridDlg();
int mapIsThemeGridDlgOpen();
