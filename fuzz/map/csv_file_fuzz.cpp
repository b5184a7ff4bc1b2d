// One input read as a map project's per-user CSV file (`CCSVFile`): the
// header and every row are the input's own lines, one row a line, split at
// its commas and trimmed, none taken from beyond its line; a line of more
// values than the header names is refused with a message and ends the
// reading. What was read is written to a new file and reads back the same
// (a value holding a carriage return refused on writing); the row of the
// first key is replaced (`WriteLegend`), which either rewrites the file with
// that row in place of the first equal one and none of the others, or leaves
// it byte for byte as it was. The CSV import's reading of the same file: its
// coordinate columns found exactly when the header names both, at the last
// of each name before the scan could stop, every other column an attribute,
// and each row's point and values taken from its own columns only.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "map/database/csv_file.h"
#include "map/exchange/csv_point_columns.h"
#include "map/map_user_file.h"
#include "platform/ui/modal_answers.h"

namespace {

using Values = std::vector<std::string>;

// The lines as a line reader gives them: cut at line feeds, carriage returns
// at their ends removed, zero bytes read as blanks; no line after a last line
// feed. The mark of UTF-8 text before the first line is no part of it.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        for (char& c : line)
            c = c == '\0' ? ' ' : c;
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (end != std::string_view::npos || !line.empty())
            lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

Values Split(const std::string& line) {
    Values values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        std::string value = line.substr(start, comma - start);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        values.push_back(value);
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

bool HoldsReturn(const Values& values) {
    for (const std::string& v : values)
        if (v.find('\r') != std::string::npos)
            return true;
    return false;
}

struct Reading {
    Values header;
    std::vector<Values> rows;
    bool opened = false;
};

Reading ReadAll(const char* name) {
    Reading reading;
    CCSVFile file;
    reading.opened = file.OpenForRead("Source", name) == 1;
    reading.header = file.m_header;
    while (file.ReadNextRow())
        reading.rows.push_back(file.m_row);
    return reading;
}

bool Named(const std::string& value, const char* name) {
    return strcasecmp(value.c_str(), name) == 0;
}

bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckPointColumns(const Reading& read) {
    const Values& header = read.header;
    // Where the scan stops: the first column by which both names were seen.
    int stop = -1;
    bool lat = false, lon = false;
    for (int i = 0; i < static_cast<int>(header.size()) && stop < 0; ++i) {
        lat = lat || Named(header[i], "Lat");
        lon = lon || Named(header[i], "Lon");
        if (lat && lon)
            stop = i;
    }
    CsvPointColumns columns;
    if (mapFindPointColumns(header, columns) != (stop >= 0))
        std::abort();  // a file of points refused, or one without them taken
    if (stop < 0)
        return;
    if (std::max(columns.latitude, columns.longitude) != stop || !Named(header[columns.latitude], "Lat") ||
        !Named(header[columns.longitude], "Lon"))
        std::abort();  // a coordinate at a column of another name, or found past the stop
    for (int i = columns.latitude + 1; i < stop; ++i)
        if (Named(header[i], "Lat"))
            std::abort();  // not the last latitude before the stop
    for (int i = columns.longitude + 1; i < stop; ++i)
        if (Named(header[i], "Lon"))
            std::abort();
    if (columns.attributes.size() + 2 != header.size())
        std::abort();  // a column neither coordinate nor attribute, or both
    for (std::size_t k = 0; k < columns.attributes.size(); ++k) {
        const int column = columns.attributes[k];
        if (column == columns.latitude || column == columns.longitude ||
            (k > 0 && column <= columns.attributes[k - 1]))
            std::abort();  // attributes not the other columns in header order
    }
    for (const Values& row : read.rows) {
        const CsvPoint point = mapCsvPoint(row, columns);
        const auto value = [&row](int column) {
            return column < static_cast<int>(row.size()) ? row[column] : std::string();
        };
        if (point.attributes.size() != columns.attributes.size())
            std::abort();
        for (std::size_t k = 0; k < columns.attributes.size(); ++k)
            if (point.attributes[k] != value(columns.attributes[k]))
                std::abort();  // a value from another column, or one made up for a short row
        const double longitude = std::atof(value(columns.longitude).c_str());
        const double latitude = std::atof(value(columns.latitude).c_str());
        if (!SameNumber(point.longitude, longitude) || !SameNumber(point.latitude, latitude))
            std::abort();  // a coordinate not its column's number
    }
}

std::size_t MessageCount() {
    return uiModalRecords().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    const std::string path = tvfuzz::WriteMapUserInput(data, size);

    // What the file holds, line by line, and where a damaged line stops it.
    const std::vector<std::string> lines = LinesOf({reinterpret_cast<const char*>(data), size});
    Reading expected;
    expected.header = lines.empty() ? Values{} : Split(lines[0]);
    bool damaged = false;
    for (std::size_t i = 1; i < lines.size() && !damaged; ++i) {
        Values row = Split(lines[i]);
        damaged = row.size() > expected.header.size();
        if (!damaged)
            expected.rows.push_back(row);
    }

    const Reading read = ReadAll("Input");
    if (!read.opened || read.header != expected.header || read.rows != expected.rows)
        std::abort();  // a row not its own line's values
    if (MessageCount() != (damaged ? 1u : 0u))
        std::abort();  // a damaged line not told, or a sound file told damaged
    CheckPointColumns(read);

    // Written out and read again.
    const bool headerUnwritable = HoldsReturn(read.header);
    std::vector<Values> written;
    {
        CCSVFile copy;
        copy.m_header = read.header;
        if (copy.Create("Source", "Copy") != (headerUnwritable ? 0 : 1))
            std::abort();
        for (const Values& row : read.rows) {
            copy.m_row = row;
            const bool refused = headerUnwritable || HoldsReturn(row);
            if (copy.WriteNextRow() != (refused ? 0 : 1))
                std::abort();  // a row refused that reads back, or written that would not
            if (!refused)
                written.push_back(row);
        }
    }
    if (!headerUnwritable) {
        const Reading again = ReadAll("Copy");
        if (again.header != read.header || again.rows != written)
            std::abort();  // what was written does not read back the same
    }

    // The first row's key replaced, by the first column.
    if (read.header.empty())
        return 0;
    const std::string key = read.rows.empty() ? std::string("absent") : read.rows[0][0];
    std::vector<Values> rows;
    bool found = false;
    for (const Values& row : read.rows) {
        if (strcasecmp(row[0].c_str(), key.c_str()) != 0) {
            rows.push_back(row);
        } else if (!found) {
            rows.push_back({key});
            found = true;
        }
    }
    if (!found)
        rows.push_back({key});
    bool mayReplace = !damaged && !HoldsReturn(read.header);
    for (const Values& row : rows)
        mayReplace = mayReplace && !HoldsReturn(row);

    CCSVFile file;
    if (file.OpenForRead("Source", "Input") != 1)
        std::abort();
    file.m_row = {key};
    const int replaced = file.WriteLegend(read.header[0].c_str(), key.c_str());
    if (replaced != (mayReplace ? 1 : 0))
        std::abort();
    if (!replaced) {
        if (!tvfuzz::FileHolds(path, data, size))
            std::abort();  // a refused replacement changed the file
        return 0;
    }
    const Reading after = ReadAll("Input");
    if (after.header != read.header || after.rows != rows)
        std::abort();  // the replacement lost, kept or moved a row
    return 0;
}
