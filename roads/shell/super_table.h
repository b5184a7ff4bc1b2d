#pragma once
// The superelevation rate table as its dialog edits it: the speed columns'
// list of [SpeedRange] and the radii of [SuperGraph], read from and written
// to a design-criteria file, or the program settings for "" or "<none>".

#include <array>
#include <string>

inline constexpr int kSuperTableRows = 17;
// Columns shown and stored; a reader takes the fields it uses.
inline constexpr int kSuperTableColumns = 11;
using SuperTable = std::array<std::array<double, kSuperTableColumns>, kSuperTableRows>;

inline constexpr const char* kSuperSpeedDefault = "40,50,60,70,80,90,100,110,120,130,140,150";

// The rate of a row, 2.0 % for row 0 to 10.0 % for row 16.
double SuperRowRate(int row);
// Its key in [SuperGraph]: "Super2.0" ... "Super10.0".
std::string SuperRowKey(int row);

// [SpeedRange] Range of the source, the dialog's list by default.
std::string SuperSpeedList(const std::string& file);
// Field (from 1) of the list as a whole number; 0 when missing.
int SuperSpeedField(const std::string& list, int field);

// Every row, the built-in one for a missing key, a missing field 0.
SuperTable LoadSuperTable(const std::string& file);
// Every row as whole metres, all columns.
void StoreSuperTable(const std::string& file, const SuperTable& table);
