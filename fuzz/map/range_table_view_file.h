#pragma once
// The input read as a theme view file (`mapReadThemeView`) into themes of
// every kind named by its rows: each row names its theme's draw order, from
// 0 in file order and below the rows read; what it sets stays within each
// member (hatch name, text font name, switches 0 or 1) and leaves the legend
// its default entry and no object past its entries; and each theme's row,
// written and put into a new theme of its kind, writes the same row again.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "map/database/map_app.h"
#include "map/database/csv_file.h"
#include "map/project/theme_list_walk.h"
#include "map/project/theme_view_file.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace tvfuzz {

namespace viewfile {

// Themes enough for the rows of any small input; later names are not made.
constexpr std::size_t kMostThemes = 24;
constexpr std::size_t kLegendTable = 3;

inline std::unique_ptr<CTheme> MadeTheme(int kind, const std::string& name) {
    if (kind == kPointTheme)
        return std::make_unique<CPointTheme>(name, "", "");
    if (kind == kLineTheme)
        return std::make_unique<CLineTheme>(name, "", "");
    return std::make_unique<CRegionTheme>(name, "", "");
}

inline bool Switch(int value) {
    return value == 0 || value == 1;
}

inline bool Sound(const CTheme& theme) {
    const CLegend* legend = theme.Legend.get();
    if (legend == nullptr || legend->GetDefaultColour() == nullptr || legend->Entries.size() > 256)
        return false;
    for (const auto& [id, selector] : legend->ObjectEntries)
        if (selector.Index >= legend->Entries.size())
            return false;
    const CLegendSettings& entry = *legend->GetDefaultColour();
    return entry.HatchName.size() <= 32 && legend->TextFontName.size() <= 31 && Switch(legend->Visible) &&
           Switch(entry.BrushFillOn) && Switch(entry.PenDrawOn) && Switch(entry.HatchScreenOn) &&
           Switch(entry.HatchPlotOn);
}

}  // namespace viewfile

// The input lies at Source/Input.csv below the defaults folder.
inline void CheckViewFile(const std::string&, const std::uint8_t*, std::size_t) {
    using namespace viewfile;
    // A row's range table is looked for in the library's data source, closed here.
    if (mapGetDatabase() == nullptr)
        initMapAPI(nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> names;
    std::size_t rows = 0;
    {
        CCSVFile file;
        if (file.OpenForRead("Source", "Input") == 0)
            return;
        for (; file.ReadNextRow() != 0; ++rows)
            if (file.m_row.size() > 1 && names.size() < kMostThemes &&
                std::find(names.begin(), names.end(), file.m_row[1]) == names.end())
                names.push_back(file.m_row[1]);
    }
    UI_LIST themes;
    for (std::size_t i = 0; i < names.size(); ++i)
        themes.Add(MadeTheme(static_cast<int>(i % 3), names[i]).release());
    CCSVFile file;
    if (file.OpenForRead("Source", "Input") == 0)
        std::abort();
    const int next = mapReadThemeView(file, themes);
    if (next < 0 || static_cast<std::size_t>(next) > rows)
        std::abort();  // more places than rows
    std::set<int> orders;
    for (CTheme* theme : mapThemesOf(themes)) {
        const int order = theme->DrawOrder;
        if (order != kUnplacedDrawOrder && (order < 0 || order >= next || !orders.insert(order).second))
            std::abort();  // a place outside the file's rows, or taken twice
        if (!Sound(*theme))
            std::abort();  // a member written past, or an object past the entries
        const std::vector<std::string> row = mapThemeViewRow(*theme);
        // A range table in force owns the look the next reading takes.
        if (!row[kLegendTable].empty())
            continue;
        std::unique_ptr<CTheme> again = MadeTheme(theme->Type, theme->Name);
        again->DrawOrder = theme->DrawOrder;
        mapApplyThemeView(*again, row);
        if (mapThemeViewRow(*again) != row)
            std::abort();  // a value that does not read back as written
    }
}

}  // namespace tvfuzz
