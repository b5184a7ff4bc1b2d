// Template files: the version-6 writer with its pavement links, and the
// reader of the layout before it.

#include "templates/template_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/ini_file.h"
#include "core/string_functions.h"
#include "platform/win/paths.h"

namespace {

// Builds one text line printf-style. A first pass only measures, the second prints into a string
// of exactly that length, so a long line is not cut. The attribute lets the compiler check each
// call's arguments against its format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The measuring pass uses up its argument list, so the printing pass needs a copy taken before
    // it.
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    // A negative length means the format failed; the text then stays empty and only the line end
    // is returned.
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The size passed counts the terminating zero, which falls on the string's own terminator.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text + "\n";
}

// A text field of the record, which need not end inside its field.
std::string FieldText(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

// The range's entries that lie inside a table of 800.
struct Rows {
    int first = 0;
    int count = 0;
};

// With a table of 800, a range starting at 790 with a count of 20 gives 10 rows. A start outside
// the table or a count of zero or less gives none, so the row loops below can index the tables
// without checks of their own.
Rows RowsOf(const TEMPLATE& tpl, TemplateRange range) {
    const TEMPDET& r = tpl.ranges[range];
    if (r.first < 0 || r.first >= kTemplateTableSize || r.count <= 0)
        return {};
    return {r.first, std::min(r.count, kTemplateTableSize - r.first)};
}

// With rows false only the section's header is written. Keys count from Line1 within the section,
// wherever the range starts in the shared points table.
std::string PointRows(const char* section, const TEMPLATE& tpl, TemplateRange range, bool rows = true) {
    std::string text = std::string("[") + section + "]\n";
    const Rows r = rows ? RowsOf(tpl, range) : Rows{};
    for (int i = 0; i < r.count; ++i) {
        const TEMPLATE_POINT& p = tpl.points[r.first + i];
        text += Format("Line%d=%.3lf,%.3lf,%d", i + 1, p.horizontal, p.vertical, p.code);
    }
    return text;
}

// limitOffset goes out with its sign: the template grid stores an offset measured from SBP as a
// negative value, so dropping the sign would turn its "Yes" into "No".
std::string AdditionRows(const char* section, const TEMPLATE& tpl, TemplateRange range) {
    std::string text = std::string("[") + section + "]\n";
    const Rows r = RowsOf(tpl, range);
    for (int i = 0; i < r.count; ++i) {
        const TEMPLATE_ADDITION& a = tpl.additions[r.first + i];
        text += Format("Line%d=%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%d,%d", i + 1, a.horizontal, a.vertical,
                       a.slope, a.minHeight, a.maxHeight, a.limitOffset, a.code, a.limitKind);
    }
    return text;
}

std::string LayerRows(const char* section, const TEMPLATE& tpl, TemplateRange range, bool rows,
                      const char* paveFileField, int paveNumber) {
    std::string text = std::string("[") + section + "]\n";
    const Rows r = rows ? RowsOf(tpl, range) : Rows{};
    for (int i = 0; i < r.count; ++i) {
        const TEMPLATE_LAYER& l = tpl.layers[r.first + i];
        // The row's fields are separated by commas; a description read back
        // holds no more than 32 characters.
        const std::string description =
            coreStripComma(FieldText(l.description, kTemplateLayerDescriptionLength));
        text += Format("Line%d=%.3lf,%d,%d,%.3lf,%.3lf,%s", i + 1, l.leftShift, l.leftCode, l.rightCode,
                       l.rightShift, l.depth, description.c_str());
    }
    const std::string paveFile = FieldText(paveFileField, sizeof tpl.leftPaveFile);
    // A single template has no right layers, so only the file decides there.
    if (roadPavementLinkHolds(tpl, rows ? range : kTemplateRangeCount, paveFile.c_str(), paveNumber)) {
        // The two keys are written together or not at all, so a file name never stands without its
        // pavement number.
        text += Format("PaveFile=%s", paveFile.c_str());
        text += Format("PaveNr=%d", paveNumber);
    }
    return text;
}

// The two sides of a dual are mirrored: the left lists pivot to shoulder before pivot to median,
// the right lists the median first. roadReadOldTemplate takes its fields in the same mirrored
// order.
std::string TypeLine(const TEMPLATE& t) {
    if (t.type == kTemplateDual)
        return Format("Type=Dual,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%d,%d,%d,%d,%d",
                      t.leftCentreWidth, t.leftPivotToShoulder, t.leftPivotToMedian, t.leftCrossfall,
                      t.leftTestOffset, t.rightCentreWidth, t.rightPivotToMedian, t.rightPivotToShoulder,
                      t.rightCrossfall, t.rightTestOffset, t.floatingTest, t.leftKerb, t.rightKerb,
                      t.leftMedianKerb, t.rightMedianKerb);
    return Format("Type=Single,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%d,%d,%d", t.leftCentreWidth,
                  t.leftCrossfall, t.leftTestOffset, t.rightCentreWidth, t.rightCrossfall, t.rightTestOffset,
                  t.floatingTest, t.leftKerb, t.rightKerb);
}

}  // namespace

