#pragma once
// The hydrograph table's records written and read: the file is replaced only
// by a whole table, and reading stops at the arrays' end.

#include <string>

struct DATA4St;

// Writes count records of TIME and INFLOW beside localPath and renames the
// table over it once complete; progress, when given, is shown on the progress
// bar with the record number. False (the file as it was) on any failure.
bool WriteHydrographTable(const std::string& localPath, const int* times, const double* inflows, int count,
                          const char* progress);
// Copies the records in record-number order into the arrays, at most
// kHydrographEntries. Empty when done; else what is wrong with the table
// ("has no TIME field"), the arrays then holding part of it.
std::string ReadHydrographTable(DATA4St* table, int* times, double* inflows);
