#include "shell/chainage_equation_rows.h"

#include <climits>
#include <cstdio>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "shell/design_section.h"

namespace {

constexpr const char* kSection = "LongShort";
// Room for three of the widest doubles at three decimals, so a hand-edited
// huge value is written back whole.
constexpr int kRowLength = 1024;

// Ranges run from above start up to stop, so two that only touch share no
// chainage.
bool Overlap(const ChainageEquation& a, const ChainageEquation& b) {
    return a.start < b.stop && b.start < a.stop;
}

}  // namespace

std::vector<ChainageEquation> roadReadChainageEquations(INI_LIST* design) {
    std::vector<ChainageEquation> equations;
    roadReadDesignSection(design, kSection, INT_MAX, [&](int, const char* row) {
        equations.push_back({coreGetFieldDouble(row, 0, 1, ','), coreGetFieldDouble(row, 0, 2, ','),
                             coreGetFieldDouble(row, 0, 3, ',')});
    });
    return equations;
}

std::string roadChainageEquationRow(const ChainageEquation& equation) {
    char row[kRowLength];
    std::snprintf(row, sizeof row, "%.3lf,%.3lf,%.3lf", equation.start, equation.stop, equation.constant);
    return row;
}

void roadWriteChainageEquations(INI_LIST& design, const std::vector<ChainageEquation>& equations) {
    std::vector<std::string> rows;
    rows.reserve(equations.size());
    for (const ChainageEquation& equation : equations)
        rows.push_back(roadChainageEquationRow(equation));
    roadWriteDesignSection(design, kSection, rows);
}

const char* roadChainageEquationRefusal(const std::vector<ChainageEquation>& list,
                                        const ChainageEquation& equation, int replaced) {
    if (!(equation.start < equation.stop))
        return "The start chainage must lie below the stop chainage";
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (i != replaced && Overlap(list[i], equation))
            return "The chainage range overlaps the range of another chainage equation";
    const std::size_t count = list.size() + (replaced < 0 ? 1 : 0);
    if (count > static_cast<std::size_t>(kMostChainageEquations))
        return "No more than 5 chainage equations can be applied to a road";
    return nullptr;
}

const char* roadChainageEquationsRefusal(const std::vector<ChainageEquation>& list) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Each against those before it, as if the list were entered in order.
        const std::vector<ChainageEquation> before(list.begin(), list.begin() + i);
        if (const char* refusal = roadChainageEquationRefusal(before, list[i], -1))
            return refusal;
    }
    return nullptr;
}
