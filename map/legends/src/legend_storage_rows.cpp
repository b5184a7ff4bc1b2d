// A class entry as a range table row and back.

#include <cstdio>
#include <memory>
#include <string>

#include "core/text_fields.h"
#include "map/database/csv_file.h"
#include "map/database/map_messages.h"
#include "map/database/map_numbers.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"

namespace {

// The result is cut at 63 characters, more than "%lg" or "%.17g" needs for a double.
std::string Decimal(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Switch(int on) {
    return on != 0 ? "Y" : "N";
}

// Reads a row's values by position; a value the row does not hold leaves
// the member as it was.
class RowValues {
public:
    explicit RowValues(const std::vector<std::string>& row) : m_row(row) {}
    bool Has(std::size_t i) const { return i < m_row.size(); }
    void Text(std::size_t i, std::string& member) const {
        if (Has(i))
            member = m_row[i];
    }
    void Colour(std::size_t i, COLORREF& member) const {
        if (Has(i))
            member = mapStoredColour(m_row[i]);
    }
    void Whole(std::size_t i, int& member) const {
        if (Has(i))
            member = coreTextInteger(m_row[i]);
    }
    void Real(std::size_t i, float& member) const {
        if (Has(i))
            member = mapStoredSize(m_row[i]);
    }
    // Only "Y" is on.
    void On(std::size_t i, int& member) const {
        if (Has(i))
            member = m_row[i] == "Y" ? 1 : 0;
    }

private:
    // A reference, not a copy: the row has to outlive this object, as it does in EntryOfRow.
    const std::vector<std::string>& m_row;
};

// The entry of a row; hatchCut set when its hatch name had to be cut.
std::unique_ptr<CLegendSettings> EntryOfRow(const std::vector<std::string>& row, bool& hatchCut) {
    // The positions are those that mapRangeTableRow writes, 0 to 14, and a change to one needs the
    // same change in the other. A row of eight values fills positions 0 to 7 and leaves the hatch
    // members as a new CLegendSettings has them.
    const RowValues values(row);
    auto entry = std::make_unique<CLegendSettings>();
    values.Text(0, entry->FieldValue);
    values.Colour(1, entry->BrushColor);
    // Made from the colour just read, so it has to follow that call; the pen below depends on
    // PenColor in the same way.
    entry->pBrush = std::make_unique<CBrush>(entry->BrushColor);
    values.On(2, entry->BrushFillOn);
    values.Colour(3, entry->PenColor);
    entry->PenStyle = PS_SOLID;
    entry->pPen = std::make_unique<CPen>(PS_SOLID, 0, entry->PenColor);
    values.On(4, entry->PenDrawOn);
    values.Real(5, entry->Width_Size);
    values.Whole(6, entry->Linetype);
    values.Whole(7, entry->SymChar);
    // An empty font name is passed over like a missing one, and the entry keeps the font it
    // started with.
    if (values.Has(8) && !row[8].empty()) {
        entry->SetSymFontFace(row[8]);
    }
    values.Text(9, entry->HatchName);
    // Noted before the cut, because afterwards the length no longer shows it. A name of exactly
    // kMaxHatchName characters stays whole.
    hatchCut = entry->HatchName.size() > kMaxHatchName;
    if (hatchCut)
        entry->HatchName.resize(kMaxHatchName);
    values.Whole(10, entry->HatchColor);
    values.Real(11, entry->HatchScale);
    values.On(12, entry->HatchScreenOn);
    values.On(13, entry->HatchPlotOn);
    // Rows without a label column show the class value as the label; a label that is there but
    // empty stays empty.
    entry->PrettyClass = values.Has(14) ? row[14] : entry->FieldValue;
    entry->Initialised = 1;
    return entry;
}

}  // namespace

// The caller picks the precision: the file store passes "%lg", while the project store passes
// "%.17g", enough digits to bring a double back exactly. Colours go out as decimal COLORREF
// values, so RGB(0, 1, 0) becomes "256".
std::vector<std::string> mapRangeTableRow(const CLegendSettings& entry, const char* decimalFormat) {
    std::string fontName;
    BYTE charset = 0;
    // The charset comes along with the name, but no column stores it.
    entry.GetSymFontNameAndCharset(fontName, charset);
    return {entry.FieldValue,
            std::to_string(entry.BrushColor),
            Switch(entry.BrushFillOn),
            std::to_string(entry.PenColor),
            Switch(entry.PenDrawOn),
            Decimal(decimalFormat, entry.Width_Size),
            std::to_string(entry.Linetype),
            std::to_string(entry.SymChar),
            fontName,
            entry.HatchName,
            std::to_string(entry.HatchColor),
            Decimal(decimalFormat, entry.HatchScale),
            Switch(entry.HatchScreenOn),
            Switch(entry.HatchPlotOn),
            entry.PrettyClass};
}

CRangeTableReader::CRangeTableReader(CLegend& legend, std::string tableName)
    : m_legend(legend), m_tableName(std::move(tableName)) {
    // Creating a reader already changes the legend, so both loads open their table first and
    // create the reader only when that worked.
    m_legend.RemoveRainbowColours();
}

void CRangeTableReader::AddRow(const std::vector<std::string>& row) {
    // Counted before the test, so m_rows runs on past the limit and Finish can tell how many rows
    // were left out: three rows over the limit are reported as 3.
    if (++m_rows > kMaxRangeTableClasses)
        return;
    bool hatchCut = false;
    // release() gives up the reader's ownership: from here on the entry is the legend's.
    m_legend.AddLegendSetting(EntryOfRow(row, hatchCut).release());
    m_hatchNamesCut += hatchCut ? 1 : 0;
}

// To be called once, after the last row, as the messages and the result rest on the final counts.
int CRangeTableReader::Finish() {
    if (m_rows > kMaxRangeTableClasses) {
        mapError(("Range Table " + m_tableName + " holds " + std::to_string(m_rows) + " classes: the first " +
                  std::to_string(kMaxRangeTableClasses) + " were loaded and " +
                  std::to_string(m_rows - kMaxRangeTableClasses) + " left out")
                     .c_str());
    }
    if (m_hatchNamesCut > 0) {
        mapError(("Range Table " + m_tableName + ": " + std::to_string(m_hatchNamesCut) +
                  " hatch name(s) longer than " + std::to_string(kMaxHatchName) + " characters cut to " +
                  std::to_string(kMaxHatchName))
                     .c_str());
    }
    // The number of entries AddRow really added, which is less than m_rows once the limit was
    // passed.
    return m_rows < kMaxRangeTableClasses ? m_rows : kMaxRangeTableClasses;
}

// Returns -1 before the legend is touched when the file does not open, otherwise the number of
// classes loaded.
int mapReadRangeTableFile(CLegend& legend, const char* folder, const char* name) {
    CCSVFile file;
    if (file.OpenForRead(folder, name) == 0)
        return -1;
    CRangeTableReader reader(legend, name);
    while (file.ReadNextRow() != 0)
        reader.AddRow(file.m_row);
    file.Close();
    return reader.Finish();
}
