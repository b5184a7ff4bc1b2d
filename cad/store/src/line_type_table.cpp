/*
 * Holds the line types, numbered from 1, and turns their text definitions into bit patterns for
 * the screen. Define parses one line, has cadBuildLineTypePattern fill in the bits and stores the
 * result under its number. The shared table is filled from the built-in lines when cadLineTypes is
 * first called.
 */
#include "cad/store/line_type_table.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Each line gives number, name, repeat factor, screen repeat in pixels and up to eleven points in
// percent. Dashes and gaps alternate between the points: DASHED draws from 0 to 70 and leaves 70
// to 100 empty.
const char* const kBuiltInLineStyles[12] = {
    "1    CONTINUOUS  8  32   0 100   0   0   0   0   0   0   0   0   0",
    "2    DASHED      8  16   0  70 100   0   0   0   0   0   0   0   0",
    "3    HIDDEN      4   8   0  50 100   0   0   0   0   0   0   0   0",
    "4    CENTER      8  32   0  50  70  80 100   0   0   0   0   0   0",
    "5    PHANTOM     8  32   0  50  60  70  80  90 100   0   0   0   0",
    "6    DOT         8  16   0  05 100   0   0   0   0   0   0   0   0",
    "7    DOT2        4   8   0  05 100   0   0   0   0   0   0   0   0",
    "8    BORDER     16  32   0  40  49  89  98 100   0   0   0   0   0",
    "9    BORDER2     8  16   0  40  52  76  88 100   0   0   0   0   0",
    "10   DIVIDE      8  32   0  50  65  67  80  82 100   0   0   0   0",
    "11   DIVIDE2     8  16   0  50  65  67  80  82 100   0   0   0   0",
    "12   DASHDOT     8  32   0  50  75  77 100   0   0   0   0   0   0",
};

void cadBuildLineTypePattern(tLineType* type) {
    const int R = type->screenRepeat;
    // The period is a power of two from 4 to 128, so that whole repeats fill the 128 bits exactly;
    // a repeat of 16 gives 16 bits, copied eight times.
    const int p = R <= 6 ? 4 : R <= 14 ? 8 : R <= 29 ? 16 : R <= 59 ? 32 : R <= 119 ? 64 : 128;
    for (std::uint32_t& word : type->pattern)
        word = 0;
    auto setBit = [&](int bit) { type->pattern[bit / 32] |= 1u << (bit % 32); };
    // Counts from the top bit down, so the line's start lies in the highest bits. With p = 16, 0
    // percent gives 16, held to 15, and 70 percent gives 4: DASHED sets bits 4 to 15.
    auto toBit = [&](int percent) { return std::min(std::max((100 - percent) * p / 100, 0), p - 1); };
    for (int i = 0; i < 128 / p; ++i) {
        bool drawn = true;
        for (int j = 1; j <= 10; ++j) {
            const int e = type->points[j - 1], f = type->points[j];
            // The points must rise within 0 to 100; the zeros that fill up a definition end it
            // here.
            if (f == 0 || f <= e || e < 0 || e > 100 || f < 0 || f > 100)
                break;
            if (drawn) {
                const int a = toBit(e), b = toBit(f);
                // Both ends are included, so even a short dash sets a bit: DOT, 0 to 5 percent of
                // 16 bits, sets just bit 15.
                for (int bit = b; bit <= a; ++bit)
                    setBit(bit + i * p);
            }
            drawn = !drawn;
        }
    }
}

tLineType* tLineTypeTable::Get(int n) {
    return n >= 1 && n <= GetCount() ? &m_types[static_cast<std::size_t>(n - 1)] : nullptr;
}

// n must be at least 1. Growing the table can leave unnamed entries below n, which Find skips.
tLineType& tLineTypeTable::Entry(int n) {
    if (GetCount() < n)
        m_types.resize(static_cast<std::size_t>(n));
    return m_types[static_cast<std::size_t>(n - 1)];
}

bool tLineTypeTable::Define(const char* text) {
    char name[64] = {};
    int number = 0, repeat = 0, pixels = 0, used = 0;
    // %63s leaves room for the closing zero in name. %n is not counted in the result, so 4 means
    // all fields were read, and used then tells where the points begin.
    if (std::sscanf(text, "%d %63s %d %d%n", &number, name, &repeat, &pixels, &used) != 4 || number < 1 ||
        number >= kSymbolLineStyle)
        return false;
    tLineType type;
    type.name = name;
    type.repeatFactor = repeat;
    type.screenRepeat = static_cast<std::int16_t>(pixels);
    const char* p = text + used;
    for (std::int16_t& point : type.points) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        // strtol leaves end at p when no number follows, so a short line simply defines fewer
        // points.
        if (end == p)
            break;
        point = static_cast<std::int16_t>(value);
        p = end;
    }
    cadBuildLineTypePattern(&type);
    Entry(number) = std::move(type);
    return true;
}

// Ignores case and returns the number counted from 1, leaving 0 for "not found".
int tLineTypeTable::Find(const char* name) const {
    for (std::size_t i = 0; i < m_types.size(); ++i)
        if (!m_types[i].name.empty() && strcasecmp(m_types[i].name.c_str(), name) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

tLineTypeTable& cadLineTypes() {
    static tLineTypeTable table = [] {
        tLineTypeTable t;
        for (const char* line : kBuiltInLineStyles)
            t.Define(line);
        return t;
    }();
    return table;
}

std::int16_t cadLineTypeIndexFromName(std::string& name) {
    const tLineTypeTable& table = cadLineTypes();
    if (table.GetCount() == 0)
        return 1;
    // "ACAD_ISO02W100" becomes "ISO02": five characters from position 5. The caller's string
    // itself is changed, even if the short name is not found afterwards.
    if (name.rfind("ACAD_ISO", 0) == 0 && name.size() > 13 && name.compare(10, 4, "W100") == 0)
        name = name.substr(5, 5);
    const int found = table.Find(name.c_str());
    // An unknown name falls back to type 1, which is CONTINUOUS among the built-in lines.
    return static_cast<std::int16_t>(found > 0 ? found : 1);
}
