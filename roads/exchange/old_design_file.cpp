/*
 * Rewrites an old design file as new design text, one section at a time. Each Section call looks
 * up an old header, passes its rows through a member function that formats their fields anew, and
 * appends the result to m_result.text; a missing section adds nothing. The order of calls in Write
 * is the order of the output, and Carriageways has to settle m_result.dual before the
 * superelevation widths are made. A bad value does not stop the conversion: the first row with one
 * is named in the fault, for the caller to check.
 */
#include "exchange/old_design_file.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/file_functions.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "horizontal/design_rows.h"
#include "horizontal/line_format.h"

namespace {

using Rows = std::vector<std::string>;

constexpr std::size_t kNameSize = 17;  // 16 characters at most
// Larger values are no plan coordinate, level or length, and their digits
// would run a row past the length a line is written in.
constexpr double kMostValue = 1e12;

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// The section's rows: the lines after the first line holding its header,
// trimmed, up to an empty one or the next section; none when it is missing.
std::optional<Rows> ReadSection(std::FILE* old, const char* header) {
    // The search must not depend on where the last section left the file, for Write asks for
    // [SuperElevation] three times.
    if (dbfSeekFlag(header, old) == 0)
        return std::nullopt;
    Rows rows;
    std::string line;
    while (coreFileLineRead(old, line)) {
        std::string row = Trimmed(line);
        if (row.empty() || row.front() == '[')
            break;
        rows.push_back(std::move(row));
    }
    return rows;
}

int WholeField(const std::string& row, int field, int fallback = 0) {
    return coreGetFieldInt(row.c_str(), fallback, field, ',');
}

unsigned SixteenBits(const std::string& row, int field) {
    // The cast keeps the low 16 bits: 65537 becomes 1 and -1 becomes 65535. The result therefore
    // always fits the int that "%d" prints.
    return static_cast<std::uint16_t>(WholeField(row, field));
}

std::string Name(const std::string& row) {
    char field[256] = {};
    coreGetField(row.c_str(), "", field, sizeof field, 1, ',');
    char name[kNameSize] = {};
    roadCopyName(name, sizeof name, field);
    return name;
}

// The element kind, field 1's first character; none (a blank) when the
// field is empty or starts with a control character.
char Kind(const std::string& row) {
    // Compared as unsigned, since a character above 127 could otherwise be negative, fall below
    // the blank and be lost.
    const auto kind = static_cast<unsigned char>(coreGetFieldChar(row.c_str(), ' ', 1, ','));
    return kind < ' ' ? ' ' : static_cast<char>(kind);
}

// "name=values": the name and the values' own fields.
struct KeyedRow {
    std::string name;
    std::string values;
};

// Splits at the first "=", so "A=3=4" gives "A" and "3=4". A row without one is all name, and its
// values are then read from empty text, which leaves them to their fallbacks.
KeyedRow SplitKey(const std::string& row) {
    const std::size_t equals = row.find('=');
    if (equals == std::string::npos)
        return {row, {}};
    return {row.substr(0, equals), row.substr(equals + 1)};
}

// Serves one conversion, since Write does not reset the fault and the flags in m_result. The file
// is borrowed: it is read here but left for the caller to close.
class Writer {
public:
    Writer(std::FILE* old, const OldRoadConstants& k) : m_old(old), m_k(k) {}

    OldDesignText Write();

private:
    using Row = std::string (Writer::*)(const std::string& row, int number) const;

    // The section under its new header when the old one exists; its rows.
    std::optional<Rows> Section(const char* oldHeader, const char* newHeader, Row row);
    std::optional<Rows> Section(const char* header, Row row) { return Section(header, header, row); }
    void Carriageways(bool dual);

    // Field n of the row as a number; one that is no finite number, or too
    // large, marks the row unsound.
    double Field(const std::string& row, int field, double fallback = 0) const {
        const double value = coreGetFieldDouble(row.c_str(), fallback, field, ',');
        // Every comparison with a NaN is false, so the negated form catches NaN together with the
        // infinities and values beyond 1e12. A plain "greater than" would let NaN through.
        if (!(std::fabs(value) <= kMostValue))
            m_unsound = true;
        return value;
    }

