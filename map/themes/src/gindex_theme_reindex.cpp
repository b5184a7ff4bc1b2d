// A theme's masks recalculated from its objects' extents, its coordinate
// table's indexes dropped for the rewrite and made again.

#include <strings.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "cad/base/cad_library.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_transaction.h"
#include "map/database/odbc_statement.h"
#include "map/database/recordset_coords.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/gindex.h"
#include "map/themes/gindex_primes.h"
#include "map/themes/theme.h"

namespace {

template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    char text[1024];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

class tWaitCursor {
public:
    tWaitCursor() { cadSetWaitCursor(true); }
    ~tWaitCursor() { cadSetWaitCursor(false); }
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;
};

// Pass 1: each object's mask from the extents of its rows, in one pass over
// the rows in the table's own order (the indexes are gone: a sort by ID
// would cost as much as the reading); false, after the message, when the
// rows cannot be read. A theme without objects yet is a theme like any
// other: no rows is no failure.
bool CalculateMasks(const CTheme& theme, tProgressIndicator& progress, int total,
                    std::unordered_map<int, std::uint32_t>& masks) {
    const CGIndex& index = *mapGetDatabase()->m_pIndex;
    std::unordered_map<int, CadRect> extents;
    extents.rehash(CPrimes::GetNextBiggestPrime(10000));
    CVLTableCoords rows(&mapGetDatabase()->Connection());
    try {
        rows.Open(CRecordset::forwardOnly, mapQuotedName(theme.CoordTable), CRecordset::readOnly);
        int counter = 0;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            extents.try_emplace(rows.m_ID, CadRect::Empty())
                .first->second.ExtendToPoint(rows.m_LONGITUDE, rows.m_LATITUDE);
            progress.Step(++counter, total);
        }
    } catch (const CDBException&) {
        mapError(Formatted("Unable to open Theme %s, spatial table %s for gindex updating",
                           theme.Name.c_str(), theme.CoordTable.c_str())
                     .c_str());
        return false;
    }
    masks.rehash(extents.bucket_count());
    for (const auto& [id, rectangle] : extents)
        masks[id] = index.CalcMask(&rectangle);
    return true;
}

// Pass 2: each object's rows take its mask, one statement an object over the
// ID index made for it, in one transaction, so that a large table is not
// written row by row to the disk. The statement is prepared once: compiled
// anew for each object, it cost more than the rest of the reindexing.
void WriteMasks(const CTheme& theme, tProgressIndicator& progress,
                const std::unordered_map<int, std::uint32_t>& masks) {
    CVLDatabase& database = *mapGetDatabase();
    MapTransaction transaction(database.Connection());
    const std::string sql =
        "UPDATE " + mapQuotedName(theme.CoordTable) + " SET STARTMASK = ?, ENDMASK = ? WHERE ID = ?";
    TableStatement statement(database.Connection());
    SQLINTEGER start = 0, end = 0, id = 0;
    bool written = statement.IsAllocated() &&
                   Succeeded(SQLPrepare(statement.Handle(),
                                        reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
    SQLINTEGER* values[] = {&start, &end, &id};
    for (SQLUSMALLINT i = 0; written && i < 3; ++i)
        written = Succeeded(SQLBindParameter(statement.Handle(), i + 1, SQL_PARAM_INPUT, SQL_C_SLONG,
                                             SQL_INTEGER, 0, 0, values[i], 0, nullptr));
    std::int64_t done = 0;
    for (auto it = masks.begin(); written && it != masks.end(); ++it) {
        start = static_cast<std::int16_t>(it->second >> 16);
        end = static_cast<std::int16_t>(it->second & 0xFFFF);
        id = it->first;
        written = Succeeded(SQLExecute(statement.Handle()));
        progress.Step(++done, static_cast<std::int64_t>(masks.size()));
    }
    if (!written) {
        if (statement.IsAllocated())
            CVLDatabase::DispErr(statement.Handle());
        return;
    }
    transaction.Commit();
}

}  // namespace

void CTheme::ReGraphicIndex() {
    tWaitCursor wait;
    tProgressIndicator progress;
    CVLDatabase* database = mapGetDatabase();
    const std::string table = mapQuotedName(CoordTable);
    progress.Show(Formatted("Removing indexes from %s", CoordTable.c_str()).c_str());
    CVLTable* listed = nullptr;
    database->GetTableByName(CoordTable.c_str(), &listed);
    int total = 0;
    if (listed != nullptr) {
        // The catalogue lists an index once per column; each is dropped once.
        const std::vector<std::string> indexes = listed->m_indexNames;
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            if (std::find(indexes.begin(), indexes.begin() + i, indexes[i]) == indexes.begin() + i)
                database->ExecSQL(("DROP INDEX " + mapQuotedName(indexes[i])).c_str());
            progress.Step(static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(indexes.size()));
        }
        total = listed->GetNumberOfRecords();
    }
    progress.Show(Formatted("Calculating gindex for %s, Pass1 Getextents", CoordTable.c_str()).c_str());
    CalcExtents();
    if (listed != nullptr && strcasecmp(listed->m_type.c_str(), "TABLE") == 0) {
        std::unordered_map<int, std::uint32_t> masks;
        if (CalculateMasks(*this, progress, total, masks)) {
            // Index names are the database's, not the table's: each carries
            // its table's name, so that every theme's table gets its three.
            const auto addIndex = [&](const char* suffix, const char* column, int step) {
                const std::string name = mapQuotedName(CoordTable + "_" + suffix);
                database->ExecSQL(("CREATE INDEX " + name + " ON " + table + " (" + column + ")").c_str());
                progress.Step(step, 3);
            };
            // The ID index first: the masks are written by ID.
            progress.Show(Formatted("Adding indexes to %s", CoordTable.c_str()).c_str());
            addIndex("ID_IDX", "ID", 1);
            progress.Show(
                Formatted("Calculating gindex for %s, Pass2 Writing new masks", CoordTable.c_str()).c_str());
            WriteMasks(*this, progress, masks);
            progress.Show(Formatted("Adding indexes to %s", CoordTable.c_str()).c_str());
            addIndex("STARTMASK_IDX", "STARTMASK", 2);
            addIndex("ENDMASK_IDX", "ENDMASK", 3);
        }
    }
    if (listed != nullptr)
        listed->FindIndexes();
    KillCacheFile();
}
