// A strings file written as MOSS GENIO string trees, as SURVEYEXPORTMOSSSTR
// writes them: the tree from each block's name, one point a line and two in
// turn. Every file is whole GENIO: "GENIO", its format record, strings of a
// label, two points or more in twelve-character fields and the zero point,
// then "999" and "FINISH"; no string is written twice, however the file's
// child names loop, and no tree holds more strings than the file has blocks.
// A damaged vertex's value too wide for its field, or no number, widens the
// field as the format writes it, and the export warns of it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"
#include "survey/exchange/genio_file.h"
#include "survey/exchange/moss_export.h"

namespace {

[[noreturn]] void Fail(const char* why, const std::string& text) {
    std::fprintf(stderr, "moss string tree: %s\n%s\n", why, text.c_str());
    std::abort();
}

// Lookups scan the whole file: a bounded number keeps a run short.
constexpr int kMostNames = 16;

std::vector<std::string> BlockNames(FILE* file, int& blocks) {
    std::vector<std::string> names;
    unsigned char image[kStrHeaderSize];
    blocks = 0;
    for (long position = kStrFileHeaderSize;; position += kStrBlockSize) {
        if (std::fseek(file, position, SEEK_SET) != 0 ||
            std::fread(image, 1, sizeof image, file) != sizeof image)
            break;
        ++blocks;
        STR_HEADER header;
        dbfDecodeStrHeader(image, header);
        if (static_cast<int>(names.size()) < kMostNames)
            names.emplace_back(header.name, strnlen(header.name, sizeof header.name));
    }
    return names;
}

// The field at at of a line of points: blanks, a sign, and digits with
// three decimals, "nan" or "inf", as "%12.3lf" writes it; the decimals end
// a value too wide for its twelve columns, which widens the field. Empty
// when none is there.
std::string Field(const std::string& line, std::size_t at) {
    std::size_t end = line.find_first_not_of(' ', at);
    if (end < line.size() && line[end] == '-')
        ++end;
    if (line.compare(end, 3, "nan") == 0 || line.compare(end, 3, "inf") == 0)
        return line.substr(at, end + 3 - at);
    const std::size_t point = line.find_first_not_of("0123456789", end);
    if (point == end || point >= line.size() || line[point] != '.' || point + 4 > line.size() ||
        line.find_first_not_of("0123456789", point + 1) < point + 4)
        return {};
    return line.substr(at, point + 4 - at);
}

// The points of a line of points (three fields a point), each field as
// "%12.3lf" writes its value; false when it is none. wide: a field of the
// line is too wide for its columns or holds no number.
bool Points(const std::string& line, std::vector<bool>& zero, bool& wide) {
    zero.clear();
    std::vector<std::string> fields;
    for (std::size_t at = 0; at < line.size();) {
        const std::string field = Field(line, at);
        char written[512];
        const double value = std::strtod(field.c_str(), nullptr);
        std::snprintf(written, sizeof written, "%12.3lf", value);
        if (field.empty() || field != written)
            return false;
        wide = wide || field.size() != 12 || !std::isfinite(value);
        fields.push_back(field);
        at += field.size();
    }
    if (fields.empty() || fields.size() % 3 != 0)
        return false;
    for (std::size_t f = 0; f < fields.size(); f += 3)
        zero.push_back(fields[f] + fields[f + 1] + fields[f + 2] == "       0.000       0.000       0.000");
    return true;
}

void Check(const std::string& text, int columns, int blocks, bool warned) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (text.empty() || text.back() != '\n' || lines.size() < 4)
        Fail("not a whole file", text);
    if (lines[0] != "GENIO" || lines[1] != (columns == 3 ? "001FORMAT(3F12.3)" : "001FORMAT(6F12.3)") ||
        lines[lines.size() - 2] != "999" || lines.back() != "FINISH")
        Fail("no GENIO header or end", text);
    const std::size_t perLine = columns == 3 ? 1 : 2;
    std::set<std::string> labels;
    std::vector<bool> zero;
    bool wide = false;
    for (std::size_t i = 2; i + 2 < lines.size();) {
        const std::string& label = lines[i++];
        if (label.rfind("080", 0) != 0 || label.size() < 51 ||
            label.compare(label.size() - 28, 28, "       0.0       0.0       3") != 0)
            Fail("no string label", label);
        if (!labels.insert(label).second)
            Fail("a string written twice", label);
        // Points until the zero point; two points at least.
        std::size_t points = 0;
        bool ended = false;
        while (!ended && i + 2 < lines.size()) {
            const std::string& line = lines[i++];
            if (!Points(line, zero, wide) || (zero.size() != perLine && !(zero.size() == 1 && perLine == 2)))
                Fail("no line of points", line);
            // A point at the origin may be a vertex too: the zero point is
            // the last of the string's last line.
            ended = zero.back() && (i + 2 >= lines.size() || lines[i].rfind("080", 0) == 0);
            points += ended ? zero.size() - 1 : zero.size();
            if (!ended && zero.size() != perLine)
                Fail("half a line inside a string", line);
        }
        if (!ended || points < 2)
            Fail("a string not ended by its zero point after two points", label);
    }
    if (static_cast<int>(labels.size()) > blocks)
        Fail("more strings than blocks", text);
    if (wide != warned)
        Fail(wide ? "a field too wide for its columns, or no number, not warned of"
                  : "a warning of no wide field",
             text);
}

// Whether the last export warned of fields too wide for their columns.
bool WarnedOfWideFields() {
    for (const ModalRecord& record : uiModalRecords())
        if (record.caption == "Warning")
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Job.ROAD.str", data, size);
    FILE* strings = std::fopen(path.c_str(), "rb");
    if (strings == nullptr)
        std::abort();  // the input was just written
    int blocks = 0;
    const std::vector<std::string> names = BlockNames(strings, blocks);
    const std::string output = tvfuzz::PathOf("Job.dtl");
    for (std::size_t n = 0; n < names.size(); ++n) {
        const int columns = n % 2 == 0 ? 3 : 6;
        uiClearAnswers();
        {
            GenioFile genio(output, columns);
            if (!genio.Open() || !genio.Header())
                std::abort();  // the process's own folder takes a file
            const CStringsFilePass pass(strings);
            surveyWriteMossStringTree(strings, names[n].c_str(), genio);
            genio.Close();
        }
        std::ifstream in(output, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Check(text.str(), columns, blocks, WarnedOfWideFields());
    }
    std::fclose(strings);
    dbfStringsClose();
    return 0;
}
