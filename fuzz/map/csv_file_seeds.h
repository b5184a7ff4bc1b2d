#pragma once
// The seeds of the csv_file corpus: the map library's per-user files as
// CCSVFile writes them (a table of range tables, a range table, the marked
// fields, a row of thousands of characters), beside the files of other
// programs it must read: Windows line ends and no last line end, a damaged
// line, a zero byte, an empty file; and files of points for the CSV import.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "map/database/csv_file.h"

namespace tvfuzz {

// keep(name, bytes) saves one seed; userFolder is a folder the seeds may be
// written in first, as the defaults folder.
inline bool MapCsvSeeds(const std::filesystem::path& userFolder,
                        const std::function<void(const std::string&, const std::string&)>& keep) {
    using Values = std::vector<std::string>;
    const struct {
        const char* name;
        Values header;
        std::vector<Values> rows;
    } files[] = {
        {"ZoningTORT",
         {"RangeTableName", "FieldName", "LegendType", "RangeDescription"},
         {{"Zoning", "ZONE", "2", "Zones by use"},
          {"roads", "CLASS", "1", ""},
          {"ZONING", "OLD", "2", "again"}}},
        {"Zoning",
         {"FieldValue", "BrushColor", "BrushFillOn", "PenColor", "PenDrawOn", "Width_Size", "Linetype",
          "SymChar"},
         {{"Residential", "16711680", "Y", "0", "N", "1", "0", "33"},
          {"Business", "255", "N", "65280", "Y", "2.5"}}},
        {"Roads_Marked",
         {"FieldName", "Wanted", "WantedDraw", "WidthGridPix"},
         {{"NAME", "1", "0", "120"}, {""}}},
        {"Wide", {"A", "B"}, {{std::string(5000, 'w'), "end"}}},
    };
    char saved[MAX_PATH] = {};
    coreGetDefaultPath(saved);
    coreSetDefaultPath((userFolder.string() + "/").c_str(), FALSE);
    bool written = true;
    for (const auto& f : files) {
        CCSVFile file;
        file.m_header = f.header;
        written = written && file.Create("Seeds", f.name) == 1;
        for (const Values& row : f.rows) {
            file.m_row = row;
            written = written && file.WriteNextRow() == 1;
        }
        written = written && file.Close() == 1;
        std::ifstream in(userFolder / "Seeds" / (std::string(f.name) + ".csv"), std::ios::binary);
        keep(std::string(f.name) + ".csv", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    coreSetDefaultPath(saved, FALSE);
    keep("crlf.csv", "FieldName , Wanted\r\nNAME,1\r\n  AREA ,0\r\nLAST,1");
    keep("damaged.csv", "Name,Type\nA,1\nB,2,extra\nC,3\n");
    keep("zero_byte.csv", std::string("Name,Type\nA\0B,1\n", 16));
    keep("empty.csv", "");
    // Files of points as the CSV import reads them: the coordinates in any
    // order and case, a name seen twice, a short row, tabs around values.
    keep("wells_points.csv", "lon,NAME,lat\n-122.5,Dry well,37.75\n18.25\t, Spring ,-33.5\n19.5\n");
    keep("twice_points.csv", "Lat,LAT,Elev,Lon,lon\n1,2,3,4,5\n-1e-3,nan,,inf\n");
    return written;
}

}  // namespace tvfuzz
