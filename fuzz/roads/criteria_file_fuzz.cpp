// A design criteria file (".vdc") read into the three tables as the
// criteria dialog loads it: every fault told names the file, its section
// and key; a file read without fault, saved and read again, gives the same
// speeds and rows.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "vertical/design_criteria.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Criteria.vdc", data, size);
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
