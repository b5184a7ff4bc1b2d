/*
 * Loads the hatch patterns of HATCH.PAT into one table held for the whole program. The file is
 * read twice: the first pass counts the lines that begin with '*' to size the table, the second
 * fills one pattern for each of them. A faulty line ends the second pass, and the patterns
 * completed before it are kept. Faults come back as notices, while the table itself is fetched
 * through cadHatchTable.
 */
#include "cad/store/hatch_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/base/text_trim.h"
#include "cad/store/record_header.h"

namespace {

constexpr int kLineBuffer = 120;  // at most 119 characters a line
constexpr int kMaxNameChars = 31;
constexpr double kMinSpacing = 0.001;

// Owns the table; null until a pattern file has been opened, and again after cadFreeHatchTable.
std::unique_ptr<tHatchTable> gHatchTable;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the next line trimmed of leading and trailing white space; false at the end.
bool NextLine(std::FILE* f, std::string& line) {
    char buffer[kLineBuffer];
    if (!std::fgets(buffer, sizeof buffer, f))
        return false;
    std::size_t n = std::strlen(buffer);
    // A full buffer without a line end means that more of the line is waiting. Left there, it
    // would come back as a line of its own and shift the line numbers in the notices.
    if (n == sizeof buffer - 1 && buffer[n - 1] != '\n') {
        int c;  // skip the rest of an over-long line
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    line = buffer;
    cadTrimString(line);
    return true;
}

void StartPattern(tHatchPattern& p, int number, const std::string& line) {
    cadPut(p.record, RecordHeaderLayout::kLength, kHatchDataLength);
    cadPut<std::int16_t>(p.record, RecordHeaderLayout::kType, kRecHatchData);
    cadPut(p.record, HatchEntryLayout::kNumber, number);
    std::size_t comma = line.find(',');
    // Relies on the leading '*' the caller has tested. "*ANSI31,Iron" has its comma at 7, so six
    // characters from 1 give the name ANSI31, and the description becomes "Iron".
    std::string name = line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
    if (name.size() > kMaxNameChars)
        name.resize(kMaxNameChars);
    cadPutTextField(p.record, HatchEntryLayout::kName, HatchEntryLayout::kNameSize, name.c_str());
    if (comma != std::string::npos)
        p.description = line.substr(comma + 1);
}

std::string BadLine(const char* what, const std::string& path, int lineNumber, const std::string& line) {
    return std::string(what) + " '" + path + "' line " + std::to_string(lineNumber) + "\n" + line;
}

// Parses a pattern line; false with the fault reported when it is refused.
bool AddPatternLine(tHatchPattern& p, const std::string& line, const std::string& path, int lineNumber,
                    tNotices& notices) {
    int integer = 0;
    // The scan below writes up to r[11], so kMaxDashes must not be less than 6.
    float r[6 + HatchLineLayout::kMaxDashes] = {};
    int n = std::sscanf(line.c_str(), "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &integer, &r[0], &r[1], &r[2],
                        &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]);
    if (n < 7) {
        notices.push_back(
            {tNoticeKind::Warning, BadLine("Bad hatch table input file", path, lineNumber, line)});
        return false;
    }
    // The sign is free: a spacing of -0.5 passes, while 0.0005 is refused.
    if (std::fabs(r[5]) <= kMinSpacing) {
        notices.push_back(
            {tNoticeKind::Warning, BadLine("Bad hatch table spacing. File", path, lineNumber, line)});
        return false;
    }
    tHatchLine hl;
    std::uint8_t* b = hl.bytes;
    cadPut(b, HatchLineLayout::kInteger, integer);
    cadPut(b, HatchLineLayout::kReal1, r[0]);
    cadPut(b, HatchLineLayout::kAngle, r[1]);
    cadPut(b, HatchLineLayout::kOriginX, r[2]);
    cadPut(b, HatchLineLayout::kOriginY, r[3]);
    cadPut(b, HatchLineLayout::kReal5, r[4]);
    cadPut(b, HatchLineLayout::kSpacing, r[5]);
    // What follows the first seven numbers are dashes: a line of nine numbers has two, and one of
    // seven is continuous.
    int dashes = n - 7;
    cadPut<std::int16_t>(b, HatchLineLayout::kContinuous, dashes == 0 ? 1 : 0);
    cadPut<std::int16_t>(b, HatchLineLayout::kDashCount, static_cast<std::int16_t>(dashes));
    float sum = 0;
    for (int i = 0; i < dashes; ++i) {
        cadPut(b, HatchLineLayout::kDashes + 4 * i, r[6 + i]);
        // Magnitudes are added, so dashes of 0.5 and -0.25 give 0.75.
        sum += std::fabs(r[6 + i]);
    }
    cadPut(b, HatchLineLayout::kDashSum, sum);
    p.lines.push_back(hl);
    cadPut<std::int16_t>(p.record, HatchEntryLayout::kLineCount, static_cast<std::int16_t>(p.lines.size()));
    return true;
}

// The second pass: fills the table; returns the number of whole patterns.
int ReadPatterns(std::FILE* f, const std::string& path, tHatchTable& table, tNotices& notices) {
    std::string line;
    // Index of the current pattern, -1 before the first. A fault returns it as the count, which
    // leaves the current pattern out: a bad line in the third pattern returns 2 and keeps patterns
    // 0 and 1.
    int number = -1;
    int lineNumber = 0;
    bool expectValues = false;
    while (NextLine(f, line)) {
        ++lineNumber;
        if (line.empty())
            continue;
        if (line[0] == '*') {
            ++number;
            // The index fits because the first pass counted the same '*' lines through the same
            // NextLine; both tests must stay alike.
            StartPattern(table.patterns[static_cast<std::size_t>(number)], number, line);
            expectValues = true;
            continue;
        }
        if (number < 0)
            continue;  // text before the first pattern
        tHatchPattern& p = table.patterns[static_cast<std::size_t>(number)];
        if (expectValues) {
            double v1 = 0, v2 = 0;
            if (std::sscanf(line.c_str(), "%lf,%lf", &v1, &v2) < 2) {
                notices.push_back(
                    {tNoticeKind::Warning, BadLine("Bad hatch table input file", path, lineNumber, line)});
                return number;
            }
            cadPut(p.record, HatchEntryLayout::kValue1, v1);
            cadPut(p.record, HatchEntryLayout::kValue2, v2);
            expectValues = false;
        } else if (!AddPatternLine(p, line, path, lineNumber, notices)) {
            return number;
        }
    }
    return number + 1;
}

}  // namespace

