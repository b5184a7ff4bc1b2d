// Range tables in the per-user store: "<name>.csv" files in the folder of
// the project's data source, and the theme's table of range tables
// "<attribute table>TORT.csv" listing them.

#include <string>

#include "core/messages.h"
#include "legend_storage.h"
#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/wait_cursor.h"

namespace {

// The column that holds the range table's name; rows are both written and looked up by it.
const char* kListKey = kRangeTableListColumns[0];

// Judged by opening the file, so one that cannot be opened for reading counts as absent.
bool FileExists(const std::string& folder, const std::string& name) {
    CCSVFile file;
    return file.OpenForRead(folder.c_str(), name.c_str()) != 0;
}

// What a save finds under the range table's name: nothing, a table it may replace, or something it
// must leave alone.
enum class Existing { none, rangeTable, other };

Existing ExistingFile(const std::string& folder, const std::string& name) {
    CCSVFile file;
    if (file.OpenForRead(folder.c_str(), name.c_str()) == 0)
        return Existing::none;
    // The header alone decides; no row is read.
    return mapIsRangeTableLayout(file.m_header) ? Existing::rangeTable : Existing::other;
}

std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    for (const RangeTableColumn& column : kRangeTableColumns)
        names.emplace_back(column.name);
    return names;
}

bool CreateList(const std::string& folder, const std::string& name) {
    CCSVFile file;
    file.m_header.assign(std::begin(kRangeTableListColumns), std::end(kRangeTableListColumns));
    return file.Create(folder.c_str(), name.c_str()) != 0 && file.Close() != 0;
}

// The class entries written whole or not at all: on any failure the old file
// stays as it was.
bool WriteRangeTable(const CLegend& legend, const std::string& folder) {
    CCSVFile file;
    // The header takes all the columns, so saving over an older file of eight columns gives it the
    // full set.
    file.m_header = ColumnNames();
    if (file.Create(folder.c_str(), legend.RangeTableName.c_str()) == 0)
        return false;
    for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
        // "%lg" keeps six significant digits: 0.1234567 is stored as 0.123457.
        file.m_row = mapRangeTableRow(*legend.Entries[i], "%lg");
        if (file.WriteNextRow() == 0) {
            // One failed row gives up the whole file; the Close below is reached only when each
            // entry went in.
            file.Abandon();
            return false;
        }
    }
    return file.Close() != 0;
}

bool ListRangeTable(const CLegend& legend, const std::string& folder, const std::string& listName) {
    CCSVFile list;
    if (list.OpenForRead(folder.c_str(), listName.c_str()) == 0)
        return false;
    // WriteLegend gets only the key column and the name, so the row's values have to be in m_row
    // beforehand.
    list.m_row = mapRangeTableListRow(legend);
    return list.WriteLegend(kListKey, legend.RangeTableName.c_str()) != 0;
}

}  // namespace

// Saved and Modified change only in mapEndSave, so a save that stops on the way leaves the legend
// marked as it was.
int CLegend::SaveLegend(CWnd* wnd) {
    CWaitCursor wait;
    if (const int ended = mapBeginSave(*this); ended >= 0)
        return ended;
    mapReplaceLegendCommas(*this);
    // mapBeginSave tested the name before it was trimmed; one made of commas or blanks is empty
    // only now.
    if (RangeTableName.empty())
        return 0;
    const std::string folder = mapGetDatabase()->GetDSN();
    const Existing existing = ExistingFile(folder, RangeTableName);
    // The first test catches a file with other columns, the second a list's name even when no such
    // file exists yet. Both come before anything is written.
    if (existing == Existing::other || mapIsRangeTableListName(*Theme, RangeTableName)) {
        mapNotARangeTable(RangeTableName, wnd);
        return 0;
    }
    // An unmodified legend is written again without a question. Answering No ends the save with 0.
    if (Modified != 0 && existing == Existing::rangeTable && !mapConfirmReplaceRangeTable(*this, wnd))
        return 0;

    std::string listName = Theme->RangeTables;
    // Also entered when the theme names a list whose file does not open; the theme is then
    // switched to the default name.
    if (listName.empty() || !FileExists(folder, listName)) {
        listName = mapNewRangeTableListName(*Theme);
        // A list of that name already there keeps the range tables it lists.
        if (!FileExists(folder, listName) && !CreateList(folder, listName)) {
            ErrorMessage(("Unable to create Table of Range Tables " + listName).c_str(),
                         mapStorageOwner(wnd));
            return 0;
        }
        if (!mapRecordRangeTableList(*Theme, listName))
            return 0;
    }
    // The table is written before its row in the list, so a failed write adds no row for it.
    if (!WriteRangeTable(*this, folder)) {
        ErrorMessage(("Unable to save Range Table " + RangeTableName).c_str(), mapStorageOwner(wnd));
        return 0;
    }
    if (!ListRangeTable(*this, folder, listName)) {
        ErrorMessage(("Unable to list Range Table " + RangeTableName + " in " + listName).c_str(),
                     mapStorageOwner(wnd));
        return 0;
    }
    return mapEndSave(*this);
}

int CLegend::LoadLegend(const char* rangeTableName) {
    CWaitCursor wait;
    if (Theme == nullptr || rangeTableName == nullptr)
        return 0;
    const std::string folder = mapGetDatabase()->GetDSN();
    {
        // The block ends the list's lifetime before the range table's own file is read.
        CCSVFile list;
        if (list.OpenForRead(folder.c_str(), Theme->RangeTables.c_str()) == 0)
            return 0;
        // An empty name would take a blank line's empty names.
        if (*rangeTableName != '\0' && list.ReadLegend(kListKey, rangeTableName) != 0)
            mapTakeRangeTableListRow(*this, list.m_row);
    }
    // An empty rangeTableName leaves the legend's own names in place, so this also stops a legend
    // that has no range table to read again.
    if (RangeTableName.empty())
        return 0;
    const int classes = mapReadRangeTableFile(*this, folder.c_str(), RangeTableName.c_str());
    // Only a file that does not open is negative. One with a header and no rows gives 0 classes
    // and still counts as loaded.
    if (classes < 0) {
        mapRangeTableMissing(*this);
        return 0;
    }
    mapFinishRangeTableLoad(*this, classes);
    return 1;
}
