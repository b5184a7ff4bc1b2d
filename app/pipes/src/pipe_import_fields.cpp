/*
 * Cuts the lines of a text file into fields, turns them into pipe values and keeps the import's
 * choices between runs. SetLines supplies the lines, the settings and column breaks decide how
 * GetField cuts them, and m_kindColumn tells GetValue and RowText which column holds a kind. Lines
 * count from 1 and columns from 0, with -1 for a kind that has no column. The stored choices are
 * comma-separated lists whose field order the reading and writing functions must share.
 */
#include "pipes/pipe_import_fields.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"

namespace {

constexpr const char* kSection = "PipeImport";

// Fields count from 1. The buffer is as long as the whole line, so no field is cut.
std::string Field(const std::string& line, int field) {
    std::vector<char> buffer(line.size() + 1);
    coreGetField(line.c_str(), "", buffer.data(), static_cast<int>(buffer.size()), field, ',');
    return buffer.data();
}

// A whole number within lo..hi, else the default.
int IntField(const std::string& line, int field, int defaultValue, int lo, int hi) {
    const std::string text = Field(line, field);
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Text without leading digits gives the default, while anything after the digits is ignored:
    // "12abc" reads as 12.
    if (end == text.c_str() || errno != 0 || value < lo || value > hi)
        return defaultValue;
    return static_cast<int>(value);
}

// Text that is no number reads as 0, and so do infinities and NaN.
double RealField(const std::string& line, int field) {
    const double value = std::atof(Field(line, field).c_str());
    return std::isfinite(value) ? value : 0.0;
}

std::string Default(const char* key) {
    char buffer[1024] = {};
    coreGetDefault(kSection, key, "", buffer, sizeof buffer);
    return buffer;
}

// The whole field as a finite number; 0 when it is none.
double Number(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // strtod also accepts "inf" and "nan", which must not reach the sheet.
    if (end == start || !std::isfinite(value))
        return 0.0;
    // Trailing blanks are allowed but nothing else is: "12.5 " gives 12.5 and "12.5m" gives 0.
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0' ? value : 0.0;
}

// The constant (0 first axis, 1 second axis, 2 levels) of kinds 2 to 7.
int ConstantOf(int kind) {
    // Both pipe ends share the constants: kinds 2 and 5 give 0, 3 and 6 give 1, 4 and 7 give 2.
    // The other kinds give -1, for none.
    return kind >= 2 && kind <= 7 ? (kind - 2) % 3 : -1;
}

}  // namespace

PipeImportSettings pipeImportReadSettings() {
    PipeImportSettings s;
    const std::string sw = Default("Switch");
    const auto flag = [&](int field, bool defaultValue) {
        return IntField(sw, field, defaultValue ? 1 : 0, -2147483647, 2147483647) != 0;
    };
    s.delimited = flag(1, true);
    s.keptFirst = IntField(sw, 2, 0, -2147483647, 2147483647);
    s.keptSecond = IntField(sw, 3, 0, -2147483647, 2147483647);
    s.applyConstants = flag(4, false);
    s.saveSettings = flag(5, false);
    s.add = flag(6, false);
    const std::string setting = Default("Setting");
    // The delimiter is stored as a character code; the default, 44, is the comma.
    s.delimiter = IntField(setting, 1, 44, 0, 127);
    // Field 2 is written as 0 and not read, so the constants begin at field 3.
    for (int i = 0; i < 3; ++i)
        s.constants[i] = RealField(setting, 3 + i);
    return s;
}

// The field order of both strings must stay as pipeImportReadSettings expects it.
void pipeImportWriteSettings(const PipeImportSettings& s) {
    char text[256];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", s.delimited ? 1 : 0, s.keptFirst, s.keptSecond,
                  s.applyConstants ? 1 : 0, s.saveSettings ? 1 : 0, s.add ? 1 : 0);
    coreSetDefault(kSection, "Switch", text);
    std::snprintf(text, sizeof text, "%d,%d,%.3f,%.3f,%.3f", s.delimiter, 0, s.constants[0], s.constants[1],
                  s.constants[2]);
    coreSetDefault(kSection, "Setting", text);
}

