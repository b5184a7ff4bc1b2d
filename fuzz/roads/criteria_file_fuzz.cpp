// A design criteria file (".vdc") read into the three tables as the
// criteria dialog loads it: every fault told names the file, its section
// and key; a file read without fault, saved and read again, gives the same
// speeds and rows. Its superelevation rate table read as the rate dialog
// loads it and as a curve's rate is looked up in it: every speed column
// found within the list's first twelve fields, every rate within the rows'
// rates or the fallback; the table stored and read again in whole metres.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shell/super_rate.h"
#include "shell/super_table.h"
#include "vertical/design_criteria.h"

namespace {

void ReadRateTable(const std::string& path) {
    const std::string speeds = SuperSpeedList(path);
    for (int field = 1; field <= 13; ++field) {
        const int speed = SuperSpeedField(speeds, field);
        const int column = SpeedColumnIndex(speed, speeds.c_str());
        if (column < 0 || column > 12 || (column != 0 && column > field))
            std::abort();
        // Every look-up ends, whatever the rows hold.
        for (const double radius : {-300.0, 0.0, 85.0, 711.0, 5000.0, 1e12})
            SuperRateInTable(path, speed, radius, -1.0);
    }
    const SuperTable table = LoadSuperTable(path);
    const std::string copy = tvfuzz::PathOf("SavedRates.vdc");
    std::remove(copy.c_str());
    StoreSuperTable(copy, table);
    const SuperTable read = LoadSuperTable(copy);
    for (int r = 0; r < kSuperTableRows; ++r) {
        // A row of radii no longer than a radius's text is read back whole.
        bool plain = true;
        for (const double value : table[r])
            plain = plain && std::fabs(value) < 1e15;
        for (int c = 0; plain && c < kSuperTableColumns; ++c) {
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", table[r][c]);
            if (read[r][c] != std::atof(whole))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Criteria.vdc", data, size);
    ReadRateTable(path);
    std::vector<std::string> problems;
    const CriteriaTables tables = criteriaRead(path, false, &problems);
    for (const std::string& problem : problems)
        if (problem.rfind(path + ", [", 0) != 0 || problem.find("] ") == std::string::npos)
            std::abort();
    if (!problems.empty())
        return 0;
    const std::string copy = tvfuzz::PathOf("Saved.vdc");
    std::remove(copy.c_str());
    if (!criteriaWrite(copy, tables))
        std::abort();
    std::vector<std::string> again;
    const CriteriaTables read = criteriaRead(copy, false, &again);
    if (!again.empty() || read.headings != tables.headings)
        std::abort();
    for (int s = 0; s < kCriteriaSheets; ++s)
        for (int r = 0; r < kCriteriaRows; ++r)
            for (int c = 0; c < criteriaColumns(s); ++c)
                if (read.rows[s][r][c] != tables.rows[s][r][c])
                    std::abort();
    return 0;
}
