#pragma once
// The seeds of the dbase_map_tables corpus: theme tables of the older map
// version written through the xBase calls (rings with text placement,
// object points in pairs, link numbers, segment numbers as numbers and as
// text), beside damaged ones: a table cut inside its last record, one whose
// numbers are not places.

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/xbase/xbase.h"

namespace tvfuzz {

// keep(name, bytes) saves one seed; folder is where the tables are written first.
inline bool MapDBaseTableSeeds(const std::string& folder,
                               const std::function<void(const std::string&, const std::string&)>& keep) {
    using Row = std::vector<const char*>;  // one value a field, in field order
    const struct {
        const char* name;
        std::vector<FIELD4INFO> fields;
        std::vector<Row> rows;
    } tables[] = {
        {"boundary.dbf",
         {{"NAME", 'C', 10, 0},
          {"COORDS", 'C', 40, 0},
          {"COORDKEY", 'C', 8, 0},
          {"BOUNDARY1", 'C', 30, 0},
          {"BOUNDARY2", 'C', 30, 0},
          {"BOUNDARY3", 'C', 30, 0},
          {"BOUNDARY4", 'C', 30, 0},
          {"BOUNDARY5", 'C', 30, 0},
          {"TX_WIDTH", 'N', 5, 1}},
         {{"square", "5 5", "K1", "0 0", "10 0", "10 10", "0 10", "0 0", "1.5"},
          {"triangle", "3 3", "K2", "0 0", "0 10", "10 0", "", "", "0"},
          {"short", "2 1", "K3", "1 1", "5 1", "7", "8 8", "", ""}}},
        {"objects.dbf",
         {{"COORDS", 'C', 40, 0},
          {"OBJECT1", 'C', 40, 0},
          {"OBJECT2", 'C', 40, 0},
          {"OBJECT3", 'C', 40, 0},
          {"DEPTH", 'N', 8, 2}},
         {{"0 0", "1 2 3 4", "3 4", "5 6 5 6", "12.5"}, {"-20.5 3e5", "7 8 9 0", "", "1 1", "-3.25"}}},
        {"links.dbf",
         {{"LINK_ID", 'N', 6, 0}, {"COORDS", 'C', 40, 0}, {"OWNER", 'C', 10, 0}, {"DRY", 'L', 1, 0}},
         {{"7", "1 1", "first", "T"}, {"9", "2 2", "arc", "F"}, {"7", "5 5", "second", "T"}}},
        {"segments.dbf",
         {{"COORDS", 'C', 40, 0},
          {"SEGMENT1", 'N', 5, 0},
          {"SEGMENT2", 'C', 6, 0},
          {"SEGMENT3", 'N', 5, 0},
          {"NAME", 'C', 8, 0}},
         {{"0 0", "3", "4", "0", "closed"}, {"5 5", "-4", "-3", "0", "reversed"}}},
        {"not_places.dbf",
         {{"COORDS", 'C', 40, 0},
          {"BOUNDARY1", 'C', 30, 0},
          {"BOUNDARY2", 'C', 30, 0},
          {"OBJECT1", 'C', 30, 0}},
         {{"nan inf", "1e308 -1e308", "inf 0", "1 nan 2 3"}, {"", "", "", ""}}},
    };
    bool written = true;
    for (const auto& table : tables) {
        CODE4 code;
        code4initLow(&code, 6401, 1300);
        code.safety = 0;
        std::vector<FIELD4INFO> fields = table.fields;
        fields.push_back({nullptr, 0, 0, 0});
        const std::string path = folder + "/" + table.name;
        DATA4St* data = d4create(&code, path.c_str(), fields.data(), nullptr);
        if (data == nullptr) {
            std::fprintf(stderr, "%s: %s\n", table.name, code.errorMessage.c_str());
            code4initUndo(&code);
            written = false;
            continue;
        }
        for (const Row& row : table.rows) {
            d4appendBlank(data);
            for (std::size_t j = 0; j < row.size(); ++j)
                f4assign(d4fieldJ(data, static_cast<int>(j) + 1), row[j]);
        }
        d4close(data);
        code4initUndo(&code);
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.size() > 3)  // the day of the last change, fixed: a second run writes the same bytes
            bytes[1] = 126, bytes[2] = 1, bytes[3] = 1;
        keep(table.name, bytes);
        if (std::string(table.name) == "boundary.dbf")
            keep("cut.dbf", bytes.substr(0, bytes.size() - 20));
    }
    return written;
}

}  // namespace tvfuzz
