#pragma once
// The trench volumes' report: lines to the road's report window (none
// without one), and the tables of a leg and of the whole run, one row per
// depth category down to the deepest holding volume.

#include <cstdio>
#include <string>

#include "pipes/pipe_trench_bands.h"

class COutputWnd;

class TrenchReport {
public:
    TrenchReport();
    // A new report page.
    void Start();
    void Add(const std::string& line);
    void Blank() { Add(""); }
    template <class... Values>
    void Printf(const char* format, Values... values) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        Add(line);
    }

private:
    COutputWnd* m_report;
};

// The leg's table; its volumes then join the totals and are cleared.
void ReportTrenchLeg(const std::string& from, const std::string& to, const PipeValues& settings,
                     TrenchAccumulators& sums, TrenchReport& report);
// The table of the whole run, from the totals.
void ReportTrenchTotal(const PipeValues& settings, const TrenchAccumulators& sums, TrenchReport& report);
