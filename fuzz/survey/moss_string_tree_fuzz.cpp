// A strings file written as MOSS GENIO string trees, as SURVEYEXPORTMOSSSTR
// writes them: the tree from each block's name, one point a line and two in
// turn. Every file is whole GENIO: "GENIO", its format record, strings of a
// label, two points or more in twelve-character fields and the zero point,
// then "999" and "FINISH"; no string is written twice, however the file's
// child names loop, and no tree holds more strings than the file has blocks.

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

bool PointField(const std::string& text) {
    char written[32];
    double value = 0;
    if (text.size() != 12 || std::sscanf(text.c_str(), "%lf", &value) != 1)
        return false;
    std::snprintf(written, sizeof written, "%12.3lf", value);
    return text == written;
}

// The points of a line of points (3 fields a point), false when it is none.
bool Points(const std::string& line, std::vector<bool>& zero) {
    zero.clear();
    if (line.empty() || line.size() % 36 != 0)
        return false;
    for (std::size_t at = 0; at < line.size(); at += 36) {
        for (std::size_t f = at; f < at + 36; f += 12)
            if (!PointField(line.substr(f, 12)))
                return false;
        zero.push_back(line.substr(at, 36) == "       0.000       0.000       0.000");
    }
    return true;
}

void Check(const std::string& text, int columns, int blocks) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (text.empty() || text.back() != '\n' || lines.size() < 4)
        Fail("not a whole file", text);
    if (lines[0] != "GENIO" || lines[1] != (columns == 3 ? "001FORMAT(3F12.3)" : "001FORMAT(6F12.3)") ||
        lines[lines.size() - 2] != "999" || lines.back() != "FINISH")
        Fail("no GENIO header or end", text);
    const std::size_t width = columns == 3 ? 36 : 72;
    std::set<std::string> labels;
    std::vector<bool> zero;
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
            if (!Points(line, zero) || (line.size() != width && !(line.size() == 36 && width == 72)))
                Fail("no line of points", line);
            // A point at the origin may be a vertex too: the zero point is
            // the last of the string's last line.
            ended = zero.back() && (i + 2 >= lines.size() || lines[i].rfind("080", 0) == 0);
            points += ended ? zero.size() - 1 : zero.size();
            if (!ended && line.size() == 36 && width == 72)
                Fail("half a line inside a string", line);
        }
        if (!ended || points < 2)
            Fail("a string not ended by its zero point after two points", label);
    }
    if (static_cast<int>(labels.size()) > blocks)
        Fail("more strings than blocks", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Job.ROAD.str", data, size);
    uiClearAnswers();
    FILE* strings = std::fopen(path.c_str(), "rb");
    if (strings == nullptr)
        std::abort();  // the input was just written
    int blocks = 0;
    const std::vector<std::string> names = BlockNames(strings, blocks);
    const std::string output = tvfuzz::PathOf("Job.dtl");
    for (std::size_t n = 0; n < names.size(); ++n) {
        const int columns = n % 2 == 0 ? 3 : 6;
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
        Check(text.str(), columns, blocks);
    }
    std::fclose(strings);
    dbfStringsClose();
    return 0;
}