tHatchTable::tHatchTable() = default;

tHatchTable::~tHatchTable() {
    Free();
}

void tHatchTable::Free() {
    patterns.clear();
    bitmaps.clear();
    count = 0;
}

// The pointer is borrowed: cadFreeHatchTable and the next successful opening in cadLoadHatchTable
// destroy what it points to.
tHatchTable* cadHatchTable() {
    return gHatchTable.get();
}

void cadFreeHatchTable() {
    gHatchTable.reset();
}

tNotices cadLoadHatchTable(const std::string& userFolder) {
    tNotices notices;
    std::string path = userFolder.empty() ? std::string("HATCH.PAT") : userFolder + "/HATCH.PAT";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    if (!file) {
        notices.push_back({tNoticeKind::Warning, "Unable to open hatch file '" + path + "'"});
        return notices;
    }
    // Replaced only after the file has opened, so a missing file leaves an earlier table in use.
    gHatchTable = std::make_unique<tHatchTable>();
    tHatchTable& table = *gHatchTable;
    std::string line;
    std::size_t starts = 0;
    while (NextLine(file.get(), line)) {
        if (!line.empty() && line[0] == '*')
            ++starts;
    }
    try {
        table.patterns.resize(starts);
    } catch (const std::bad_alloc&) {
        notices.push_back({tNoticeKind::Warning, "Out of memory on loading hatch table"});
        return notices;
    }
    std::rewind(file.get());
    int whole = ReadPatterns(file.get(), path, table, notices);
    // Drops the pattern that was broken off and those never reached after it.
    table.patterns.resize(static_cast<std::size_t>(whole));
    table.count = static_cast<std::int16_t>(whole);
    table.bitmaps.assign(static_cast<std::size_t>(whole) + 2, nullptr);
    return notices;
}
