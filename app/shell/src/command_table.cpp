/*
 * Joins the rows of the module groups into one table that lives as long as the program and is
 * handed out as a read-only view.
 */
#include "shell/command_table.h"

#include <vector>

#include "command_table_groups.h"

std::span<const tCommandRow> CommandTable() {
    // Built by the first call and never changed after it, so the spans returned stay valid and
    // later calls cost nothing. Initialising a static local is also thread-safe in C++.
    static const std::vector<tCommandRow> table = [] {
        std::vector<tCommandRow> rows;
        // The order of the groups is the order of registration. If two groups held the same word,
        // the engine would keep the row of the later group, so a map row would win over a shell
        // row. Each group function is called twice for its two iterators, which works only because
        // both calls give a view of the same static array.
        for (auto group :
             {ShellCommandRows, ToolCommandRows, GeneralCommandRows, SurveyCommandRows, RoadCommandRows,
              SewerCommandRows, StormCommandRows, WaterCommandRows, MapCommandRows})
            rows.insert(rows.end(), group().begin(), group().end());
        return rows;
    }();
    return table;
}
