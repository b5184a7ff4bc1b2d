#pragma once
// A walk over one coordinate table of the project in cell order (STARTMASK,
// ID, SEQUENCE) that returns only the rows whose cells meet a rectangle of
// interest. The first walk over a table reads the database and copies every
// row it reads into the table's cache file in the temporary folder; later
// walks read the file, once it is known to hold the table as it stands
// (the same row count and largest ID), else the database again.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "cad/base/cad_rect.h"

class CGIndex;
class CVLTable;
class tCoordCacheReader;
class tCoordCacheWriter;
struct tCoordCacheRecord;

class CCoordIterator {
public:
    // rect in longitude and latitude: the index's rectangle of interest.
    CCoordIterator(const char* table, const CadRect* rect);
    // A walk that reached the table's end leaves the cache file; any other
    // leaves none.
    virtual ~CCoordIterator();
    // Moved, not copied: one walk owns the cache file and the read
    // statement; the walk moved from holds neither and ends as at the end.
    CCoordIterator(CCoordIterator&& other) noexcept;
    CCoordIterator& operator=(CCoordIterator&& other) noexcept;

    // The next row whose mask passes the index: 0 with its fields; -1 at the
    // end of the cache or on a failure; 100 at the end of the table; another
    // read code of the table as it came.
    int GetNextRow(int& id, int& sequence, double& lon, double& lat, int& mask);
    // Names the cache file (cleaning the temporary folder once per login
    // name) and returns whether it exists.
    int bCacheFileexists();
    // Deletes the cache file when it exists.
    void KillCacheFile();
    // The walk stops being worth a cache: none is left behind.
    void CancelGet();

    // The first row of the next object, read at the end of the previous
    // object, held for the next call that gathers objects.
    struct tRow {
        int id = 0, sequence = 0;
        double lon = 0, lat = 0;
    };
    void KeepRow(const tRow& row) {
        Kept = row;
        HasKept = true;
    }
    bool TakeKeptRow(tRow& row) {
        row = Kept;
        return std::exchange(HasKept, false);
    }

    int GetRowsRead() const { return RowsRead; }
    int GetRowsWanted() const { return RowsWanted; }
    const std::string& GetCacheFile() const { return CacheFile; }
    // 1 while rows come from the database (and go to the cache).
    int IsWriting() const { return Writing; }

private:
    void CloseStatement();
    bool CacheMatchesTable(const tCoordCacheReader& cache);
    void StartReadingTable();
    // The next row whose mask passes: 0; otherwise GetNextRow's result.
    int NextCachedRow(tCoordCacheRecord& record);
    int NextTableRow(tCoordCacheRecord& record);
    // Whether the row's mask meets this walk's rectangle.
    bool Passes(std::uint32_t mask);

    std::string DSN;
    std::string TableName;
    std::string CacheFile;
    std::unique_ptr<tCoordCacheReader> File;
    std::unique_ptr<tCoordCacheWriter> Copy;
    CVLTable* Table = nullptr;
    CGIndex* Index = nullptr;
    CadRect Rect;  // of interest, while another walk may set the index's
    void* Statement = nullptr;
    int RowsRead = 0;
    int RowsWanted = 0;
    int Writing = 0;
    int Cancelled = 0;
    tRow Kept;
    bool HasKept = false;
};
