/*
 * Writes the coordinate listing to the survey output: surveyListHeading gives the title, column
 * headings and constants, and surveyListAutoPoint and surveyListManualPoint give one line for a
 * point. The layout follows the listingType in listCommandSettings(). Headings, constants and
 * coordinates all take their order from NorthEast(), so they change places together and a number
 * stays under its own axis letter. Column widths are repeated in the heading texts and the line
 * formats, so a change to one needs the same change in the other.
 */
#include "survey/points/list_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/utf8_text.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/proj/projection.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"

namespace {

// The heading is itself a printf format and must hold exactly two %c, for the two axis letters;
// the underline is plain text. The height flag adds the third number to the constants line.
struct tListColumns {
    int type;
    const char* heading;
    const char* underline;
    bool height;
};

constexpr tListColumns kColumns[] = {
    {kListAutoYX, "  Name                     %c            %c       Srf",
     "  ====                  ========     ========   ===", false},
    {kListAutoYXZ, "  Name                    %c            %c            Z       Srf",
     "  ====                 =========    =========    ========   ===", true},
    {kListYX, "  Name                     %c            %c",
     "  ====                  ========     ========", false},
    {kListYXZ, "  Name                    %c            %c            Z",
     "  ====                 =========    =========    ========", true},
    {kListYXC, "  Name                    %c            %c         Comment",
     "  ====                 =========    =========    =======", false},
    {kListYXZC, "  Name                    %c            %c           Z          Comment",
     "  ====                 =========    =========   =========     =======", true},
    {kListYXPC, "  Name                    %c            %c          FP     CP     Comment",
     "  ====                 =========    =========    ====   ====    =======", false},
    {kListYXZPC, "  Name                    %c            %c           Z          FP     CP    Comment",
     "  ====                 =========    =========   =========    ====   ====   =======", true},
};

const tListColumns* ColumnsOf(int type) {
    for (const tListColumns& columns : kColumns)
        if (columns.type == type)
            return &columns;
    // A type without an entry gives null, and surveyListHeading then stops after the title.
    return nullptr;
}

bool NorthEast() {
    // Without a CAD window the listing falls back to y first.
    CCadWindow* cad = surveyState().cad;
    return cad != nullptr && cad->gsIsNorthEast() != 0;
}

// A label without a letter heads its column with a blank, not a character
// that would end the line there.
char Letter(char letter) {
    return letter != '\0' ? letter : ' ';
}

void InColumnOrder(double y, double x, double& first, double& second) {
    const bool northEast = NorthEast();
    // For y = 10 and x = 20 the columns read 20, 10 when north-east is set and 10, 20 otherwise.
    first = northEast ? x : y;
    second = northEast ? y : x;
}

// printf's "%*.3lf" by std::to_chars, which gives the same digits (both
// round the exact value): a long listing's lines are mostly its numbers,
// and a format read at every one of them cost more than the rest of the line.
void AppendFixed(std::string& line, double value, int width) {
    // The largest double needs 309 digits, a sign, a point and three decimals, so 400 characters
    // hold any finite value and the conversion cannot run out of room.
    char digits[400];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // 1234.5 at width 12 becomes "1234.500" behind four blanks. A number wider than its column is
    // written whole and pushes the rest of the line to the right, as printf does.
    if (length < static_cast<std::size_t>(width))
        line.append(static_cast<std::size_t>(width) - length, ' ');
    line.append(digits, length);
}

std::string ProjectionName(void (*name)(char*, int, LOLATCONST*)) {
    // Starts empty, so a getter that writes nothing yields an empty name.
    char text[128] = "";
    name(text, sizeof text, nullptr);
    return text;
}

// A comment in its column: its first characters, filled with blanks to the
// column's width; a byte count would end it inside a letter.
std::string CommentColumn(const char* comment, int width) {
    std::string text = coreUtf8Prefix(comment != nullptr ? comment : "", width);
    // The padding counts characters too: "Äpfel" has five characters in six bytes, so a width of 9
    // needs four blanks, where counting bytes would add three and shift what follows. A null
    // comment becomes a column of blanks.
    const std::size_t characters = coreUtf8Length(text);
    text.append(characters < static_cast<std::size_t>(width) ? width - characters : 0, ' ');
    return text;
}

}  // namespace

