/*
 * Finds a link's height in the numbered "Link Type" sections of the settings. coverPipeHeight goes
 * through the sections of the wanted name, SizeRows and ParseRow turn each one's text into
 * numbers, and SectionHeight picks from them. The height found so far is passed along, so a later
 * section without a fitting row leaves it alone.
 */
#include "cover_pipe_height.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini_file.h"

namespace {

using SizeRow = std::vector<int>;

// Fields 1, 2 ... of a size row; a missing field reads as 0.
int Field(const SizeRow& row, std::size_t n) {
    return n >= 1 && n <= row.size() ? row[n - 1] : 0;
}

// Empty fields are kept as 0 so that those after them hold their places: "300,,340" gives 300, 0,
// 340.
SizeRow ParseRow(const std::string& text) {
    SizeRow row;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        row.push_back(std::atoi(text.substr(start, end - start).c_str()));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return row;
}

// The size rows Set1, Set2 ... up to the first empty one.
std::vector<SizeRow> SizeRows(TINIFile& settings, const char* section) {
    // A gap in the numbering ends the list: with Set1 and Set3 only Set1 is read.
    std::vector<SizeRow> rows;
    for (int m = 1;; ++m) {
        char key[24];
        std::snprintf(key, sizeof key, "Set%d", m);
        const std::string text = settings.ReadString(section, key, "");
        if (text.empty())
            return rows;
        rows.push_back(ParseRow(text));
    }
}

bool IsSection(const std::string& type) {
    return type == "Box" || type == "Portal" || type == "Custom";
}

// The height one link type section gives, or height when none of its rows fits.
int SectionHeight(const std::string& type, const std::vector<SizeRow>& rows, int size1, int size2,
                  int height) {
    for (std::size_t m = 0; m < rows.size(); ++m) {
        if (Field(rows[m], 1) != size1)
            continue;
        if (type == "Pipe") {
            // Size 300 with 340 in field 3 gives 300 + 40 / 2 = 320; an odd difference is rounded
            // down, so 335 gives 317.
            height = size1 + (Field(rows[m], 3) - size1) / 2;
        } else if (IsSection(type)) {
            for (std::size_t j = m; j < rows.size(); ++j)
                if (Field(rows[j], 1) == size1 && Field(rows[j], 2) == size2) {
                    height = Field(rows[j], 4);
                    // Rows up to j are already searched, so the outer loop goes on behind it,
                    // where a further match may replace this height.
                    m = j;
                    break;
                }
        }
    }
    return height;
}

}  // namespace

int coverPipeHeight(TINIFile* settings, const char* linkType, int size1, int size2) {
    int height = 0;
    if (settings != nullptr) {
        for (int n = 1;; ++n) {
            char section[32];
            std::snprintf(section, sizeof section, "Link Type %d", n);
            const std::string name = settings->ReadString(section, "Name", "");
            if (name.empty())
                break;
            if (name != linkType)
                continue;
            const std::string type = settings->ReadString(section, "Type", "Pipe");
            height = SectionHeight(type, SizeRows(*settings, section), size1, size2, height);
        }
    }
    // A reservoir gives 0 even when the table lists a size for it.
    return std::strcmp(linkType, "Reservoir") == 0 ? 0 : height;
}