// Any range other than the two layer ranges gives no rows to compare, so the answer then rests on
// the file's existence alone; LayerRows uses this for the right side of a single template.
bool roadPavementLinkHolds(const TEMPLATE& tpl, TemplateRange layers, const char* paveFile, int paveNumber) {
    if (paveFile == nullptr || paveFile[0] == '\0' || !coreFileExist(paveFile))
        return false;
    const Rows r =
        layers == kLeftLayerworksRange || layers == kRightLayerworksRange ? RowsOf(tpl, layers) : Rows{};
    TINIFile file(paveFile);
    // The stored number counts from 0 and the file's sections from 1, so 0 reads [Pavement1]. The
    // sum is made in a wider type so that adding 1 cannot overflow.
    const std::string section = "Pavement" + std::to_string(static_cast<long long>(paveNumber) + 1);
    for (int i = 0; i < r.count; ++i) {
        // With three layers the first row is compared with Lay3, the second with Lay2 and the
        // third with Lay1.
        const std::string key = "Lay" + std::to_string(r.count - i);
        const char* value = file.ReadString(section.c_str(), key.c_str(), "");
        char description[1024];
        // The description is the second comma-separated field of the key's value.
        coreGetField(value, "", description, sizeof description, 2, ',');
        const TEMPLATE_LAYER& l = tpl.layers[r.first + i];
        // The comparison is exact, case included, and the first row that differs breaks the link
        // for the whole side.
        if (FieldText(l.description, sizeof l.description) != description)
            return false;
    }
    return true;
}

// Each section's header is written even when it has no rows. A single template keeps its medians
// and right layers as bare headers, whatever its record still holds in those ranges.
std::string roadTemplateFileText(const TEMPLATE& tpl) {
    const bool dual = tpl.type == kTemplateDual;
    std::string text = "[TemplateType]\n" + Format("Version=%d", 6) + TypeLine(tpl) + "\n";
    text += PointRows("LowerMedian", tpl, kLowerMedianRange, dual) + "\n";
    text += PointRows("UpperMedian", tpl, kUpperMedianRange, dual) + "\n";
    text += PointRows("LeftCompulsory", tpl, kLeftCompulsoryRange) + "\n";
    text += PointRows("RightCompulsory", tpl, kRightCompulsoryRange) + "\n";
    // The reader keeps its own order of these: LeftCut, LeftFill, RightCut, RightFill.
    text += AdditionRows("LeftCutAdditions", tpl, kLeftCutRange) + "\n";
    text += AdditionRows("RightCutAdditions", tpl, kRightCutRange) + "\n";
    text += AdditionRows("LeftFillAdditions", tpl, kLeftFillRange) + "\n";
    text += AdditionRows("RightFillAdditions", tpl, kRightFillRange) + "\n";
    text +=
        LayerRows("LeftLayerWorks", tpl, kLeftLayerworksRange, true, tpl.leftPaveFile, tpl.leftPaveNumber) +
        "\n";
    text += LayerRows("RightLayerWorks", tpl, kRightLayerworksRange, dual, tpl.rightPaveFile,
                      tpl.rightPaveNumber);
    return text;
}

