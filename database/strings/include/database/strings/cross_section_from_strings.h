#pragma once
// A road cross section made from the strings that a section line crosses.

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/geometry_records.h"
#include "database/strings/string_records.h"

struct XSECTION;
class UI_LIST;

// Sets the section's chainage and adds one offset and level for each string of
// the family headed by firstName (but "M_STRING") that the line start -> end
// crosses, offsets measured from centre (negative on the side away from end).
// The string named editedName is read from editedVertices when that is given.
void dbfCrossFromStrings(XSECTION* section, double chainage, const char* firstName, PNT_3D_record start,
                         PNT_2D_record centre, PNT_3D_record end, FILE* file, const char* editedName,
                         UI_LIST* editedVertices);

// A family's strings read once, for sections made again and again while the
// file stays as it was: each string by name, its header and vertices in the
// order the walk from the head met them.
struct tStringFamilyCopy {
    struct String {
        STR_HEADER header;
        std::unique_ptr<UI_LIST> vertices;
    };
    std::map<std::string, String> strings;
};

// Reads the family headed by firstName (both child links) from the file.
void dbfReadStringFamily(const char* firstName, FILE* file, tStringFamilyCopy& family);
// dbfCrossFromStrings over a family read by dbfReadStringFamily: the same
// section, without reading the file.
void dbfCrossFromFamily(XSECTION* section, double chainage, const char* firstName, PNT_3D_record start,
                        PNT_2D_record centre, PNT_3D_record end, const tStringFamilyCopy& family,
                        const char* editedName, UI_LIST* editedVertices);