void surveyListHeading() {
    const ListCommandSettings& s = listCommandSettings();
    const std::string system = "  Coordinate List    System: " + ProjectionName(projGetProjection) + " " +
                               ProjectionName(projGetEllipsoid) + " " +
                               ProjectionName(projGetPrimaryMeridian);
    // Passed as an argument, not as the format, so a percent sign in a projection name is printed
    // as it is.
    surveyOutputLine("%s", system.c_str());
    // The title begins with two blanks that this format supplies again, so they are taken off the
    // length of the rule.
    surveyOutputLine("  %s", std::string(system.size() - 2, '=').c_str());
    surveyOutputNewLine();
    const tListColumns* columns = ColumnsOf(s.listingType);
    if (columns == nullptr)
        return;
    const bool northEast = NorthEast();
    // Chosen by the same test as InColumnOrder, which keeps each letter above its own coordinate.
    const char first = Letter(northEast ? s.axis.vertical : s.axis.horizontal);
    const char second = Letter(northEast ? s.axis.horizontal : s.axis.vertical);
    surveyOutputLine(columns->heading, first, second);
    surveyOutputLine("%s", columns->underline);
    surveyOutputNewLine();
    double firstConstant = 0, secondConstant = 0;
    // The constants are swapped like the coordinates, so each stands in the column it belongs to.
    InColumnOrder(s.yConstant, s.xConstant, firstConstant, secondConstant);
    if (columns->height)
        surveyOutputLine("  Constants         %12.3lf %12.3lf  %10.3lf", firstConstant, secondConstant,
                         s.heightConstant);
    else
        surveyOutputLine("  Constants         %12.3lf %12.3lf", firstConstant, secondConstant);
    surveyOutputNewLine();
}

void surveyListAutoPoint(const SURVCOORD& rec) {
    double first = 0, second = 0;
    InColumnOrder(rec.y, rec.x, first, second);
    // "  %-16s  %12.3lf %12.3lf", then "  %10.3lf" with the height, and
    // "    %d" with the surface, built without a format to read.
    std::string line = "  ";
    line += rec.name;
    // Eighteen is the indent of two plus a name column of sixteen.
    line.append(line.size() < 18 ? 18 - line.size() : 0, ' ');
    line += "  ";
    AppendFixed(line, first, 12);
    line += ' ';
    AppendFixed(line, second, 12);
    if (listCommandSettings().listingType == kListAutoYXZ) {
        // A height that counts as zero is shown as a lone point. The text is twelve characters
        // long, like two blanks and a ten-wide number, and its point stands where the decimal
        // point would, so the surface column stays in line.
        if (surveyIsZero(rec.z)) {
            line += "        .   ";
        } else {
            line += "  ";
            AppendFixed(line, rec.z, 10);
        }
    }
    line += "    ";
    // The flags are taken off for display; the null pointer says they are not wanted back.
    line += std::to_string(dbfStripSurfFlags(rec.surface, nullptr));
    surveyOutputLine("%s", line.c_str());
}

void surveyListManualPoint(const SURVCOORD& rec, const char* comment) {
    const ListCommandSettings& s = listCommandSettings();
    double first = 0, second = 0;
    InColumnOrder(rec.y, rec.x, first, second);
    // The comment is cut to 24 characters where it has the end of the line to itself, and to 9
    // where the two page columns stand before it.
    const std::string wide = CommentColumn(comment, 24);
    const std::string narrow = CommentColumn(comment, 9);
    const char* book = s.bookPage.c_str();
    const char* calc = s.calcPage.c_str();
    switch (s.listingType) {
        case kListYX:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf", rec.name, first, second);
            return;
        case kListYXZ:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf  %10.3lf", rec.name, first, second, rec.z);
            return;
        case kListYXC:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf    %s", rec.name, first, second, wide.c_str());
            return;
        case kListYXZC:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf  %10.3lf     %s", rec.name, first, second, rec.z,
                             wide.c_str());
            return;
        case kListYXPC:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf %6s %6s     %s", rec.name, first, second, book,
                             calc, narrow.c_str());
            return;
        case kListYXZPC:
            surveyOutputLine("  %-16s  %12.3lf %12.3lf  %10.3lf %6s %6s    %s", rec.name, first, second,
                             rec.z, book, calc, narrow.c_str());
            return;
        // The automatic listing types end up here too and print nothing; their lines come from
        // surveyListAutoPoint.
        default:
            return;
    }
}