int roadWriteTemplateFile(const char* path, const TEMPLATE& tpl) {
    if (path == nullptr || path[0] == '\0') {
        // errno is set by hand because no system call has failed here, yet the caller reads the
        // reason from it.
        errno = ENOENT;
        return 0;
    }
    // The text is complete before the output file is opened, so the pavement files it depends on
    // are read first.
    const std::string text = roadTemplateFileText(tpl);
    // The file the Save As dialog found, whatever the case the name was typed in.
    AtomicFile file(winLocalPath(path));
    FILE* out = file.Open();
    if (out == nullptr)
        return 0;
    std::fwrite(text.data(), 1, text.size(), out);
    return file.Commit() ? 1 : 0;
}

// ---- the layout before version 6

namespace {

// "single", the longer of the two words looked for, needs six characters; the buffer adds one more
// for the terminating zero.
constexpr std::size_t kOldTypeWordLength = 7;

// The file's lines, either line ending.
std::vector<std::string> FileLines(const char* path) {
    // A file that cannot be opened gives no lines, which roadReadOldTemplate then answers with 0.
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The text comes in by value because coreTrimStr is given a writable buffer. What it returns is
// copied into a new string before that buffer goes away.
std::string Trimmed(std::string text) {
    return std::string(coreTrimStr(text.data()));
}

// The rows after the first line holding the section's header, up to a line
// holding "[" or shorter than two characters once trimmed.
std::vector<std::string> OldSectionRows(const std::vector<std::string>& lines, const std::string& section) {
    const std::string header = "[" + section + "]";
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(header) == std::string::npos)
        ++at;
    // The step past the header also covers a missing section: the index then starts beyond the end
    // and the result is empty.
    for (++at; at < lines.size(); ++at) {
        std::string row = Trimmed(lines[at]);
        if (row.find('[') != std::string::npos || row.size() < 2)
            break;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Fields count from 1. On the type line field 1 is the word, so its figures start at field 2.
double Number(const std::string& row, int field) {
    return coreGetFieldDouble(row.c_str(), 0, field, ',');
}

int Whole(const std::string& row, int field) {
    return coreGetFieldInt(row.c_str(), 0, field, ',');
}

// Appends one section's rows to a table that several ranges share. fill is the table's next free
// entry and runs on from call to call: medians of 2 and 3 rows get first 0 and first 2, and the
// next section starts at 5. The order of the calls is therefore the order of the ranges in the
// table.
template <class Entry, class Parse>
TEMPDET OldRange(const std::vector<std::string>& lines, const char* section, Entry* table, int& fill,
                 TemplateReadCut* cut, Parse parse) {
    TEMPDET range{fill, 0};
    const std::vector<std::string> rows = OldSectionRows(lines, section);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (fill >= kTemplateTableSize) {
            // Only the first section to be cut is noted, with its first lost row counted from 1.
            // If 798 entries are taken and a section has 5 rows, two are stored and row 3 is
            // noted; sections after it leave the note as it is.
            if (cut != nullptr && cut->row == 0) {
                cut->section = section;
                cut->row = static_cast<int>(i) + 1;
            }
            break;
        }
        table[fill++] = parse(rows[i]);
    }
    range.count = fill - range.first;
    return range;
}

TEMPLATE_POINT OldPoint(const std::string& row) {
    return {Number(row, 1), Number(row, 2), static_cast<std::int16_t>(Whole(row, 3))};
}

// The values are placed by position, so they must follow the order in which TEMPLATE_ADDITION
// declares its members; reordering those would put figures in the wrong place.
TEMPLATE_ADDITION OldAddition(const std::string& row) {
    // No maximum flag: every limit is a minimum.
    return {Number(row, 1),
            Number(row, 2),
            Number(row, 3),
            Number(row, 4),
            Number(row, 5),
            Number(row, 6),
            static_cast<std::int16_t>(Whole(row, 7)),
            0};
}

}  // namespace

int roadReadOldTemplate(const char* path, TEMPLATE& tpl, TemplateReadCut* cut) {
    // The record is wiped before anything is read, so a return of 0 has already cost the caller
    // its old contents. A caller that wants to keep them must read into a spare record.
    std::memset(&tpl, 0, sizeof tpl);
    if (cut != nullptr)
        *cut = TemplateReadCut{};
    if (path == nullptr)
        return 0;
    const std::vector<std::string> lines = FileLines(path);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("[TemplateType]") == std::string::npos)
        ++at;
    // Covers both a missing header and one on the last line with nothing after it. Adding to the
    // index, rather than subtracting from the size, also keeps an empty file from wrapping below
    // zero.
    if (at + 1 >= lines.size())
        return 0;
    const std::string& type = lines[at + 1];
    char word[kOldTypeWordLength + 1];
    coreGetField(type.c_str(), "", word, sizeof word, 1, ',');
    const auto value = [&type](int field) { return Number(type, field); };
    int points = 0;
    // The words match in lower case only. In a version-6 file the line after the header is
    // "Version=6", which matches neither word, so such a file is turned away with 0.
    if (std::strcmp(word, "single") == 0) {
        tpl.type = kTemplateSingle;
        tpl.leftCentreWidth = value(2);
        tpl.leftCrossfall = value(3);
        tpl.leftTestOffset = value(4);
        tpl.rightCentreWidth = value(5);
        tpl.rightCrossfall = value(6);
        tpl.rightTestOffset = value(7);
    } else if (std::strcmp(word, "dual") == 0) {
        tpl.type = kTemplateDual;
        tpl.leftCentreWidth = value(2);
        tpl.leftPivotToShoulder = value(3);
        tpl.leftPivotToMedian = value(4);
        tpl.leftCrossfall = value(5);
        tpl.leftTestOffset = value(6);
        tpl.rightCentreWidth = value(7);
        tpl.rightPivotToMedian = value(8);
        tpl.rightPivotToShoulder = value(9);
        tpl.rightCrossfall = value(10);
        tpl.rightTestOffset = value(11);
        // The medians go into the points table first and exist only for a dual. Their section
        // names here are the reverse of version 6, which writes LowerMedian and UpperMedian.
        tpl.ranges[kLowerMedianRange] = OldRange(lines, "MedianLower", tpl.points, points, cut, OldPoint);
        tpl.ranges[kUpperMedianRange] = OldRange(lines, "MedianUpper", tpl.points, points, cut, OldPoint);
    } else {
        tpl.type = kTemplateInvalid;
        return 0;
    }
    // The points counter runs on from the medians, so in a single template the left compulsory
    // points start at entry 0.
    tpl.ranges[kLeftCompulsoryRange] = OldRange(lines, "LeftCompulsory", tpl.points, points, cut, OldPoint);
    tpl.ranges[kRightCompulsoryRange] = OldRange(lines, "RightCompulsory", tpl.points, points, cut, OldPoint);
    // Additions have a table of their own, so their counter starts again at 0 and all four ranges
    // share it.
    int additions = 0;
    tpl.ranges[kLeftCutRange] =
        OldRange(lines, "LeftCutAdditions", tpl.additions, additions, cut, OldAddition);
    tpl.ranges[kLeftFillRange] =
        OldRange(lines, "LeftFillAdditions", tpl.additions, additions, cut, OldAddition);
    tpl.ranges[kRightCutRange] =
        OldRange(lines, "RightCutAdditions", tpl.additions, additions, cut, OldAddition);
    tpl.ranges[kRightFillRange] =
        OldRange(lines, "RightFillAdditions", tpl.additions, additions, cut, OldAddition);
    // A missing section or a full table still gives 1; rows left out show only in cut.
    return 1;
}
