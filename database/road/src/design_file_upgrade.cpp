#include "design_file_upgrade.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/win/paths.h"

namespace {

constexpr std::string_view kPipeLong = "PipeLong";

// One line with its line break as the file holds it, so that the lines the
// upgrade does not touch are written back byte for byte.
bool ReadRawLine(FILE* file, std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::fgetc(file)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return !line.empty();
}

// The line without its line break.
std::string_view Bare(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A section's header line as the profile reader takes it: up to a NUL byte,
// blanks aside, a '[' first and the name up to the first ']', in any case.
bool IsSectionHeader(std::string_view line, std::string_view section) {
    std::string_view text = Trimmed(Bare(line).substr(0, Bare(line).find('\0')));
    if (text.empty() || text.front() != '[')
        return false;
    text.remove_prefix(1);
    const std::string_view name = Trimmed(text.substr(0, text.find(']')));
    return name.size() == section.size() &&
           std::equal(name.begin(), name.end(), section.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool HasPipeLongSection(FILE* backup) {
    std::string line;
    while (ReadRawLine(backup, line))
        if (IsSectionHeader(line, kPipeLong))
            return true;
    return false;
}

// A failed write shows in the stream's error mark, which the caller checks.
void Write(FILE* design, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), design);
}

// The backup's text with its [PipeLong] lines as MH1, MH2 ... up to the
// first empty line or section; the rest as it was, but for the old lines
// with commas that followed an empty line.
void WriteUpgraded(FILE* backup, FILE* design) {
    std::string line;
    while (ReadRawLine(backup, line) && !IsSectionHeader(line, kPipeLong))
        Write(design, line);
    Write(design, Bare(line));
    Write(design, "\n");
    bool ended = false;
    for (int number = 1; !ended && ReadRawLine(backup, line); ++number) {
        const std::string text(Trimmed(Bare(line)));
        ended = text.empty() || text.front() == '[';
        if (!ended)
            Write(design, "MH" + std::to_string(number) + "=" + text + "\n");
    }
    Write(design, "\n");
    if (ended && !Trimmed(Bare(line)).empty()) {
        // The next section and everything after it stay as they are.
        do
            Write(design, line);
        while (ReadRawLine(backup, line));
        return;
    }
    bool copying = false;
    while (ReadRawLine(backup, line)) {
        const std::string_view text = Bare(line);
        copying = copying || text.find(',') == std::string_view::npos || text.front() == '[';
        if (copying)
            Write(design, line);
    }
}

// Rewrites the design file from the backup when it has a [PipeLong] section;
// the design file is replaced only by a whole new text.
void RewriteFromBackup(const char* backupPath, const char* designPath) {
    FILE* backup = coreFileOpen(backupPath, "rb");
    if (backup == nullptr)
        return;
    if (HasPipeLongSection(backup)) {
        std::rewind(backup);
        AtomicFile design(winLocalPath(designPath));
        FILE* out = design.Open();
        if (out != nullptr)
            WriteUpgraded(backup, out);
        if (out == nullptr || std::ferror(backup) || std::ferror(out) || !design.Commit())
            ErrorMessage((std::string("Error opening :- ") + designPath).c_str());
    }
    coreFileClose(backup);
}

}  // namespace

void UpgradeDesignFile() {
    dbfDispStatus("Upgrading design file", 1);
    char designPath[MAX_PATH] = {};
    char backupPath[MAX_PATH] = {};
    dbfFileName(designPath, "des", 32, 0);
    // The copy is the road's own, in the swap folder: "<base>.bak" beside the
    // project is the project file's backup, which the upgrade would delete.
    dbfFileName(backupPath, "bak", 32, 1);
    // Pending settings reach the file first, and the file is read afresh after.
    dbfResetDesFile();
    if (coreBackFile(designPath, backupPath)) {
        RewriteFromBackup(backupPath, designPath);
        coreFileDelete(backupPath);
    }
    dbfSetRoadDefaultDouble("Global", "Version", 6);
    dbfDispStatus(nullptr, 2);
}