// The first field is the count and the positions follow: "3,40,10,25" gives 40, 10 and 25 in that
// order. A position out of range is dropped and the rest are kept.
std::vector<int> pipeImportReadBreaks() {
    const std::string text = Default("ColumnBreaks");
    std::vector<int> breaks;
    if (text.empty())
        return breaks;
    const int count = IntField(text, 1, 0, 0, 2147483647);
    for (int i = 0; i < std::min(count, kPipeImportMaxBreaks); ++i) {
        const int position = IntField(text, 2 + i, -1, 0, kPipeImportLongestLine + 1);
        if (position >= 0)
            breaks.push_back(position);
    }
    return breaks;
}

// Kind k is stored in field k. Kind 0 is not stored and stays at -1.
std::array<int, kPipeImportKinds> pipeImportReadKindColumns() {
    const std::string text = Default("ColumnFields");
    std::array<int, kPipeImportKinds> kindColumn;
    kindColumn.fill(-1);
    for (int kind = 1; kind < kPipeImportKinds; ++kind)
        kindColumn[kind] = IntField(text, kind, -1, -1, kPipeImportColumns - 1);
    return kindColumn;
}

// With save false the loop never runs and an empty value replaces whatever was stored.
void pipeImportWriteKindColumns(const std::array<int, kPipeImportKinds>& kindColumn, bool save) {
    std::string text;
    for (int kind = 1; save && kind < kPipeImportKinds; ++kind)
        text += std::to_string(kindColumn[kind]) + ",";
    coreSetDefault(kSection, "ColumnFields", text.c_str());
}

std::vector<std::string> pipeImportLines(INI_LIST& list) {
    std::vector<std::string> lines;
    // A negative count cast to size_t would ask for an enormous reserve.
    lines.reserve(static_cast<std::size_t>(std::max(list.Count(), 0)));
    for (UI_ELEMENT* element = list.First(); element != nullptr; element = element->Next())
        lines.emplace_back(static_cast<INI_LINE*>(element)->GetKey());
    return lines;
}

// Returns the number of the first bad line, counted from 1, or 0 when there is none. Blank lines
// count too.
int pipeImportDamagedLine(const std::string& bytes) {
    int number = 1;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // The last line may have no line end; min turns the search's npos into the end of the
        // bytes.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::size_t length = end - start;
        if (length > static_cast<std::size_t>(kPipeImportLongestLine) ||
            std::memchr(bytes.data() + start, '\0', length) != nullptr)
            return number;
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
        ++number;
    }
    return 0;
}

PipeImportFields::PipeImportFields() {
    m_kindColumn.fill(-1);
}

void PipeImportFields::SetLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
}

std::string PipeImportFields::FixedField(const std::string& line, int column) const {
    // With no breaks every column returns here, so m_breaks[0] below exists whenever it is read.
    const int n = static_cast<int>(m_breaks.size());
    if (column >= n)
        return {};
    // The first break closes the last column, so breaks need not be sorted.
    const int start = column == 0 ? 0 : m_breaks[column];
    // Breaks 40, 10, 25 give the columns 0 to 10, 10 to 25 and 25 to 40.
    const int end = column == n - 1 ? m_breaks[0] : m_breaks[column + 1];
    // substr throws when the start is past the end of the line, and a negative length would turn
    // into a huge one.
    if (static_cast<int>(line.size()) < start || end < start)
        return {};
    std::string field = line.substr(start, static_cast<std::size_t>(end - start));
    coreTrimStr(field.data());
    // Going through c_str ends the result at the terminator, so its length is right after the
    // trimming in place.
    return field.c_str();
}

// Returns 0 only for a line out of range; a column the line lacks gives an empty field and 1. A
// negative column asks for the whole line.
int PipeImportFields::GetField(std::string& field, int line, int column) const {
    field.clear();
    if (line < 1 || line > static_cast<int>(m_lines.size()))
        return 0;
    const std::string& text = m_lines[line - 1];
    if (column < 0) {
        field = text;
    } else if (settings.delimited) {
        std::vector<char> buffer(text.size() + 1);
        coreGetField(text.c_str(), "", buffer.data(), static_cast<int>(buffer.size()), column + 1,
                     static_cast<char>(settings.delimiter));
        field = buffer.data();
    } else {
        field = FixedField(text, column);
    }
    return 1;
}

