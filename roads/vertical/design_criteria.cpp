/*
 * Turns stored comma lists of limits into rows of numbers and back, using column tables that fix
 * each value's range and decimals. A read takes the speed list first, because each speed forms the
 * key, such as Speed60, under which the three sheets hold their rows. Stored and built-in text
 * pass through the same parser, then through rounding and checking. An empty file name selects the
 * program settings in reading and writing alike. ReadVerticalCriteria looks up and parses a single
 * row in the same way and fills the vertical module's values.
 */
#include "vertical/design_criteria.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/win/profile.h"
#include "shell/criteria_source.h"
#include "shell/module_values.h"

namespace {

// The order is that of the fields in a stored row. Each table must have as many entries as
// criteriaColumns gives for its sheet, since criteriaColumn indexes it unchecked.
const CriteriaColumn kHorizontal[] = {
    {{"Min", "Radius", nullptr}, 0, 9999, 0},
    {{"Min", "Curve Len", nullptr}, 0, 9999, 0},
    {{"Max", "Curve Len", nullptr}, 0, 9999, 0},
    {{"Small", "Deflection", "Limit (deg)"}, 0, 90, 0},
    {{"Increment", nullptr, nullptr}, 0, 999, 0},
    {{"Compound Crv", "Max R1/R2", nullptr}, 0, 20, 2},
    {{"Min tangent", "length", nullptr}, 0, 9999, 0},
    {{"Tr Curves", "For R <", nullptr}, 0, 9999, 0},
    {{"Max Tr.Len", "(x*R)^0.5", nullptr}, 0, 9999, 0},
};
const CriteriaColumn kVertical[] = {
    {{"Min K", "Crest", nullptr}, 0, 9999, 0},
    {{"Min K", "Sag", nullptr}, 0, 9999, 0},
    {{"Min", "Len", nullptr}, 0, 9999, 0},
    {{"Max", "Grade", "Flat"}, 0, 100, 0},
    {{"Max", "Grade", "Rolling"}, 0, 100, 0},
    {{"Max", "Grade", "Mountainous"}, 0, 100, 0},
};
const CriteriaColumn kSuper[] = {
    {{"Slope", "Factor", nullptr}, 0, 9999, 0},
    {{"Min", "Runoff", nullptr}, 0, 9999, 0},
    {{"Max", "Super", nullptr}, 0, 100, 0},
    {{"Compound", "Curve L", nullptr}, 0, 900, 0},
    {{"Broken Back", "Max Tangent", nullptr}, 0, 9999, 0},
};

struct BuiltIn {
    int speed;
    const char* horizontal;
    const char* vertical;
    const char* super;
};
// The 150 row has only horizontal limits; its empty texts parse to zeros, with 500 as the fifth
// superelevation field.
const BuiltIn kTrh17[] = {
    {40, "80,300,1000,5,30,1.5,150,177,1000", "6,8,60,6,7,8", "140,40,10,105,500"},
    {50, "80,300,1000,5,30,1.5,150,234,1000", "11,12,100,6,7,8", "155,40,10,105,500"},
    {60, "110,300,1000,5,30,1.5,150,346,1000", "16,16,100,6,7,8", "170,40,10,105,500"},
    {70, "160,300,1000,5,30,1.5,150,462,1000", "23,20,140,5,6,7", "180,45,10,105,500"},
    {80, "210,300,1000,5,30,1.5,150,600,1000", "33,25,140,5,6,7", "200,50,10,105,500"},
    {90, "270,300,1000,5,30,1.5,150,731,1000", "46,31,180,4,5,6", "215,55,10,105,500"},
    {100, "350,300,1000,5,30,1.5,150,900,1000", "60,36,180,4,5,6", "230,60,10,105,500"},
    {110, "430,300,1000,5,30,1.5,150,1030,1000", "81,43,220,3,4,5", "245,65,10,105,500"},
    {120, "530,300,1000,5,30,1.5,150,1200,1000", "110,52,220,3,4,5", "260,70,10,105,500"},
    {130, "640,300,1000,5,30,1.5,150,0,0", "133,57,260,3,4,5", "275,75,10,105,500"},
    {140, "760,300,1000,5,30,1.5,150,0,0", "163,64,260,3,4,5", "305,85,10,105,500"},
    {150, "760,300,1000,5,30,1.5,150,0,0", "", ""},
};

// The stored text of a setting: the file's, or the program settings' for "".
std::string Setting(const std::string& file, const char* section, const char* key, const char* fallback) {
    char text[1024] = {};
    if (file.empty())
        coreGetDefault(section, key, fallback, text, sizeof text);
    else
        GetPrivateProfileString(section, key, fallback, text, sizeof text, file.c_str());
    return text;
}

// A whole number for "%d": anything beyond an int (or no number) at its bound.
int WholeNumber(double value) {
    // Tested first because NaN fails both comparisons below and converting it to int is undefined.
    // Infinities give 0 here as well.
    if (!std::isfinite(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Field n (from 1) of the comma list; "" when missing.
std::string Field(const std::string& list, int n) {
    // With "40,50,60" and n = 2 the loop finds the comma at 2 and sets start to 3; the next comma
    // is at 5, so the result is "50". An empty field and a missing one look the same to the
    // caller.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = list.find(',', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const std::size_t end = list.find(',', start);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Where(const std::string& file, const char* section, const char* key) {
    return (file.empty() ? std::string("the program settings") : file) + ", [" + section + "] " + key;
}

}  // namespace

int criteriaColumns(int sheet) {
    switch (sheet) {
        case kHorizontalCriteria:
            return 9;
        case kVerticalCriteria:
            return 6;
        default:
            return 5;
    }
}

// The caller keeps column between 0 and criteriaColumns(sheet) - 1; a sheet that is neither
// horizontal nor vertical takes the superelevation table.
const CriteriaColumn& criteriaColumn(int sheet, int column) {
    switch (sheet) {
        case kHorizontalCriteria:
            return kHorizontal[column];
        case kVerticalCriteria:
            return kVertical[column];
        default:
            return kSuper[column];
    }
}

const char* criteriaSheetName(int sheet) {
    static const char* const names[] = {"Horizontal", "Vertical", "Super"};
    return names[sheet];
}

const char* criteriaSection(int sheet) {
    static const char* const sections[] = {"RoadHDesign", "RoadVDesign", "RoadSDesign"};
    return sections[sheet];
}

// A speed must match a row exactly: 65 gets the empty text, not the row of 60 or 70.
const char* criteriaBuiltInRow(int sheet, int speed) {
    for (const BuiltIn& row : kTrh17)
        if (row.speed == speed)
            return sheet == kHorizontalCriteria ? row.horizontal : sheet == kVerticalCriteria ? row.vertical : row.super;
    return "";
}

CriteriaRow criteriaParseRow(int sheet, const char* text) {
    CriteriaRow row{};
    for (int c = 0; c < criteriaColumns(sheet); ++c) {
        const bool fifthSuper = sheet == kSuperCriteria && c == 4;
        // The horizontal sheet is read as doubles because its compound-curve ratio has decimals,
        // such as 1.5. Fields count from 1, hence c + 1.
        if (sheet == kHorizontalCriteria)
            row[c] = coreGetFieldDouble(text, 0.0, c + 1, ',');
        else
            row[c] = coreGetFieldInt(text, fifthSuper ? 500 : 0, c + 1, ',');
    }
    return row;
}

std::string criteriaRowText(int sheet, const CriteriaRow& row) {
    char text[512];
    auto whole = [&](int c) { return WholeNumber(std::fabs(row[c])); };
    if (sheet == kHorizontalCriteria) {
        // One decimal as stored, two when the ratio was entered with them.
        const double ratio = std::isfinite(row[5]) ? std::fabs(row[5]) : 0.0;
        // 1.5 times 10 is whole, so it is written as 1.5; 1.25 gives 12.5, half away from a whole
        // number, so it is written as 1.25. The small margin absorbs binary rounding.
        const int decimals = std::fabs(ratio * 10.0 - std::round(ratio * 10.0)) > 1e-6 ? 2 : 1;
        // The cap of 1e9 on the ratio and the int bounds of the rest keep the text well inside the
        // buffer. The last two fields skip the absolute value and keep their sign.
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%.*f,%d,%d,%d", whole(0), whole(1), whole(2), whole(3),
                      whole(4), decimals, std::fmin(ratio, 1e9), whole(6), WholeNumber(row[7]), WholeNumber(row[8]));
    } else if (sheet == kVerticalCriteria) {
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", whole(0), whole(1), whole(2), whole(3), whole(4),
                      whole(5));
    } else {
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", whole(0), whole(1), whole(2), whole(3), whole(4));
    }
    return text;
}

CriteriaTables criteriaRead(const std::string& file, bool restore, std::vector<std::string>* problems) {
    auto tell = [&](std::string text) {
        if (problems != nullptr)
            problems->push_back(std::move(text));
    };
    const std::string speeds = restore ? kBuiltInSpeeds : Setting(file, "SpeedRange", "Range", kBuiltInSpeeds);
    CriteriaTables tables;
    std::vector<int> seen;
    for (int r = 0; r < kCriteriaRows; ++r) {
        const std::string field = Trimmed(Field(speeds, r + 1));
        char* end = nullptr;
        errno = 0;
        const long speed = field.empty() ? 0 : std::strtol(field.c_str(), &end, 10);
        // The whole field must be one number: "60x" leaves end at the x, is reported, and is then
        // used as 60 through atoi. The limit of a million also keeps the cast to int exact. An
        // empty field counts as speed 0, a row without a speed.
        const bool whole = field.empty() || (end != nullptr && *end == '\0' && errno == 0 && speed >= -1000000 &&
                                             speed <= 1000000);
        const int value = whole ? static_cast<int>(speed) : std::atoi(field.c_str());
        if (!whole)
            tell(Where(file, "SpeedRange", "Range") + ": the speed \"" + field + "\" is no whole number of km/h");
        else if (value != 0) {
            for (int other : seen)
                if (other == value)
                    tell(Where(file, "SpeedRange", "Range") + ": the speed " + std::to_string(value) +
                         " is given twice");
            seen.push_back(value);
        }
        // The heading is the number written anew, so "060" becomes "60" and agrees with the key
        // made from it below.
        tables.headings[r] = std::to_string(value);
        char key[32];
        std::snprintf(key, sizeof key, "Speed%d", value);
        for (int s = 0; s < kCriteriaSheets; ++s) {
            const char* builtIn = criteriaBuiltInRow(s, value);
            // Without a stored row or a built-in one the text is empty and gives zeros, with 500
            // in the fifth superelevation field, which pass the column checks.
            const std::string text = restore ? builtIn : Setting(file, criteriaSection(s), key, builtIn);
            CriteriaRow& row = tables.rows[s][r];
            row = criteriaParseRow(s, text.c_str());
            for (int c = 0; c < criteriaColumns(s); ++c) {
                const CriteriaColumn& check = criteriaColumn(s, c);
                // As the sheet shows it, with its column's decimals.
                const double scale = std::pow(10.0, check.decimals);
                if (std::isfinite(row[c]) && std::fabs(row[c]) < 1e12)
                    row[c] = std::round(row[c] * scale) / scale;
                // Stored as absolute values (the horizontal sheet's last two as they stand).
                const bool signKept = s == kHorizontalCriteria && c >= 7;
                const double shown = signKept ? row[c] : std::fabs(row[c]);
                // Written as a negated range test so that NaN is reported too. A grade of -6
                // passes as 6, while -1000 in the last horizontal column is reported. The value
                // stays in the table either way.
                if (!(shown >= check.minimum && shown <= check.maximum)) {
                    char text[160];
                    std::snprintf(text, sizeof text, ": field %d, %g, is outside %g to %g", c + 1, row[c],
                                  check.minimum, check.maximum);
                    tell(Where(file, criteriaSection(s), key) + text);
                }
            }
        }
    }
    return tables;
}

bool criteriaWrite(const std::string& file, const CriteriaTables& tables) {
    // All the headings go into the list, zeros included, so that each row keeps its position when
    // read back.
    std::string speeds;
    for (int r = 0; r < kCriteriaRows; ++r)
        speeds += (r > 0 ? "," : "") + tables.headings[r];
    // A null key removes the whole section; with a file, WritePrivateProfileString does so itself.
    auto write = [&](const char* section, const char* key, const char* value) {
        if (file.empty()) {
            if (key == nullptr)
                coreDeleteSection(section);
            else
                coreSetDefault(section, key, value);
        } else {
            WritePrivateProfileString(section, key, value, file.c_str());
        }
    };
    // The file's new text is made whole, then replaces the old at once.
    std::unique_ptr<tProfileWriteBatch> batch;
    if (!file.empty())
        batch = std::make_unique<tProfileWriteBatch>(file.c_str());
    write("SpeedRange", "Range", speeds.c_str());
    for (int s = 0; s < kCriteriaSheets; ++s) {
        // Cleared first, or rows of speeds no longer in the list would stay behind under their old
        // keys.
        write(criteriaSection(s), nullptr, nullptr);
        // A row after one without a speed is written too, so that no shown row is lost.
        for (int r = 0; r < kCriteriaRows; ++r) {
            if (tables.headings[r] == "0" || tables.headings[r].empty())
                continue;
            // The key takes the heading's text as it is, so headings must be plain whole numbers
            // as criteriaRead leaves them, or the row is not found again.
            const std::string key = "Speed" + tables.headings[r];
            write(criteriaSection(s), key.c_str(), criteriaRowText(s, tables.rows[s][r]).c_str());
        }
    }
    // The program settings have no batch, so writing to them returns true.
    return batch == nullptr || batch->Flush() != FALSE;
}

int criteriaRowOfSpeed(const CriteriaTables& tables, int speed) {
    // 0 marks a row without a speed and must not match one. Of rows with the same speed the first
    // is found.
    if (speed == 0)
        return -1;
    for (int r = 0; r < kCriteriaRows; ++r)
        if (std::atoi(tables.headings[r].c_str()) == speed)
            return r;
    return -1;
}

void ReadVerticalCriteria() {
    VerticalValues& v = roadModules().vertical;
    v.designCriteria = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    v.showEnvelopes = v.designCriteria;
    v.designSpeed = coreGetJobDefaultInt("RoadVDesign", "Speed", 0);
    v.terrainType = coreGetJobDefaultInt("RoadVDesign", "Terrain", 0);
    v.gradePen = coreGetJobDefaultInt("RoadVDesign", "Pen", 1);
    char key[32];
    std::snprintf(key, sizeof key, "Speed%d", v.designSpeed);
    const std::string text =
        Setting(roadCriteriaFile(false), "RoadVDesign", key, criteriaBuiltInRow(kVerticalCriteria, v.designSpeed));
    const CriteriaRow row = criteriaParseRow(kVerticalCriteria, text.c_str());
    // An unknown terrain takes the flat column for the grade, while v.terrainType keeps the stored
    // number.
    const int terrain = v.terrainType >= 0 && v.terrainType <= 2 ? v.terrainType : 0;
    v.minKCrest = WholeNumber(std::fabs(row[0]));
    v.minKSag = WholeNumber(std::fabs(row[1]));
    v.minLength = WholeNumber(std::fabs(row[2]));
    // The three grades follow each other from column 3, so terrain 1 (rolling) with the built-in
    // row of speed 80 gives row[4], which is 6.
    v.maxGrade = WholeNumber(std::fabs(row[3 + terrain]));
}
