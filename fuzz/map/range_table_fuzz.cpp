// One input read as a range table file, through the reader a legend loads
// its range tables with (`mapReadRangeTableFile`): one class entry per row
// the file gives, the first 255 only, each member from its own column of its
// own row or left as a row of 8 values leaves it, a hatch name of at most 32
// characters, a font only for a face named, never more entries than the
// object map's 8-bit index reaches; the rows left out and the hatch names cut
// each said once, beside what the file itself is said to be (damaged).
// The same input read as a theme view file (range_table_view_file.h).
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "fuzz_support.h"
#include "map/database/csv_file.h"
#include "map/legends/range_table.h"
#include "map/map_user_file.h"
#include "map/range_table_view_file.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"

namespace {

using Values = std::vector<std::string>;

void Check(bool sound) {
    if (!sound)
        std::abort();
}

// A size read: a number a float holds, else 0; never one that is not finite.
bool SameSize(float member, const std::string& text) {
    const double read = coreTextNumber(text);
    const float value = std::fabs(read) <= std::numeric_limits<float>::max() ? static_cast<float>(read) : 0.0f;
    return std::isfinite(member) && member == value;
}

// A colour read: a whole number of the unsigned or signed 32-bit range as
// its bits, else 0.
bool SameColour(COLORREF member, const std::string& text) {
    const double read = std::trunc(coreTextNumber(text));
    const bool held = read >= -2147483648.0 && read <= 4294967295.0;
    return member == (held ? static_cast<COLORREF>(static_cast<long long>(read)) : 0u);
}

// The rows as the file itself gives them, and how many messages reading it
// gave (a damaged line).
std::vector<Values> RowsOfFile(std::size_t& messages) {
    uiClearAnswers();
    std::vector<Values> rows;
    CCSVFile file;
    Check(file.OpenForRead("Source", "Input") == 1);
    while (file.ReadNextRow())
        rows.push_back(file.m_row);
    messages = uiModalRecords().size();
    return rows;
}

// Each member of the entry read from its column of the row, or as a row of
// 8 values leaves it.
void CheckEntry(const CLegendSettings& entry, const Values& row, bool& cut) {
    const CLegendSettings fresh;
    const auto has = [&](std::size_t i) { return i < row.size(); };
    Check(entry.FieldValue == (has(0) ? row[0] : std::string()));
    Check(entry.PrettyClass == (has(14) ? row[14] : entry.FieldValue));
    Check(has(1) ? SameColour(entry.BrushColor, row[1]) : entry.BrushColor == fresh.BrushColor);
    Check(has(3) ? SameColour(entry.PenColor, row[3]) : entry.PenColor == fresh.PenColor);
    const std::size_t switches[] = {2, 4, 12, 13};
    const int values[] = {entry.BrushFillOn, entry.PenDrawOn, entry.HatchScreenOn, entry.HatchPlotOn};
    const int defaults[] = {fresh.BrushFillOn, fresh.PenDrawOn, fresh.HatchScreenOn, fresh.HatchPlotOn};
    for (int i = 0; i < 4; ++i)
        Check(values[i] == (has(switches[i]) ? (row[switches[i]] == "Y" ? 1 : 0) : defaults[i]));
    Check(has(5) ? SameSize(entry.Width_Size, row[5]) : entry.Width_Size == fresh.Width_Size);
    Check(has(11) ? SameSize(entry.HatchScale, row[11]) : entry.HatchScale == fresh.HatchScale);
    Check(entry.Linetype == (has(6) ? coreTextInteger(row[6]) : fresh.Linetype));
    Check(entry.SymChar == (has(7) ? coreTextInteger(row[7]) : fresh.SymChar));
    Check(entry.HatchColor == (has(10) ? coreTextInteger(row[10]) : fresh.HatchColor));
    const std::string hatch = has(9) ? row[9] : fresh.HatchName;
    Check(entry.HatchName.size() <= kMaxHatchName && entry.HatchName == hatch.substr(0, kMaxHatchName));
    cut = cut || hatch.size() > kMaxHatchName;
    const bool font = has(8) && !row[8].empty();
    Check((entry.pSymFont != nullptr) == font);
    Check(entry.pPen != nullptr && entry.pBrush != nullptr && entry.PenStyle == PS_SOLID &&
          entry.Initialised == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteMapUserInput(data, size);

    std::size_t fileMessages = 0;
    const std::vector<Values> rows = RowsOfFile(fileMessages);

    uiClearAnswers();
    CRegionTheme theme("Fuzz", "Fuzz_Crd", "Fuzz_Atr");
    CLegend& legend = *theme.Legend;
    legend.CreateColour(10, 0.5, 0.5);  // a class the range table's replace
    const int classes = mapReadRangeTableFile(legend, "Source", "Input");
    const std::size_t kept =
        rows.size() < static_cast<std::size_t>(kMaxRangeTableClasses) ? rows.size() : kMaxRangeTableClasses;
    Check(classes == static_cast<int>(kept));
    // Entry 0 stays the default; no class lies past the object map's index.
    Check(legend.Entries.size() == kept + 1 && legend.Entries.size() <= 256);
    bool cut = false;
    for (std::size_t i = 0; i < kept; ++i)
        CheckEntry(*legend.Entries[i + 1], rows[i], cut);
    const std::size_t said = fileMessages + (rows.size() > kept ? 1 : 0) + (cut ? 1 : 0);
    Check(uiModalRecords().size() == said);
    Check(tvfuzz::FileHolds(path, data, size));  // reading leaves the file as it was
    tvfuzz::CheckViewFile(path, data, size);
    return 0;
}
