// The road's indexed chainages kept but moved to the alignment's start by
// how far the first switched-on one lies from the stored start chainage.
// The switched-off ones move with them: the index is a chain in chainage
// order, which a switched-on chainage moved past a switched-off one would
// break.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/road/section_file.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "output/output_wnd.h"
#include "shell/design_section.h"
#include "shell/road_state.h"

namespace {

void Say(const char* line) {
    if (COutputWnd* output = roadState().output)
        output->Add(line);
}

// Every chainage's record, lowest chainage first.
std::vector<unsigned> IndexedChainages() {
    std::vector<unsigned> records;
    double chainage = kFirstChainage;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0; at = dbfNextChainage(chainage, 1))
        records.push_back(at);
    return records;
}

// The first switched-on chainage; none without one.
std::optional<double> FirstSwitchedOn(const std::vector<unsigned>& records) {
    CHGBASE record{};
    for (const unsigned at : records)
        if (dbfGrabChg(at, &record) && !record.switchedOff)
            return record.chainage;
    return std::nullopt;
}

}  // namespace

void CHorAlignment::ShiftChainagesToStart() {
    const std::vector<std::string> rows = roadDesignSectionRowsFrom(m_designFile, "HorizontalAlignment", 0);
    const double start = rows.empty() ? 0.0 : coreGetFieldDouble(rows[0].c_str(), 0.0, 2, ',');
    const std::vector<unsigned> records = IndexedChainages();
    // Without a switched-on chainage nothing is to start at the start.
    const double shift = start - FirstSwitchedOn(records).value_or(start);
    char line[96];
    Say("");
    Say("  Update chainage values using start chainage from spreadsheet");
    Say("  ============================================================");
    Say("");
    std::snprintf(line, sizeof line, "  Update chainages by %.3f m", shift);
    Say(line);
    Say("");
    if (roadIsZero(shift, start))
        return;
    // Moved up from the last and down from the first, no chainage passes
    // the neighbour it moves towards.
    CHGBASE record{};
    const int count = static_cast<int>(records.size());
    for (int k = 0; k < count; ++k) {
        const unsigned at = records[static_cast<std::size_t>(shift > 0.0 ? count - 1 - k : k)];
        if (!dbfGrabChg(at, &record))
            continue;
        const double old = record.chainage;
        // Whole millimetres, as the index finds chainages by their value.
        record.chainage = dbfRoundChg(old + shift);
        dbfStoreChg(at, &record);
        std::snprintf(line, sizeof line, "   Chg %.3f changed to %.3f", old, record.chainage);
        Say(line);
    }
}
