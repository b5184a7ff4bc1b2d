// One input read as ROADIMPORTMOSS reads its files: the lines of the file
// (whole, split at their first "=") as a HALGN and as a VERAT file, and as
// the export's ID list. Every PI row is an empty name and five finite
// numbers then 0, one row a straight at most; every VPI row three finite
// numbers, written as a VERAT file and read back the same; every ID a field
// of the text, none empty; every reading ends.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/genio_lines.h"
#include "exchange/halgn_file.h"
#include "exchange/moss_ids.h"
#include "exchange/verat_file.h"
#include "fuzz_support.h"

namespace {

void CheckNumbers(const std::string& row, int first, int last) {
    for (int field = first; field <= last; ++field) {
        const std::optional<std::string_view> text = roadGenioField(row, field);
        if (!text || text->empty())
            std::abort();
        const double value = roadGenioNumber(text);
        if (!std::isfinite(value) || (value == 0 && text->find_first_not_of("-0.") != std::string_view::npos))
            std::abort();
    }
}

void CheckHalgn(const std::vector<GenioLine>& lines) {
    const std::vector<std::string> rows = roadReadHalgn(lines);
    if (rows.size() > lines.size())
        std::abort();
    for (const std::string& row : rows) {
        if (row.front() != ',' || roadGenioField(row, 7) != "0.000" || roadGenioField(row, 8))
            std::abort();
        CheckNumbers(row, 2, 6);
    }
}

void CheckVerat(const std::vector<GenioLine>& lines) {
    const std::vector<std::string> rows = roadReadVerat(lines);
    if (rows.size() > lines.size())
        std::abort();
    for (const std::string& row : rows) {
        CheckNumbers(row, 1, 3);
        if (roadGenioField(row, 4))
            std::abort();
    }
    std::string text;
    for (const std::string& line : roadVeratLines("R", &rows))
        text += line + "\n";
    // The ends' curve lengths are not written.
    std::vector<std::string> again = roadReadVerat(roadGenioLines(text));
    if (again.size() != rows.size())
        std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool end = i == 0 || i + 1 == rows.size();
        if (end ? again[i].substr(0, again[i].rfind(',')) != rows[i].substr(0, rows[i].rfind(','))
                : again[i] != rows[i])
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("GENIO.txt", data, size);
    const std::optional<std::vector<GenioLine>> lines = roadReadGenioFile(path);
    if (!lines)
        std::abort();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (lines->size() != roadGenioLines(bytes).size())
        std::abort();
    CheckHalgn(*lines);
    CheckVerat(*lines);
    for (const std::string& id : roadMossIdFields(bytes))
        if (id.empty() || bytes.find(id) == std::string_view::npos)
            std::abort();
    return 0;
}
