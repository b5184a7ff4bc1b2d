// The walk over a coordinate table, through its cache file.

#include "map/themes/coord_iterator.h"

#include <cstdio>
#include <string>
#include <utility>

#include "coord_cache_folder.h"
#include "coord_cache_table_count.h"
#include "core/file_functions.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/coord_cache.h"
#include "map/themes/gindex.h"
#include "platform/odbc/odbc_api.h"

namespace {

template <typename... Values>
void Report(const char* format, Values... values) {
    char text[1024];
    std::snprintf(text, sizeof text, format, values...);
    mapError(text);
}

}  // namespace

CCoordIterator::CCoordIterator(const char* table, const CadRect* rect) : TableName(table), Rect(*rect) {
    CVLDatabase* database = mapGetDatabase();
    DSN = database->GetDSN();
    Index = database->m_pIndex;
    Index->SetRectangleOfInterest(rect);
    if (bCacheFileexists()) {
        auto cache = std::make_unique<tCoordCacheReader>();
        FILE* stream = std::fopen(CacheFile.c_str(), "rb");
        if (stream == nullptr) {
            Report("Unable to open cache file %s for reading", CacheFile.c_str());
            return;
        }
        // A file cut short, damaged or older than the table's rows (another
        // connection added or removed some) is made again.
        if (cache->Open(stream) && CacheMatchesTable(*cache)) {
            File = std::move(cache);
            return;
        }
        cache.reset();
        std::remove(CacheFile.c_str());
    }
    Writing = 1;
    if (!CacheFile.empty())
        Copy = std::make_unique<tCoordCacheWriter>(CacheFile);
    if (!Copy || !Copy->Open()) {
        Copy.reset();
        Report("Unable to open cache file %s for writing", CacheFile.c_str());
        return;
    }
    StartReadingTable();
}

CCoordIterator::~CCoordIterator() {
    CloseStatement();
    // An uncommitted copy removes itself: a walk cancelled or left before
    // the table's end leaves no cache file.
}

CCoordIterator::CCoordIterator(CCoordIterator&& other) noexcept : Rect(other.Rect) {
    *this = std::move(other);
}

CCoordIterator& CCoordIterator::operator=(CCoordIterator&& other) noexcept {
    if (this == &other)
        return *this;
    CloseStatement();
    DSN = std::exchange(other.DSN, {});
    TableName = std::exchange(other.TableName, {});
    CacheFile = std::exchange(other.CacheFile, {});
    File = std::move(other.File);
    Copy = std::move(other.Copy);
    Table = std::exchange(other.Table, nullptr);
    Index = other.Index;
    Rect = other.Rect;
    Statement = std::exchange(other.Statement, nullptr);
    RowsRead = other.RowsRead;
    RowsWanted = other.RowsWanted;
    Writing = std::exchange(other.Writing, 0);
    Cancelled = other.Cancelled;
    Kept = other.Kept;
    HasKept = std::exchange(other.HasKept, false);
    return *this;
}

void CCoordIterator::CloseStatement() {
    if (Writing && Statement != nullptr)
        Table->CloseRead(Statement);
    Statement = nullptr;
}

bool CCoordIterator::CacheMatchesTable(const tCoordCacheReader& cache) {
    const tCoordTableCount count = mapCountCoordRows(TableName);
    return count.read && count.rows == cache.Summary().rowCount && count.largestId == cache.Summary().largestId;
}

void CCoordIterator::StartReadingTable() {
    if (mapGetDatabase()->GetTableByName(TableName.c_str(), &Table) < 0 || Table == nullptr)
        return;
    Statement = Table->InitReadRow("ORDER BY STARTMASK, ID, SEQUENCE", "*");
}

int CCoordIterator::GetNextRow(int& id, int& sequence, double& lon, double& lat, int& mask) {
    tCoordCacheRecord record;
    const int result = Writing ? NextTableRow(record) : NextCachedRow(record);
    if (result == 0) {
        ++RowsWanted;
    } else if (Writing) {
        return result;
    }
    id = record.id;
    sequence = record.sequence;
    lon = record.longitude;
    lat = record.latitude;
    mask = static_cast<int>(record.mask);
    return result;
}

int CCoordIterator::NextCachedRow(tCoordCacheRecord& record) {
    int read = 0;
    while (File && (read = File->Next(record)) == 1) {
        if (Passes(record.mask)) {
            ++RowsRead;
            return 0;
        }
    }
    // A record that breaks the file's summary ends the walk and the file.
    if (read < 0) {
        File.reset();
        std::remove(CacheFile.c_str());
    }
    record = {};
    return -1;
}

int CCoordIterator::NextTableRow(tCoordCacheRecord& record) {
    if (Statement == nullptr || !Copy) {
        if (Copy)
            Report("Error CCoordIterator::GetNextRow No table or statement handle spatial table %s",
                   TableName.c_str());
        return -1;
    }
    for (;;) {
        const int code = Table->ReadRow(Statement);
        if (code == SQL_NO_DATA) {
            // The whole table was read: the copy becomes the cache.
            if (!Cancelled && !Copy->Commit())
                Report("Unable to write cache file %s ... is disk perhaps full", CacheFile.c_str());
            Copy.reset();
            return code;
        }
        if (code != 0 && code != 1)
            return code;
        record.id = static_cast<int>(Table->GetFieldAsNumber(0));
        record.sequence = static_cast<int>(Table->GetFieldAsNumber(1));
        record.longitude = Table->GetFieldAsNumber(2);
        record.latitude = Table->GetFieldAsNumber(3);
        const auto start = static_cast<std::uint16_t>(static_cast<int>(Table->GetFieldAsNumber(4)));
        const auto end = static_cast<std::uint16_t>(static_cast<int>(Table->GetFieldAsNumber(5)));
        record.mask = static_cast<std::uint32_t>(start) << 16 | end;
        if (!Copy->Append(record)) {
            Report("Unable to write cache file %s ... is disk perhaps full", CacheFile.c_str());
            Copy.reset();
            return -1;
        }
        ++RowsRead;
        if (Passes(record.mask))
            return 0;
    }
}

bool CCoordIterator::Passes(std::uint32_t mask) {
    // The index holds one rectangle of interest: a walk started meanwhile
    // (a pick while a redraw pumps messages) set its own.
    const CadRect& current = Index->GetRectangleOfInterest();
    if (current.left != Rect.left || current.bottom != Rect.bottom || current.right != Rect.right ||
        current.top != Rect.top)
        Index->SetRectangleOfInterest(&Rect);
    return Index->DoesMaskPass(mask) != 0;
}

int CCoordIterator::bCacheFileexists() {
    CacheFile = mapCoordCachePath(DSN, TableName);
    if (CacheFile.empty()) {
        mapError("Unable to find temp directory");
        return 0;
    }
    return coreFileExist(CacheFile.c_str()) ? 1 : 0;
}

void CCoordIterator::KillCacheFile() {
    if (bCacheFileexists()) {
        File.reset();
        std::remove(CacheFile.c_str());
    }
}

void CCoordIterator::CancelGet() {
    Cancelled = 1;
}
