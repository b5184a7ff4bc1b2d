// The same bytes read as an input file of each conversion that reads one,
// line by line as the command reads it (whole lines, however long), each
// line through the conversion's own reader: a name within its most, values
// finite in every point taken, a line of zero coordinates never taken; and
// each point taken, written as the command writes it, reads back the same.
// A conversion with an input file adds its reader to kReaders.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file_functions.h"
#include "fuzz_support.h"
#include "survey/conversions/goldfields_grids.h"
#include "survey/conversions/geo_input_line.h"
#include "survey/conversions/goldfields_input.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "conversion input: %s\n", why);
    std::abort();
}

bool SameToTheMillimetre(double read, double written) {
    return std::fabs(read - written) <= 0.0005 + std::fabs(written) * 1e-15;
}

// The field'th comma-separated field of line, or "" past its end.
std::string_view Field(std::string_view line, int field) {
    for (; field > 1; --field) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return {};
        line.remove_prefix(comma + 1);
    }
    return line.substr(0, line.find(','));
}

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// name is the line's first field (up to a zero byte, which ends the line for
// the readers) cut at most characters: a start of it, all of it when
// shorter, else ending between two characters after the most, unless bytes
// that continue no character reached the bytes so many can hold.
bool NameCutFromFirstField(std::string_view line, const std::string& name, int most) {
    std::string_view field = Field(line, 1);
    field = field.substr(0, field.find('\0'));
    const std::size_t mostBytes = static_cast<std::size_t>(most) * 4;
    if (field.substr(0, name.size()) != name || name.size() > mostBytes)
        return false;
    if (name.size() == field.size() || name.size() + 4 > mostBytes)
        return true;
    std::size_t characters = 0;
    for (const char byte : name)
        characters += ContinuesACharacter(byte) ? 0 : 1;
    return characters == static_cast<std::size_t>(most) && !ContinuesACharacter(field[name.size()]);
}

// The mining-grid conversion: its points moved by every grid.
void CheckGoldfieldsLine(std::string_view line) {
    GoldfieldsPoint point;
    const bool taken = surveyReadGoldfieldsLine(line, point);
    if (!NameCutFromFirstField(line, point.name, kGoldfieldsNameMax))
        Fail("a mining-grid name that is not the first field cut at 80 characters");
    if (!taken)
        return;
    if (!std::isfinite(point.y) || !std::isfinite(point.x) || !std::isfinite(point.height))
        Fail("a mining-grid value that is no number");
    if (std::fabs(point.y) <= 1e-12 && std::fabs(point.x) <= 1e-12)
        Fail("a mining-grid line of zero coordinates taken");
    for (const GoldfieldsGrid& grid : surveyGoldfieldsGrids()) {
        double y = 0, x = 0;
        surveyGoldfieldsToLO(grid, point.y, point.x, y, x);
        if (!std::isfinite(y) || !std::isfinite(x))
            Fail("a mining-grid point moved to no number");
        // Room for the name and three of the widest doubles at "%.3lf".
        std::string written(point.name.size() + 3 * 320, '\0');
        std::snprintf(written.data(), written.size(), "%s,%.3lf,%.3lf,%.3lf", point.name.c_str(), y, x,
                      point.height);
        written.resize(written.find('\0'));
        GoldfieldsPoint back;
        const bool readBack = surveyReadGoldfieldsLine(written, back);
        const bool zero = std::fabs(back.y) <= 1e-12 && std::fabs(back.x) <= 1e-12;
        if ((!readBack && !zero) || back.name != point.name || !SameToTheMillimetre(back.y, y) ||
            !SameToTheMillimetre(back.x, x) || !SameToTheMillimetre(back.height, point.height))
            Fail("a mining-grid output line that reads back otherwise");
    }
}

// The geographical points file: the name the line's first field cut at 80
// characters, and a line of fewer than eight fields a height of 0.
void CheckGeoLine(std::string_view line) {
    const GeoInputPoint point = surveyReadGeoInputLine(std::string(line));
    if (!NameCutFromFirstField(line, point.name, kGeoInputNameLength))
        Fail("a geographical name that is not the first field cut at 80 characters");
    if (Field(line, 8).empty() && point.height != 0)
        Fail("a geographical height from a field the line does not have");
}

using LineCheck = void (*)(std::string_view line);
constexpr LineCheck kReaders[] = {CheckGoldfieldsLine, CheckGeoLine};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("conversion.dat", data, size);
    for (LineCheck check : kReaders) {
        FILE* file = std::fopen(path.c_str(), "rt");
        if (file == nullptr)
            Fail("the input file does not open");
        for (std::string line; coreFileLineRead(file, line);)
            check(line);
        std::fclose(file);
    }
    return 0;
}
