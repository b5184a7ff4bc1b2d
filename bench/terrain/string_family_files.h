#pragma once
// A terrain string family for the string benchmarks, made as the child
// string command leaves it: a master and its first child, each child vertex
// filled from its master vertex by the string settings' child operation, both
// written through the strings engine into the family's file, the master
// marked for recalculation; and the family recalculated as the site display
// recalculates it before drawing.

#include <string>
#include <vector>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

// A master vertex at (x north, y east) and height z.
struct tMasterVertex {
    double x = 0, y = 0, z = 0;
};

// How the child hangs from the master: an operation of the child string
// dialog, its values, the side and the bank slopes.
struct tChildMaking {
    int operation = 0;
    double a = 0, b = 0;
    int side = 1;
    double cutSlope = 1.5, fillSlope = 2.0;
};

constexpr char kBenchMaster[] = "EDGE";
constexpr char kBenchChild[] = "KERB";

struct tStringFamily {
    UI_LIST master{dbfStringCompareFunc};
    UI_LIST child{dbfStringCompareFunc};
};

// The master's vertices at running plan chainages and the child's made from
// them; the settings' side is left as the child's.
void MakeStringFamily(const std::vector<tMasterVertex>& plan, const tChildMaking& making, tStringFamily& family);

// The family's file (made and listed when new); empty when it cannot be made.
std::string StringFamilyFile();

// The family written into the file at path; false when a block was refused.
bool WriteStringFamily(const std::string& path, tStringFamily& family);

// The family recalculated from its master; with a bank side (1 right, -1
// left) the bank hook is registered on the master first, so that the toeline
// child finds its toes on that side.
void RecalculateStringFamily(const std::string& path, int bankSide = 0);

// The named string's vertices as the family file holds them.
void ReadFamilyString(const std::string& path, const char* name, UI_LIST& vertices);
