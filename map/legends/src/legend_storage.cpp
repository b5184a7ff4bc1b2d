/*
 * Holds the steps that the per-user and project stores share when they save or load a legend's
 * classes. A save starts with mapBeginSave, whose result of zero or more ends it at once, and
 * finishes with mapEndSave; the checks on the name, the question to the user and the recording of
 * the theme's list come between. A load fills the legend's four names from a list row, reads the
 * classes and then ends in mapFinishRangeTableLoad, or in mapRangeTableMissing when the table does
 * not open. The state handed along is the legend itself: its names, its Entries and its flags.
 */
#include "legend_storage.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

namespace {

void ReplaceCommas(std::string& text) {
    std::replace(text.begin(), text.end(), ',', ' ');
}

}  // namespace

HWND mapStorageOwner(CWnd* wnd) {
    return wnd != nullptr ? wnd->GetSafeHwnd() : mapMessageOwner();
}

int mapBeginSave(CLegend& legend) {
    if (legend.AttributeActive == 0)
        return mapEndSave(legend);
    // A pie or bar legend passes without a FieldName. Theme is tested below too, so a caller that
    // gets -1 may dereference it.
    const bool namesMissing = legend.RangeDescription.empty() || legend.RangeTableName.empty() ||
                              (legend.IsPieBarLegend() == 0 && legend.FieldName.empty());
    return legend.Theme == nullptr || namesMissing ? 0 : -1;
}

int mapEndSave(CLegend& legend) {
    legend.Saved = 1;
    legend.Modified = 0;
    return 1;
}

void mapReplaceLegendCommas(CLegend& legend) {
    ReplaceCommas(legend.RangeTableName);
    // Trimmed after the commas went, as a comma at either end has just become a blank: ",Roads"
    // turns into " Roads" and then "Roads". A name of commas alone ends up empty.
    legend.RangeTableName = std::string(coreTrimmedText(legend.RangeTableName));
    ReplaceCommas(legend.FieldName);
    ReplaceCommas(legend.RangeDescription);
    // The classes start at entry 1, as in the code that writes the rows; with no entries the loop
    // does not run.
    for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
        ReplaceCommas(legend.Entries[i]->FieldValue);
        ReplaceCommas(legend.Entries[i]->PrettyClass);
    }
}

bool mapIsRangeTableLayout(const std::vector<std::string>& columns) {
    constexpr std::size_t kOldestColumns = 8;
    // Must come before the loop, which reads columns[0] to columns[7] unchecked. Columns after the
    // eighth are not compared, so longer layouts pass as well.
    if (columns.size() < kOldestColumns)
        return false;
    for (std::size_t i = 0; i < kOldestColumns; ++i)
        if (strcasecmp(mapDisplayFieldName(columns[i]).c_str(), kRangeTableColumns[i].name) != 0)
            return false;
    return true;
}

void mapNotARangeTable(const std::string& name, CWnd* wnd) {
    ErrorMessage((name + " is not a Range Table: it is not replaced").c_str(), mapStorageOwner(wnd));
}

bool mapConfirmReplaceRangeTable(const CLegend& legend, CWnd* wnd) {
    const std::string question = "Replace Range Table " + legend.RangeDescription + "?";
    return MessageBox(mapStorageOwner(wnd), question.c_str(), "Range Table Changed",
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string mapNewRangeTableListName(const CTheme& theme) {
    return theme.AttribTable + "TORT";
}

bool mapIsRangeTableListName(const CTheme& theme, const std::string& name) {
    // Each theme has two such names: with AttribTable "Roads", both its recorded RangeTables and
    // "RoadsTORT" match, and so does "roadstort".
    const auto listedBy = [&name](const CTheme& owner) {
        return strcasecmp(name.c_str(), owner.RangeTables.c_str()) == 0 ||
               strcasecmp(name.c_str(), mapNewRangeTableListName(owner).c_str()) == 0;
    };
    if (listedBy(theme))
        return true;
    const CVLDatabase* database = mapGetDatabase();
    if (database == nullptr || !database->m_ThemeList)
        return false;
    for (UI_ELEMENT* e = database->m_ThemeList->First(); e != nullptr; e = e->Next())
        if (listedBy(*static_cast<const CTheme*>(e)))
            return true;
    return false;
}

bool mapRecordRangeTableList(CTheme& theme, const std::string& listName) {
    // The theme's name is its row's trimmed: the row may hold blanks around it.
    const std::string update = "UPDATE Themes SET TableOfRangeTables = " + mapSqlLiteral(listName) +
                               " WHERE TRIM(Name) = " + mapSqlLiteral(theme.Name);
    if (mapGetDatabase()->ExecSQL(update.c_str()) == 0)
        return false;
    // Set only after the row was updated, so a failed update leaves the theme naming the list it
    // had.
    theme.RangeTables = listName;
    return true;
}

std::vector<std::string> mapRangeTableListRow(const CLegend& legend) {
    // mapTakeRangeTableListRow reads the names back in this same order, so the two must change
    // together. The range table name comes first because the stores find a row by the first
    // column.
    return {legend.RangeTableName, legend.FieldName, legend.LegendType, legend.RangeDescription};
}

void mapTakeRangeTableListRow(CLegend& legend, const std::vector<std::string>& row) {
    std::string* names[] = {&legend.RangeTableName, &legend.FieldName, &legend.LegendType,
                            &legend.RangeDescription};
    // Names past the end of a short row are emptied rather than kept: a row of two values sets the
    // table and field names and clears the type and description.
    for (std::size_t i = 0; i < std::size(names); ++i)
        *names[i] = i < row.size() ? row[i] : std::string();
}

void mapRangeTableMissing(CLegend& legend) {
    // The message needs RangeTableName, so it is shown before the names are emptied.
    ErrorMessage(("Range Table " + legend.RangeTableName + " is empty!").c_str(), mapMessageOwner());
    mapTakeRangeTableListRow(legend, {});
}

void mapFinishRangeTableLoad(CLegend& legend, int classes) {
    legend.Saved = 1;
    legend.Modified = 0;
    legend.AttributeActive = 1;
    if (legend.IsPieBarLegend() == 0)
        legend.FillLegendTableIndexArray(legend.FieldName.c_str(), classes, 0, 10, nullptr);
    mapGetDatabase()->UpdateLegendDisplay();
}
