#pragma once
// The point filter handed between the Database library and the terrain,
// survey and road libraries, and the project's current filter.

#include <cstdint>

struct SURVCOORD;
class CWnd;

struct NAMEFILT {
    std::uint16_t surface;    // a surface 1..128, or 0x2000 for every active surface
    char include[5][17];      // "ALL" first for every name; "--" when not in use
    char exclude[5][17];      // "NONE" first for no exclusion; "--" when not in use
    std::int16_t heightMode;  // 0 none, 1 at or above low, 2 at or below high, 4 between
    double low;
    double high;
    std::uint8_t fenceOn;
    std::uint8_t fenceOutside;  // 1 keeps the points outside the fence
    char fenceName[81];
};

int dbfPassesFilter(const SURVCOORD* rec, const NAMEFILT* filter);
// patterns: the ten include and exclude patterns of a filter, include first.
int dbfNameFilter(char* name, const char* patterns);
void dbfResetFilter(NAMEFILT& filter);
void dbfLoadNameFilter(NAMEFILT* filter);
void dbfSaveNameFilter(NAMEFILT* filter);
int dbfFilterDetails(NAMEFILT* filter, unsigned resetFlags, CWnd* parent);
