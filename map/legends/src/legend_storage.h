#pragma once
// What the per-user store and the project store of range tables share: the
// checks and question before a save, the theme's table of range tables
// named and recorded in its THEMES row, and the end of a load.

#include <string>
#include <vector>

#include "platform/win/windefs.h"

class CLegend;
class CTheme;
class CWnd;

// wnd's window, or the main frame when null.
HWND mapStorageOwner(CWnd* wnd);
// How every save begins: with classification off there is nothing to store
// (saved, unmodified: 1); a legend without its description or range table
// name, or a classified legend without its field, cannot be stored (0);
// otherwise -1, and the save goes on.
int mapBeginSave(CLegend& legend);
// How every save that stored the legend ends: saved, unmodified, 1.
int mapEndSave(CLegend& legend);
// Commas in the names and the class values and labels become blanks, in the
// legend too: the files split at every comma. The range table name, which
// names its file, loses the blanks at its ends as the list's row does, so
// the row still finds the file.
void mapReplaceLegendCommas(CLegend& legend);
// Columns that begin as the oldest range tables' eight (case aside): a
// table or file of the range table's name that is not one is never
// overwritten, and that is said.
bool mapIsRangeTableLayout(const std::vector<std::string>& columns);
void mapNotARangeTable(const std::string& name, CWnd* wnd);
// "Replace Range Table ...?": true on Yes.
bool mapConfirmReplaceRangeTable(const CLegend& legend, CWnd* wnd);
// The name a theme's first table of range tables takes.
std::string mapNewRangeTableListName(const CTheme& theme);
// A name of a table of range tables of the theme or of any theme of the
// project, the one it has or the one its first takes, ignoring case: a
// range table of that name would overwrite the list, or later be taken
// for one.
bool mapIsRangeTableListName(const CTheme& theme, const std::string& name);
// The theme's THEMES row and RangeTables name the table of range tables;
// false when the update failed (the database said why).
bool mapRecordRangeTableList(CTheme& theme, const std::string& listName);
// The legend's row of the table of range tables, and its names from one.
std::vector<std::string> mapRangeTableListRow(const CLegend& legend);
void mapTakeRangeTableListRow(CLegend& legend, const std::vector<std::string>& row);
// "Range Table ... is empty!", and the four names emptied.
void mapRangeTableMissing(CLegend& legend);
// After the classes were read: saved, unmodified, active; the objects
// classified by them (charts are not) and the legend list window rebuilt.
void mapFinishRangeTableLoad(CLegend& legend, int classes);
