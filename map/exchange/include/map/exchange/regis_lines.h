#pragma once
// The lines of a Regis feature file taken apart, and the lines the writer
// makes; no database involved, so the reader and its fuzz target share them.

#include <optional>
#include <string>

// The most characters a description, key text or text keeps: the width of
// the attribute columns they go into.
inline constexpr std::size_t kRegisTextWidth = 52;

// The mode of the header line "G4.2   1": the integer from its eighth
// character, 0 when there is none.
int regisHeaderMode(const std::string& line);

struct RegisFeatureHeader {
    std::string name;
    std::string description;
    std::string keyText;
};

// A feature header line ("F ROAD(Main)[0] NONE 4 N1 a"); nothing when the
// blank that ends the word before the key text length is missing.
std::optional<RegisFeatureHeader> regisParseFeatureHeader(const std::string& line);
// The name of a feature header line even when the rest is damaged.
std::string regisFeatureName(const std::string& line);

// The two values of a point line in the file's mode, as stored longitude
// and latitude; mode 1 gives the map coordinates as they stand, for the
// caller to convert. Nothing when the line is not of its mode's form or a
// value is not a finite number.
struct RegisPointValues {
    double first = 0, second = 0;
};
std::optional<RegisPointValues> regisParsePoint(const std::string& line, int mode);

struct RegisText {
    int angle = 0;  // tenths of a degree
    std::optional<std::string> text;
};
// A text line ("t2 1.5707963 Gate"): the angle, and the text when the line
// has a blank after the angle's start.
RegisText regisParseText(const std::string& line);

// The writer's lines, each with its line end.
std::string regisHeaderLine(bool latLong);
// label: already without trailing blanks and cut to kRegisTextWidth.
std::string regisFeatureLine(const std::string& theme, int level, const std::string& label);
std::string regisPointLine(double first, double second);
