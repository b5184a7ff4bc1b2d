// A theme's masks recalculated from its objects' extents, its coordinate
// table's indexes dropped for the rewrite and made again.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <strings.h>
#include <unordered_map>

#include "cad/base/cad_library.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_transaction.h"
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

// One pass over the rows in ID and SEQUENCE order with its progress; false,
// after the message, when the rows cannot be read or there are none.
template <typename Row>
bool EachRow(const CTheme& theme, UINT openType, tProgressIndicator& progress, int total, Row row) {
    CVLTableCoords rows(&mapGetDatabase()->Connection());
    // Named as a table, not a SELECT, so that the set may change its rows.
    rows.m_strSort = "ID, SEQUENCE";
    try {
        rows.Open(openType, mapQuotedName(theme.CoordTable),
                  openType == CRecordset::forwardOnly ? CRecordset::readOnly : CRecordset::none);
        if (!rows.IsEOF()) {
            int counter = 0;
            for (; !rows.IsEOF(); rows.MoveNext()) {
                row(rows);
                progress.Step(++counter, total);
            }
            return true;
        }
    } catch (const CDBException&) {
    }
    mapError(Formatted("Unable to open Theme %s, spatial table %s for gindex updating", theme.Name.c_str(),
                       theme.CoordTable.c_str())
                 .c_str());
    return false;
}

// Pass 1: each object's mask from the extents of its rows.
bool CalculateMasks(const CTheme& theme, tProgressIndicator& progress, int total,
                    std::unordered_map<int, std::uint32_t>& masks) {
    const CGIndex& index = *mapGetDatabase()->m_pIndex;
    masks.rehash(CPrimes::GetNextBiggestPrime(10000));
    bool started = false;
    int id = 0;
    CadRect extents = CadRect::Empty();
    const bool read = EachRow(theme, CRecordset::forwardOnly, progress, total, [&](CVLTableCoords& row) {
        if (started && row.m_ID != id) {
            masks[id] = index.CalcMask(&extents);
            extents = CadRect::Empty();
        }
        started = true;
        id = row.m_ID;
        extents.ExtendToPoint(row.m_LONGITUDE, row.m_LATITUDE);
    });
    if (read)
        masks[id] = index.CalcMask(&extents);
    return read;
}

// Pass 2: every row takes its object's mask, in one transaction, so that a
// large table is not written row by row to the disk.
void WriteMasks(const CTheme& theme, tProgressIndicator& progress, int total,
                const std::unordered_map<int, std::uint32_t>& masks) {
    MapTransaction transaction(mapGetDatabase()->Connection());
    int id = 0;
    std::uint32_t mask = 0;
    bool started = false;
    const bool written = EachRow(theme, CRecordset::dynaset, progress, total, [&](CVLTableCoords& row) {
        if (!started || row.m_ID != id) {
            id = row.m_ID;
            const auto found = masks.find(id);
            mask = found != masks.end() ? found->second : 0;
            started = true;
        }
        row.Edit();
        row.m_STARTMASK = static_cast<std::int16_t>(mask >> 16);
        row.m_ENDMASK = static_cast<std::int16_t>(mask & 0xFFFF);
        row.Update();
    });
    if (written)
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
            progress.Show(Formatted("Calculating gindex for %s, Pass2 Writing new masks", CoordTable.c_str()).c_str());
            WriteMasks(*this, progress, total, masks);
            progress.Show(Formatted("Adding indexes to %s", CoordTable.c_str()).c_str());
            // Index names are the database's, not the table's: each carries
            // its table's name, so that every theme's table gets its three.
            const char* created[][2] = {{"ID_IDX", "ID"}, {"STARTMASK_IDX", "STARTMASK"}, {"ENDMASK_IDX", "ENDMASK"}};
            for (int i = 0; i < 3; ++i) {
                const std::string name = mapQuotedName(CoordTable + "_" + created[i][0]);
                database->ExecSQL(("CREATE INDEX " + name + " ON " + table + " (" + created[i][1] + ")").c_str());
                progress.Step(i + 1, 3);
            }
        }
    }
    if (listed != nullptr)
        listed->FindIndexes();
    KillCacheFile();
}
