/*
 * Appends the objects of a secondary theme to the tables of a primary one, under new IDs. Both
 * themes are chosen, their tables found and their structures compared before anything is written.
 * CopyObjects then walks the secondary attribute rows and, after writing each, has CopyCoordinates
 * append that object's coordinate rows under the same new ID. All writing happens in one
 * transaction, and the primary theme is reindexed once that is committed; the secondary theme is
 * only read.
 */
#include "map/analysis/merge_themes.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "merge_themes_copy.h"
#include "platform/odbc/odbc_api.h"

namespace {

constexpr int kRealTables = 1;  // the chooser's "TABLE" kind: no views or synonyms

// Filled by FindTables. The pointers are borrowed from the database's lookups, and nothing here
// deletes them.
struct ThemeTables {
    CTheme* theme = nullptr;
    CVLTable* attributes = nullptr;
    CVLTable* coordinates = nullptr;
};

// Succeeds only with both a result that is not negative and a pointer. The role is worked into the
// message: "primary attribute" gives "Unable to open primary attribute table".
bool FindTable(CVLDatabase& database, const std::string& name, const std::string& what, CVLTable*& table) {
    if (database.GetTableByName(name.c_str(), &table) >= 0 && table != nullptr) {
        return true;
    }
    mapError(("Unable to open " + what + " table").c_str());
    return false;
}

// The theme's two table descriptions; false after the box naming the one
// missing.
bool FindTables(CVLDatabase& database, const std::string& name, const std::string& role,
                ThemeTables& tables) {
    tables.theme = database.GetThemeByName(name.c_str());
    const std::string attributes = tables.theme != nullptr ? tables.theme->AttribTable : "";
    const std::string coordinates = tables.theme != nullptr ? tables.theme->CoordTable : "";
    // The && stops at the first table that is missing, so the user sees one box at most.
    return FindTable(database, attributes, role + " attribute", tables.attributes) &&
           FindTable(database, coordinates, role + " coordinate", tables.coordinates);
}

// Long texts (SQL_LONGVARCHAR) are not counted here, so they must match in name, type and size
// like any other field.
bool IsText(int type) {
    return type == SQL_CHAR || type == SQL_VARCHAR;
}

// The attribute tables field by field: names alike but for case, types and
// sizes equal; fixed and varying texts go into one another whatever their
// names and sizes.
bool SameStructure(CVLTable& primary, CVLTable& secondary) {
    // Checked first, so that one index serves both tables in the loop.
    if (primary.m_fieldCount != secondary.m_fieldCount) {
        mapError("Attribute table column count mismatch!\nThe tables must have identical structures");
        return false;
    }
    for (int i = 0; i < primary.m_fieldCount; ++i) {
        const CVLField* p = primary.GetField(i);
        const CVLField* s = secondary.GetField(i);
        // A CHAR field "Name" of 20 and a VARCHAR field "Label" of 50 pass. Two integer fields
        // "Code" and "CODE" of equal size pass as well, but "Code" against "Number" does not.
        const bool same = p != nullptr && s != nullptr &&
                          ((IsText(p->m_type) && IsText(s->m_type)) ||
                           (strcasecmp(p->m_name.c_str(), s->m_name.c_str()) == 0 && p->m_type == s->m_type &&
                            p->m_size == s->m_size));
        if (!same) {
            char text[1024];
            std::snprintf(text, sizeof text,
                          "Field definition mismatch found on primary field %s vs secondary field %s",
                          p != nullptr ? p->m_name.c_str() : "", s != nullptr ? s->m_name.c_str() : "");
            mapError(text);
            return false;
        }
    }
    return true;
}

// SQL_SUCCESS_WITH_INFO still delivers a row, with a warning such as a shortened text, so it must
// not end a read loop.
bool RowRead(std::int16_t code) {
    return code == SQL_SUCCESS || code == SQL_SUCCESS_WITH_INFO;
}

// A read or write cursor of a table, ended with the scope.
class Cursor {
public:
    // A null handle stands for a cursor that could not be opened: callers test Handle(), and the
    // destructor then has nothing to close. The flag picks the matching close call, so it must
    // agree with the Init call that gave the handle.
    Cursor(CVLTable& table, void* handle, bool reads) : m_table(table), m_handle(handle), m_reads(reads) {}
    ~Cursor() {
        if (m_handle != nullptr) {
            m_reads ? m_table.CloseRead(m_handle) : m_table.CloseWriteRow(m_handle);
        }
    }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    void* Handle() const { return m_handle; }

private:
    CVLTable& m_table;
    void* m_handle;
    bool m_reads;
};

class Progress {
public:
    // Without a drawing window every call does nothing. The destructor resets the bar, so the
    // early returns of a failed copy do not leave it standing.
    Progress(CCadWindow* cad, const std::string& title, int total)
        : m_cad(cad), m_title(title), m_total(total) {
        Step(0);
    }
    ~Progress() {
        if (m_cad != nullptr) {
            m_cad->gsSetProgress(0, 0, nullptr);
        }
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Step(int done) {
        if (m_cad != nullptr) {
            m_cad->gsSetProgress(done, m_total, m_title.c_str());
        }
    }

private:
    CCadWindow* m_cad;
    std::string m_title;
    int m_total;
};

// The object's coordinate rows after its attribute row, under its new ID.
bool CopyCoordinates(ThemeTables& primary, ThemeTables& secondary, void* writer, int oldId, int newId) {
    // Old ID 17 gives "WHERE [ID]=17 ORDER BY STARTMASK, ID, SEQUENCE", so the rows are appended
    // in the order of their sequence within a mask.
    const std::string condition = "WHERE [ID]=" + std::to_string(oldId) + " ORDER BY STARTMASK, ID, SEQUENCE";
    Cursor reader(*secondary.coordinates, secondary.coordinates->InitReadRow(condition.c_str(), "*"), true);
    if (reader.Handle() == nullptr) {
        return false;
    }
    // Must outlive each WriteRow below, because the target's long text fields point at strings
    // held in it.
    MergeRowCopy copy(*secondary.coordinates, *primary.coordinates);
    std::int16_t read;
    while (RowRead(read = secondary.coordinates->ReadRow(reader.Handle()))) {
        // The order matters: clearing after SetNumber would wipe the new ID. Copy starts at field
        // 1, so field 0 has to be set here, and a field it passes over stays cleared instead of
        // keeping the previous row's value.
        primary.coordinates->ClearFieldBuffers();
        primary.coordinates->GetField(0)->SetNumber(newId);
        copy.Copy();
        if (primary.coordinates->WriteRow(writer) < 0) {
            mapError("Error copying coordinate data to primary table");
            return false;
        }
    }
    // The loop also ends on a read error; only SQL_NO_DATA says that all rows were seen. An object
    // without coordinate rows therefore counts as copied.
    return read == SQL_NO_DATA;
}

// Every secondary object appended to the primary tables, numbered on from
// the primary's largest ID; false at the first that cannot be copied.
bool CopyObjects(ThemeTables& primary, ThemeTables& secondary) {
    // Holds the last ID in use, not the next free one, and is raised before each use. With a
    // largest ID of 250, secondary objects 3 and 7 become 251 and 252.
    int nextId = primary.theme->GetAndCalcLargestID();
    // 0 is also what a largest ID that cannot be read gives (its box told
    // why): numbered from 1 the new objects would take the primary's own IDs.
    if (nextId == 0 &&
        (primary.attributes->GetNumberOfRecords() != 0 || primary.coordinates->GetNumberOfRecords() != 0)) {
        return false;
    }
    // Each cursor is opened only if the one before it was, otherwise it gets a null handle. The
    // single test of the reader below thus covers all three, and whatever was opened is closed on
    // return.
    Cursor attributeWriter(*primary.attributes, primary.attributes->InitWriteRow(), false);
    Cursor coordinateWriter(
        *primary.coordinates,
        attributeWriter.Handle() != nullptr ? primary.coordinates->InitWriteRow() : nullptr, false);
    Cursor reader(*secondary.attributes,
                  coordinateWriter.Handle() != nullptr ? secondary.attributes->InitReadRow("", "*") : nullptr,
                  true);
    if (reader.Handle() == nullptr) {
        return false;
    }
    // Used for the title and the progress bar only; the loop runs until the read finds no more
    // rows.
    const int records = secondary.attributes->GetNumberOfRecords();
    char title[512];
    std::snprintf(title, sizeof title, "Copying %d records from %s", records,
                  secondary.attributes->m_name.c_str());
    Progress progress(mapState().cad, title, records);
    MergeRowCopy copy(*secondary.attributes, *primary.attributes);
    std::int16_t read;
    for (int done = 1; RowRead(read = secondary.attributes->ReadRow(reader.Handle())); ++done) {
        progress.Step(done);
        // The old ID is needed after the attribute row is written, to find the object's
        // coordinates in the secondary table.
        const int oldId = static_cast<int>(secondary.attributes->GetFieldAsNumber(0));
        const int newId = ++nextId;
        primary.attributes->ClearFieldBuffers();
        primary.attributes->GetField(0)->SetNumber(newId);
        copy.Copy();
        if (primary.attributes->WriteRow(attributeWriter.Handle()) < 0) {
            mapError("Error copying attribute data to primary table");
            return false;
        }
        if (!CopyCoordinates(primary, secondary, coordinateWriter.Handle(), oldId, newId)) {
            return false;
        }
    }
    if (read != SQL_NO_DATA) {
        mapError("Unable to read the secondary attribute table");
        return false;
    }
    return true;
}

}  // namespace

void mapMergeThemes() {
    if (mapStartCommand() == 0) {
        return;
    }
    mapCloseAllModalDialogs();
    std::string primaryName, secondaryName;
    // Cancelling the first chooser skips the second.
    if (mapSelectTheme("Select primary theme for merge", "", 0, kRealTables, primaryName, false, false) ==
            0 ||
        mapSelectTheme("Select secondary theme for merge", "", 0, kRealTables, secondaryName, false, false) ==
            0) {
        return;
    }
    if (primaryName == secondaryName) {
        mapError("The same table was selected as both primary and secondary table");
        return;
    }
    CVLDatabase& database = *mapGetDatabase();
    ThemeTables primary, secondary;
    if (!FindTables(database, primaryName, "primary", primary) ||
        !FindTables(database, secondaryName, "secondary", secondary)) {
        return;
    }
    // Two themes over one table would append the table to itself while it is read.
    if (primary.attributes == secondary.attributes || primary.coordinates == secondary.coordinates) {
        mapError("The same table was selected as both primary and secondary table");
        return;
    }
    if (!SameStructure(*primary.attributes, *secondary.attributes)) {
        return;
    }
    // All or nothing: a failure part way leaves the primary theme as it was.
    {
        MapTransaction transaction(database.Connection());
        // Returning from here leaves the transaction uncommitted, which drops the rows already
        // written to both tables.
        if (!CopyObjects(primary, secondary)) {
            return;
        }
        // A failed commit is reported like a failed write, and the index is left alone.
        if (!transaction.Commit()) {
            mapError("Error copying attribute data to primary table");
            return;
        }
    }
    // Runs after the transaction's block has ended, so the index is built from the committed rows.
    database.m_pIndex->ReindexThemeByName(primaryName.c_str());
    if (CCadWindow* cad = mapState().cad) {
        cad->gsRefresh();
    }
}