// A value of 100 with the constant 0.5 becomes 100.5 when adding and 50 when multiplying.
double PipeImportFields::ApplyConstant(int kind, double value) const {
    const int constant = ConstantOf(kind);
    if (!settings.applyConstants || constant < 0)
        return value;
    const double c = settings.constants[constant];
    return settings.add ? value + c : value * c;
}

// A kind without a column still returns 1, with empty text and 0. From kind 2 on the text is also
// converted, with the constant applied.
int PipeImportFields::GetValue(std::string& text, double& number, int kind, int line) const {
    text.clear();
    number = 0.0;
    if (line < 1 || line > static_cast<int>(m_lines.size()))
        return 0;
    if (kind < 1 || kind >= kPipeImportKinds || m_kindColumn[kind] < 0)
        return 1;
    GetField(text, line, m_kindColumn[kind]);
    if (kind >= 2)
        number = ApplyConstant(kind, Number(text));
    return 1;
}

// The kind must be a valid index, as it is not checked here. Without a column, kinds 1 and 8 give
// empty text and the others "0".
std::string PipeImportFields::RowText(int kind, int line) const {
    if (m_kindColumn[kind] < 0)
        return kind == 1 || kind == 8 ? "" : "0";
    std::string text;
    double number = 0.0;
    GetValue(text, number, kind, line);
    // Without a constant the field goes on as it was typed. With one it is written anew: "12.5"
    // plus 1 gives "13.500000".
    if (!settings.applyConstants || ConstantOf(kind) < 0)
        return text;
    char formatted[64];
    // Applying the constant can overflow to infinity, which is written as 0.
    std::snprintf(formatted, sizeof formatted, "%.6f", std::isfinite(number) ? number : 0.0);
    return formatted;
}

int PipeImportFields::FindColumn(int position) const {
    const auto at = std::find(m_breaks.begin(), m_breaks.end(), position);
    return at == m_breaks.end() ? -1 : static_cast<int>(at - m_breaks.begin());
}

int PipeImportFields::AddColumn(int position) {
    // A negative or repeated position is refused without a message; only a full list shows one.
    if (position < 0 || FindColumn(position) >= 0)
        return 0;
    if (static_cast<int>(m_breaks.size()) >= kPipeImportMaxBreaks) {
        ErrorMessage("Exceeded maximum column count");
        return 0;
    }
    m_breaks.push_back(position);
    return 1;
}

int PipeImportFields::RemoveColumn(int position) {
    const int at = FindColumn(position);
    if (at < 0)
        return 0;
    m_breaks.erase(m_breaks.begin() + at);
    return 1;
}

int PipeImportFields::GetLongestLine() const {
    std::size_t longest = 0;
    for (const std::string& line : m_lines)
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

int PipeImportFields::GetPreviewLineCount() const {
    return std::min(static_cast<int>(m_lines.size()), kPipeImportPreviewLines);
}

// Returns the column the kind has left, so its heading can be cleared, or -1 when there is none.
// With kind 2 on column 0 and kind 5 on column 3, moving kind 2 to column 3 frees kind 5 and
// returns 0.
int PipeImportFields::AssignKind(int kind, int column) {
    const int before = m_kindColumn[kind];
    m_kindColumn[kind] = column;
    for (int other = 0; other < kPipeImportKinds; ++other)
        if (other != kind && m_kindColumn[other] == column) {
            m_kindColumn[other] = -1;
            break;
        }
    return before != column ? before : -1;
}

// Starts at 1, so a column given kind 0 counts as unassigned. If a stored assignment names a
// column twice, the lowest kind wins.
int PipeImportFields::KindOnColumn(int column) const {
    for (int kind = 1; kind < kPipeImportKinds; ++kind)
        if (m_kindColumn[kind] == column)
            return kind;
    return 0;
}
