#pragma once
// The theme view file's seeds for the range_table corpus: a file as the
// registry writes it (a theme of each kind, one classified by a range
// table), the rows of earlier files that end after column 13, 14 and 22, and
// a row of more values than the header.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "map/database/csv_file.h"
#include "map/project/theme_view_file.h"
#include "map/themes/legend.h"
#include "map/themes/legend_colours.h"
#include "map/themes/theme.h"

namespace tvfuzz {

// keep(name, bytes) saves one seed; userFolder is a folder the seeds may be
// written in first, as the defaults folder.
inline bool MapViewFileSeeds(const std::filesystem::path& userFolder,
                             const std::function<void(const std::string&, const std::string&)>& keep) {
    // The legends' default looks drawn as from a fresh start, so the seeds
    // repeat.
    mapSeedLegendColours(1);
    CPointTheme bores("Bores", "", "");
    CLineTheme roads("Main Roads", "", "");
    CRegionTheme parcels("Parcels", "", "");
    roads.Legend->Visible = 0;
    roads.Legend->GetDefaultColour()->HatchName = "ANSI31";
    parcels.Legend->UpperZoomLimit = 2500.5;
    parcels.Legend->TextFontName = "Arial";
    parcels.Legend->AttributeActive = 1;
    parcels.Legend->RangeTableName = "My Classes";
    int order = 0;
    char saved[MAX_PATH] = {};
    coreGetDefaultPath(saved);
    coreSetDefaultPath((userFolder.string() + "/").c_str(), FALSE);
    CCSVFile file;
    file.m_header.assign(std::begin(kThemeViewColumns), std::end(kThemeViewColumns));
    bool written = file.Create("Seeds", "View_Site") == 1;
    std::vector<std::vector<std::string>> rows;
    for (CTheme* theme : {static_cast<CTheme*>(&parcels), static_cast<CTheme*>(&roads), static_cast<CTheme*>(&bores)}) {
        theme->DrawOrder = order++;
        rows.push_back(mapThemeViewRow(*theme));
        file.m_row = rows.back();
        written = written && file.WriteNextRow() == 1;
    }
    written = written && file.Close() == 1;
    coreSetDefaultPath(saved, FALSE);
    std::ifstream in(userFolder / "Seeds" / "View_Site.csv", std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(in), {});
    keep("View_Site.csv", whole);
    const std::string header = whole.substr(0, whole.find('\n') + 1);
    for (std::size_t columns : {13u, 14u, 22u}) {
        std::string line;
        for (std::size_t i = 0; i < columns; ++i)
            line += (i ? "," : "") + rows[1][i];
        keep("view_" + std::to_string(columns) + "_columns.csv", header + line + "\n");
    }
    keep("view_damaged.csv", header + "0,Bores,Y" + std::string(30, ',') + "\n");
    return written;
}

}  // namespace tvfuzz
