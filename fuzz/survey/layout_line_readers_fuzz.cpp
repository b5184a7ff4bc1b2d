// A user-layout file read line by line as the imports read it (whole lines,
// however long), each line through the three layout line readers. The
// input's first line sets the layout and options: "flags,delimiter" then
// start, stop and field of each of the 13 items (flags: 1 delimited, 2
// constants, 4 added rather than multiplied, 8 D.MMSS); any number may be
// anything a damaged settings file could hold. Every reader answers 1 for
// every line; names are at most 16 characters and without commas; the
// point and breakline values are finite, the constants applied or not;
// the surface word of a breakline point stays 0; and the point reader sets
// the line-references flag exactly when a line reference is not 0.

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/points/survey_coord.h"
#include "fuzz_support.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/text_lines.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "layout line readers: %s\n", why);
    std::abort();
}

// The numbers of the first line in turn, 0 past its end.
class Numbers {
public:
    explicit Numbers(const std::string& line) : m_rest(line.c_str()) {}
    long Next() {
        char* end = nullptr;
        const long value = std::strtol(m_rest, &end, 10);
        m_rest = end;
        if (*m_rest == ',')
            ++m_rest;
        return value;
    }

private:
    const char* m_rest;
};

std::int16_t Short(long value) {
    return static_cast<std::int16_t>(value);
}

struct Setup {
    ASCII_LAYOUT layout;
    ASCII_OPTIONS options;
    bool dmmss = false;
};

Setup ReadSetup(const std::string& line) {
    Numbers numbers(line);
    Setup s;
    const long flags = numbers.Next();
    s.options.delimited = (flags & 1) != 0;
    s.options.constants = (flags & 2) != 0;
    s.options.add = (flags & 4) != 0;
    s.dmmss = (flags & 8) != 0;
    s.options.delimiter = static_cast<int>(numbers.Next());
    // Constants at the dialogs' limits, added or multiplying.
    s.options.constantY = s.options.add ? 10'000'000 : -10'000'000;
    s.options.constantX = s.options.add ? -100'000'000 : 100'000'000;
    s.options.constantZ = s.options.add ? 10'000 : -10'000;
    for (LAYOUT_ITEM& item : s.layout.items) {
        item.start = Short(numbers.Next());
        item.stop = Short(numbers.Next());
        item.field = Short(numbers.Next());
    }
    return s;
}

void CheckName(const SURVCOORD& rec) {
    const std::size_t length = strnlen(rec.name, sizeof rec.name);
    if (length > 16)
        Fail("a name longer than 16 characters");
    if (std::strchr(rec.name, ',') != nullptr)
        Fail("a comma left in a name");
}

void CheckValues(const SURVCOORD& rec) {
    if (!std::isfinite(rec.y) || !std::isfinite(rec.x) || !std::isfinite(rec.z))
        Fail("a value that is no finite number");
}

void CheckLine(const std::string& line, const Setup& s) {
    SurveyImportState& state = surveyImportState();
    state = {};
    state.options = s.options;
    state.dmmss = s.dmmss;
    SURVCOORD rec{};
    if (surveyReadLayoutPoint(s.layout, line, rec) != 1)
        Fail("the point reader gave no record");
    CheckName(rec);
    CheckValues(rec);
    bool referenced = false;
    for (int i = 0; i < kOwnLines; ++i) {
        referenced = referenced || rec.lines[i] != 0;
        if (rec.lines[i] > 2147483648u)
            Fail("a line reference beyond the 32-bit integers");
        if (((rec.features >> i) & 1) != 0 && rec.lines[i] == 0)
            Fail("a break line marked on no line");
    }
    if (state.lineReferences != referenced)
        Fail("the line-references flag not as the line's references");

    int marker = INT_MIN;
    rec.surface = 7;
    if (surveyReadLayoutBreakPoint(s.layout, line, rec, marker) != 1)
        Fail("the breakline reader gave no record");
    CheckName(rec);
    CheckValues(rec);
    if (rec.surface != 0)
        Fail("a breakline point with a surface word");

    if (surveyReadLayoutGeoPoint(s.layout, line, rec) != 1)
        Fail("the geographic reader gave no record");
    CheckName(rec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("layout.dat", data, size);
    FILE* file = std::fopen(path.c_str(), "rt");
    if (file == nullptr)
        Fail("the input file does not open");
    std::string line;
    if (surveyReadTextLine(file, line)) {
        const Setup setup = ReadSetup(line);
        while (surveyReadTextLine(file, line))
            CheckLine(line, setup);
    }
    std::fclose(file);
    return 0;
}