    std::string AsRead(const std::string& row, int) const { return row; }
    // Field 5 moves by the Y constant and field 6 by X: with y = 1000, a field 5 of 250.5 is
    // written as 1250.500. The closing 0.000 is an eighth field that is not taken from the old
    // row.
    std::string PI(const std::string& row, int) const {
        return LineFormatOf("%s,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%d,%.3lf", Name(row).c_str(), Field(row, 2),
                            Field(row, 3), Field(row, 4), Field(row, 5) + m_k.y, Field(row, 6) + m_k.x,
                            SixteenBits(row, 7), 0.0);
    }
    std::string Element(const std::string& row, int) const {
        return LineFormatOf("%c,%.3lf,%.3lf,%.3lf,%.3lf,%.4lf,%d", Kind(row), Field(row, 2), Field(row, 3),
                            Field(row, 4) + m_k.y, Field(row, 5) + m_k.x, Field(row, 6), SixteenBits(row, 7));
    }
    std::string VerticalPoint(const std::string& row, int) const {
        return LineFormatOf("%.3lf,%.3lf,%.3lf", Field(row, 1), Field(row, 2) + m_k.z, Field(row, 3));
    }
    // Differs from VerticalPoint only in the decimals of the third field: 0.0254321 keeps all its
    // digits here, where three decimals would leave 0.025.
    std::string Grade(const std::string& row, int) const {
        return LineFormatOf("%.3lf,%.3lf,%.7lf", Field(row, 1), Field(row, 2) + m_k.z, Field(row, 3));
    }
    std::string ManholePlace(const std::string& row, int) const {
        const KeyedRow keyed = SplitKey(row);
        return LineFormatOf("%s=%.3lf,%.3lf", keyed.name.c_str(), Field(keyed.values, 1) + m_k.y,
                            Field(keyed.values, 2) + m_k.x);
    }
    // The key comes from the row's place in the section, so the first row is MH1 whatever its
    // name. Without a field 5 the invert stands in for it: an invert of 12.5 with z = 100 gives
    // 112.500 in both places.
    std::string Pipe(const std::string& row, int number) const {
        const double invert = Field(row, 3);
        return LineFormatOf("MH%d=%s,%.3lf,%.3lf,%d,%.3lf", number, Name(row).c_str(), Field(row, 2),
                            invert + m_k.z, WholeField(row, 4), Field(row, 5, invert) + m_k.z);
    }
    // Only the first value is a level and moves with Z; the other six are written unmoved.
    std::string Manhole(const std::string& row, int) const {
        const KeyedRow keyed = SplitKey(row);
        const std::string& v = keyed.values;
        return LineFormatOf("%s=%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", keyed.name.c_str(),
                            Field(v, 1) + m_k.z, Field(v, 2), Field(v, 3), Field(v, 4), Field(v, 5),
                            Field(v, 6), Field(v, 7));
    }
    std::string SuperGrade(const std::string& row, int) const {
        return LineFormatOf("%.3lf,%.3lf,%.3lf,%.3lf", Field(row, 1), Field(row, 2, -2), Field(row, 3, -2),
                            Field(row, 6));
    }
    std::string SuperWidth(const std::string& row, int) const {
        // A dual road gets six zeros here instead of its old widths, so the flag must be final
        // before these rows are made. On a single road a missing width counts as 3: a row with
        // only chainage 10 gives "10.000,3.000,3.000".
        if (m_result.dual)
            return LineFormatOf("%.3lf,0.000,0.000,0.000,0.000,0.000,0.000", Field(row, 1));
        return LineFormatOf("%.3lf,%.3lf,%.3lf", Field(row, 1), Field(row, 4, 3), Field(row, 5, 3));
    }
    std::string SuperTemplate(const std::string& row, int) const {
        return LineFormatOf("%.3lf,%d", Field(row, 1), WholeField(row, 7, 1));
    }

