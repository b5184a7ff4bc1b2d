#include "cad/window/coord_table_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/atomic_file.h"
#include "core/csv_records.h"

bool cadIsDiameterTitle(const std::string& title) {
    if (title == "\xD8" || title == "\xC3\x98")
        return true;
    std::string upper = title;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "DIA" || upper == "DIAMETER";
}

std::string cadFixedText(double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 15), value);
    return text;
}

std::string cadIncrementCoordPrefix(const std::string& prefix) {
    std::string next = prefix;
    for (std::size_t i = next.size(); i-- > 0;) {
        char& c = next[i];
        if ((c >= '0' && c < '9') || (c >= 'A' && c < 'Z') || (c >= 'a' && c < 'z')) {
            ++c;
            break;
        }
        if (c == '9')
            c = '0';
        else if (c == 'Z')
            c = 'A';
        else if (c == 'z')
            c = 'a';
    }
    return next;
}

std::string cadFormatCoordValue(const std::string& format, double x, double y, int decimals) {
    const std::string xText = cadFixedText(x, decimals), yText = cadFixedText(y, decimals);
    std::string value;
    for (std::size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{X}") == 0) {
            value += xText;
            i += 3;
        } else if (format.compare(i, 3, "{Y}") == 0) {
            value += yText;
            i += 3;
        } else {
            value += format[i++];
        }
    }
    return value;
}

std::string cadCoordTableText(const tCoordTableFile& table, int decimals) {
    const bool diameter = cadIsDiameterTitle(table.titles[3]);
    std::string text = csvFormatRecord({table.titles.begin(), table.titles.end()}) + "\r\n";
    for (const CoordEl& e : table.entries) {
        text += csvFormatRecord({e.identifier, cadFixedText(e.x, decimals), cadFixedText(e.y, decimals),
                                 diameter ? cadFixedText(e.diameter, decimals) : e.comment});
        text += "\r\n";
    }
    return text;
}

namespace {

std::string Field(const std::vector<std::string>& fields, std::size_t index, const char* fallback) {
    return index < fields.size() ? fields[index] : fallback;
}

double Number(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? std::strtod(fields[index].c_str(), nullptr) : 0.0;
}

}  // namespace

bool cadParseCoordTableText(const std::string& text, tCoordTableFile& table) {
    if (text.empty())
        return false;
    CsvRecordReader reader(text);
    std::vector<std::string> fields;
    reader.Next(fields);
    tCoordTableFile read;
    read.titles = {Field(fields, 0, "Col1"), Field(fields, 1, "Col2"), Field(fields, 2, "Col3"),
                   Field(fields, 3, "")};
    const bool diameter = cadIsDiameterTitle(read.titles[3]);
    while (reader.Next(fields)) {
        if (fields.empty())
            continue;
        CoordEl e;
        e.identifier = fields[0];
        e.x = Number(fields, 1);
        e.y = Number(fields, 2);
        if (diameter)
            e.diameter = Number(fields, 3);
        // "inf" and "nan" read as numbers; no label or point can stand there.
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.diameter))
            return false;
        if (diameter) {
        } else if (fields.size() > 3) {
            // A file of the older plain form split a comment at its commas.
            e.comment = fields[3];
            for (std::size_t i = 4; i < fields.size(); ++i)
                e.comment += "," + fields[i];
        }
        read.entries.push_back(std::move(e));
    }
    table = std::move(read);
    return true;
}

tCoordTableFileResult cadWriteCoordTableFile(const std::string& path, const tCoordTableFile& table,
                                             int decimals) {
    if (table.entries.empty())
        return tCoordTableFileResult::Empty;
    AtomicFile file(path);
    FILE* stream = file.Open();
    if (stream == nullptr)
        return tCoordTableFileResult::CannotOpen;
    const std::string text = cadCoordTableText(table, decimals);
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
        file.Close();
        return tCoordTableFileResult::CannotWrite;
    }
    return file.Commit() ? tCoordTableFileResult::Written : tCoordTableFileResult::CannotWrite;
}

tCoordTableFileResult cadReadCoordTableFile(const std::string& path, tCoordTableFile& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return tCoordTableFileResult::CannotOpen;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty())
        return tCoordTableFileResult::Empty;
    return cadParseCoordTableText(text, table) ? tCoordTableFileResult::Read
                                               : tCoordTableFileResult::NotNumbers;
}
