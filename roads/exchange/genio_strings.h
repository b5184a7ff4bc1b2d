#pragma once
// The GENIO strings of a road layer's cross sections, gathered chainage by
// chainage: the string of each chosen point ID, in pieces over the runs of
// chainages that hold it, the strings of the shoulder and median break
// points (codes -100, 100, -101, 101), and those of the sections' first
// points, last points and points on the centre line; and their lines in
// the strings file.

#include <array>
#include <optional>
#include <string>
#include <vector>

struct genio_ele {
    // 1 when the point starts a new piece of its string.
    int flag = 0;
    // The road's two plan coordinates, Y first, and the level.
    double y = 0.0;
    double x = 0.0;
    double level = 0.0;
};
using GenioString = std::vector<genio_ele>;

// A point of a section, placed in plan.
struct GenioSectionPoint {
    double y = 0.0;
    double x = 0.0;
    double level = 0.0;
    double offset = 0.0;
    int code = 0;
    // The point's ID.
    double value = 0.0;
};

// The further strings, in the order they are written.
inline constexpr std::array<int, 4> kGenioBreakCodes{-100, 100, -101, 101};
inline constexpr std::size_t kGenioFirstPoints = 4, kGenioLastPoints = 5, kGenioCentrePoints = 6;
inline constexpr std::size_t kGenioFurtherStrings = 7;

class GenioStrings {
public:
    explicit GenioStrings(std::vector<double> ids);

    // The section of the next chainage, its points left to right. Each
    // point goes to the first string it belongs to: the last point, the
    // first point, a point on the centre line, a break point by its code,
    // else the string of every ID of its value. An ID met again after a
    // chainage without it starts a new piece.
    void AddSection(const std::vector<GenioSectionPoint>& points);

    // In the order of the IDs.
    const std::vector<GenioString>& IdStrings() const { return m_idStrings; }
    const std::array<GenioString, kGenioFurtherStrings>& FurtherStrings() const { return m_further; }

private:
    std::vector<double> m_ids;
    std::vector<GenioString> m_idStrings;
    std::vector<char> m_foundBefore;
    std::array<GenioString, kGenioFurtherStrings> m_further;
};

// The first string label, and the one after a label: a letter and a digit,
// the digit counting 0 to 9 and the letter then moving to the next
// character, Z9 followed by a0; none after ~9, the last printable one.
inline constexpr const char* kFirstGenioLabel = "A0";
std::optional<std::string> roadNextGenioLabel(const std::string& label);

// The strings file's header lines.
std::vector<std::string> roadGenioStringsHeader(const std::string& roadName);
// A string's lines: the "080" record of its label, a line per point (X, Y
// and level in twelve columns; the Y negated on a point that starts a
// piece, the X on the point before one) and the closing line (0, 0 and the
// last point's level).
std::vector<std::string> roadGenioStringLines(const std::string& label, const GenioString& points);
