#pragma once
// The seeds of the regis_file corpus: files of the export's own lines (a
// point, a line and regions of three and four corners, in map coordinates
// and in latitude and longitude), beside files of other programs: angles in
// degrees, minutes and seconds with text lines, Windows line ends, a line of
// thousands of characters, a mode of no point form and damaged lines.

#include <functional>
#include <string>
#include <vector>

#include "map/exchange/regis_lines.h"

namespace tvfuzz {

// keep(name, bytes) saves one seed.
inline void MapRegisSeeds(const std::function<void(const std::string&, const std::string&)>& keep) {
    struct Object {
        const char* theme;
        const char* label;
        std::vector<std::pair<double, double>> vertices;  // a region's first repeated at its end
    };
    const std::vector<Object> objects = {
        {"Wells", "W 1", {{-52000.25, 3720100.5}}},
        {"Roads", "Main road", {{-52000, 3720000}, {-52100, 3720000}, {-52100, 3721000}}},
        {"Plots", "Erf 12", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}},
        {"Plots", "", {{10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}}},
    };
    for (const bool latLong : {false, true}) {
        std::string file = regisHeaderLine(latLong);
        for (const Object& o : objects) {
            file += regisFeatureLine(o.theme, latLong ? 4 : 1, o.label);
            for (const auto& [first, second] : o.vertices)
                file += latLong ? regisPointLine(-33 - second / 1e7, 18 + first / 1e7) : regisPointLine(first, second);
            file += "E\n";
        }
        keep(latLong ? "export_lat_long.fea" : "export_map.fea", file);
    }
    keep("angles_and_texts.fea",
         "G4.2   2\r\nF GATE(Gates)[1] NONE 2 G1\r\np2 25:30:0.0S 28:15:0.0E\r\nt2 1.5707963 Gate\r\nE\r\n"
         "F GATE(Fence)[1] NONE 2 F1\r\np2 25:30:0.0S 28:15:0.0E\r\np2 25:30:36.0S 28:15:0.0E\r\nE\r\n");
    keep("long_line.fea", "G4.2   3\nF LONG(" + std::string(3000, ' ') + "x)[1] NONE 9 k\np2 " +
                              std::string(4000, '0') + "1 2\np2 3 4\nE\n");
    keep("mode_without_points.fea", "G4.2   7\nF A(d)[1] NONE 1 k\np2 1 2\nE\n");
    keep("damaged_header.fea", "G4.2   1\nF A(d)[1] NONE 1 k\np2 1 2\nE\nF A(d)\nE\n");
    keep("damaged_point.fea", "G4.2   3\nF A(d)[1] NONE 1 k\np2 1\nE\n");
    keep("end_lines_alone.fea", "G4.2   3\nE\nF (d)[1] NONE 1 k\np2 1 2\nE\nE\n");
}

}  // namespace tvfuzz
