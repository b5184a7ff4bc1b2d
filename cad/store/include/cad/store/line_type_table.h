#pragma once
// The line-type table of the library (type 1 is continuous): each type's
// name, repeat and switch points, and the on/off pattern the renderer builds
// from them.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

inline constexpr int kSymbolLineStyle = 240;
// The line types the line-style editor may define: 1 to one less than this.
inline constexpr int kMaxLineTypes = 50;

struct tLineType {
    std::string name;
    double repeatFactor = 0;        // plotter repeat length, mm
    std::int16_t screenRepeat = 0;  // pixels
    std::int16_t points[11] = {};   // switch points in percent of one repeat
    std::uint32_t pattern[4] = {};  // word 0 holds bits 0-31, word 3 bits 96-127
};

class CAD_EXPORT tLineTypeTable {
public:
    int GetCount() const { return static_cast<int>(m_types.size()); }
    // Line type n (from 1); null outside the table.
    tLineType* Get(int n);
    // Line type n (from 1), the table grown with empty types to hold it.
    tLineType& Entry(int n);
    // Room for n types, so that growing to them cannot fail later.
    void Reserve(int n) { m_types.reserve(static_cast<std::size_t>(n)); }
    // Defines (or redefines) a type from a line of the line-style editor:
    // number, name, repeat factor, pixel repeat, switch points. False when
    // the line does not hold one.
    bool Define(const char* text);
    void Clear() { m_types.clear(); }
    // The number of the type of that name, any case; 0 when none has it.
    int Find(const char* name) const;

private:
    std::vector<tLineType> m_types;
};

// The library's table; the twelve built-in styles until a window loads others.
CAD_EXPORT tLineTypeTable& cadLineTypes();
// The twelve built-in line-style definitions, one per line.
extern CAD_EXPORT const char* const kBuiltInLineStyles[12];
// The number of the line type of a name (any case) for drawings of other
// programs: an ACAD_ISOnnW100 name is first shortened in place to ISOnn. 1
// (continuous) when the table is empty or holds no such name.
CAD_EXPORT std::int16_t cadLineTypeIndexFromName(std::string& name);
// Builds the 128-bit on/off pattern of a type from its switch points.
CAD_EXPORT void cadBuildLineTypePattern(tLineType* type);
