#include "swmm_sync_outfalls.h"

#include "core/swmm_list.h"
#include "swmm_sync_lines.h"
#include "swmm_sync_named_lines.h"

namespace swmmsync {

namespace {

// The outfall types that take a stage, a tide curve or a time series.
bool TakesStage(const std::string& type) {
    return type == "FIXED" || type == "TIDAL" || type == "TIMESERIES";
}

}  // namespace

std::string OutfallLine(NamedLines& outfalls, const std::string& name, double invert) {
    std::string type = "FREE";
    std::string stage;
    std::string gate = "NO";
    std::string routeTo;
    if (SWMM_LINE* old = outfalls.Find(name)) {
        const LineFields fields(*old);
        if (!fields.Text(3).empty())
            type = fields.Text(3);
        const std::size_t gateField = TakesStage(type) ? 5 : 4;
        if (TakesStage(type))
            stage = fields.Text(4);
        if (!fields.Text(gateField).empty())
            gate = fields.Text(gateField);
        routeTo = fields.Text(gateField + 1);
    }
    return Printed("  %-16s %-10.3f %-10s %-16s %-4s%s\n", name.c_str(), invert, type.c_str(), stage.c_str(),
                   gate.c_str(), routeTo.empty() ? "" : (" " + routeTo).c_str());
}

}  // namespace swmmsync
