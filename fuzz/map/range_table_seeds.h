#pragma once
// The seeds of the range_table corpus: range tables as the legend writes
// them (a row per class through mapRangeTableRow and CCSVFile, with a symbol
// font and hatches), the shorter rows of older versions (8, 9, 12 and 14
// values), a hatch name of 40 characters, 300 rows, a damaged line, a
// header alone and an empty file.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "map/database/csv_file.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"

namespace tvfuzz {

inline bool MapRangeTableSeeds(const std::filesystem::path& userFolder,
                               const std::function<void(const std::string&, const std::string&)>& keep) {
    std::string header;
    for (const RangeTableColumn& column : kRangeTableColumns)
        header += (header.empty() ? "" : ",") + std::string(column.name);
    header += "\n";

    char saved[MAX_PATH] = {};
    coreGetDefaultPath(saved);
    coreSetDefaultPath((userFolder.string() + "/").c_str(), FALSE);
    CCSVFile file;
    for (const RangeTableColumn& column : kRangeTableColumns)
        file.m_header.emplace_back(column.name);
    bool written = file.Create("Seeds", "Written") == 1;
    for (int i = 0; i < 3; ++i) {
        CLegendSettings entry;
        entry.FieldValue = std::to_string(i * 10);
        entry.PrettyClass = entry.FieldValue + " and up";
        entry.BrushColor = 0x102030 + i;
        entry.Width_Size = 2.5f + i;
        entry.HatchName = i == 1 ? "ANSI31" : "No Hatch";
        entry.HatchScreenOn = i % 2;
        if (i == 0) {
            entry.pSymFont = new CFont;
            entry.pSymFont->CreatePointFont(120, "Wingdings");
        }
        file.m_row = mapRangeTableRow(entry, "%lg");
        written = written && file.WriteNextRow() == 1;
    }
    written = written && file.Close() == 1;
    std::ifstream in(userFolder / "Seeds" / "Written.csv", std::ios::binary);
    keep("written.csv", std::string(std::istreambuf_iterator<char>(in), {}));
    coreSetDefaultPath(saved, FALSE);

    const std::string eight = "7,255,Y,65280,N,1.5,2,181";
    keep("older_widths.csv", header + eight + "\n" + eight + ",Symbol\n" + eight + ",,BRICK,9,2.5\n" + eight +
                                 ",,BRICK,9,2.5,Y,N\n");
    keep("long_hatch.csv", header + eight + ",," + std::string(40, 'H') + ",1,1,Y,Y,Long\n");
    std::string many = header;
    for (int i = 0; i < 300; ++i)
        many += std::to_string(i) + ",255,Y,0,Y,1,1,167\n";
    keep("many_rows.csv", many);
    keep("damaged.csv", header + eight + "\n" + eight + ",a,b,c,d,e,f,g,h\n" + eight + "\n");
    keep("header_only.csv", header);
    keep("empty.csv", "");
    return written;
}

}  // namespace tvfuzz
