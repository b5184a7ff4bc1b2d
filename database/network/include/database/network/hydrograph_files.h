#pragma once
// A node's inflow hydrograph: a dBASE table of TIME (N 5) and INFLOW (N 13.5),
// one record per time step, read into and written from two arrays of the
// caller's of kHydrographEntries each.

constexpr int kHydrographEntries = 5040;

// Fills the arrays from the file, zeros past its records (at most
// kHydrographEntries are read). A missing file is made with zero records
// first. 0 when done; 1 with a message when the folder is missing, the file
// cannot be made, or it is there but cannot be read (then left as it is), or
// it has no TIME or INFLOW field or a negative time (the arrays then zeros).
int dbfOpenInflowHydrograph(const char* path, int times[kHydrographEntries],
                            double inflows[kHydrographEntries]);
// Writes the arrays up to one entry past the last that flows (time above 0,
// inflow at least 0.00001), at most 5039 records and all of them when none
// flows. The file is replaced only by a whole table. 0 when done; 1 with a
// message when the folder is missing or the table cannot be written.
int dbfSaveInflowHydrograph(const char* path, const int times[kHydrographEntries],
                            const double inflows[kHydrographEntries]);