    std::FILE* m_old;
    OldRoadConstants m_k;
    OldDesignText m_result;
    // Mutable because Field sets it from the const row functions. Section clears it before a row
    // and looks at it after.
    mutable bool m_unsound = false;
};

// Returns the old rows, not the converted ones; Write uses them only to tell whether the section
// exists and has rows.
std::optional<Rows> Writer::Section(const char* oldHeader, const char* newHeader, Row row) {
    std::optional<Rows> rows = ReadSection(m_old, oldHeader);
    if (!rows)
        return rows;
    // The header is written even when the old section has no rows, so an empty section stays
    // present.
    m_result.text += std::string(newHeader) + "\n";
    int number = 0;
    for (const std::string& line : *rows) {
        m_unsound = false;
        m_result.text += (this->*row)(line, ++number) + "\n";
        // Only the first fault is kept, while the rows after it are still converted. The number
        // counts from 1 within the old section.
        if (m_unsound && m_result.fault.empty())
            m_result.fault = "row " + std::to_string(number) + " of " + oldHeader +
                             " holds a value that is no number or too large";
    }
    m_result.text += "\n";
    return rows;
}

void Writer::Carriageways(bool dual) {
    m_result.dual = dual;
    m_result.text += dual ? "[Carriageways]\nDual=1\n\n" : "[Carriageways]\nDual=0\n\n";
}

OldDesignText Writer::Write() {
    m_result.text = "[Global]\nVersion=6.0\n\n";
    Section("[Vazuv]", &Writer::AsRead);
    Section("[HorizontalAlignment]", &Writer::PI);
    Section("[HorizontalElements]", &Writer::Element);
    const bool left = Section("[LeftVertAlignment]", &Writer::VerticalPoint).has_value();
    const std::optional<Rows> right = Section("[RightVertAlignment]", &Writer::VerticalPoint);
    // The road is dual when the right alignment has at least one row; a bare header is not enough.
    if (left)
        Carriageways(right && !right->empty());
    const bool leftGrades = Section("[LeftVertGrades]", &Writer::Grade).has_value();
    const std::optional<Rows> rightGrades = Section("[RightVertGrades]", &Writer::Grade);
    // The grades decide only when there is no left alignment, so [Carriageways] is written at most
    // once. With neither left section it is not written at all, and dual stays false.
    if (!left && leftGrades)
        Carriageways(rightGrades && !rightGrades->empty());
    const std::optional<Rows> templates = Section("[TemplateIndex]", &Writer::AsRead);
    m_result.templateRows = templates && !templates->empty();
    Section("[RoadLayerNames]", &Writer::AsRead);
    Section("[LongShort]", &Writer::AsRead);
    Section("[ManHoleCoord]", &Writer::ManholePlace);
    Section("[PipeLong]", &Writer::Pipe);
    Section("[ManHole]", &Writer::Manhole);
    // One old section feeds three new ones, each taking other fields of the same rows, so it is
    // read afresh for each.
    const std::optional<Rows> super =
        Section("[SuperElevation]", "[SuperElevation_Grade]", &Writer::SuperGrade);
    m_result.superelevationRows = super && !super->empty();
    Section("[SuperElevation]", "[SuperElevation_Width]", &Writer::SuperWidth);
    Section("[SuperElevation]", "[SuperElevation_Template]", &Writer::SuperTemplate);
    return m_result;
}

}  // namespace

std::string OldDesignFileName(const std::string& oldRoadPath) {
    const std::size_t folder = oldRoadPath.find_last_of("/\\");
    const std::size_t dot = oldRoadPath.rfind('.');
    // A dot before the last separator belongs to a folder: "jobs.old/road" has no extension and
    // gives an empty name.
    if (dot == std::string::npos || (folder != std::string::npos && dot < folder))
        return {};
    std::string name = oldRoadPath;
    // A name that ends in its dot has no character to replace, so "road." becomes "road.D".
    if (dot + 1 < name.size())
        name[dot + 1] = 'D';
    else
        name += 'D';
    return name;
}

OldDesignText ConvertOldDesign(std::FILE* old, const OldRoadConstants& constants) {
    return Writer(old, constants).Write();
}
