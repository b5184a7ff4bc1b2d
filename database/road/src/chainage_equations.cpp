// The active road's chainage equations, read from its design file when the
// road is opened.

#include <cstdint>
#include <string>

#include "core/geometry_numeric.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"

namespace {

struct Equation {
    double from;
    double to;
    double shift;
};

constexpr int kMaxEquations = 5;

struct EquationTable {
    std::int16_t count = 0;
    Equation entries[kMaxEquations] = {};
};

EquationTable gTable;

// From is exclusive, to inclusive.
const Equation* EquationOf(double chainage) {
    for (int i = 0; i < gTable.count; ++i) {
        const Equation& e = gTable.entries[i];
        if (chainage > e.from + coreTolerance(e.from) && chainage <= e.to + coreTolerance(e.to))
            return &e;
    }
    return nullptr;
}

}  // namespace

void dbfLoadChgEquations() {
    gTable = {};
    INI_LIST* design = dbfGetDesFile();
    int header = 0;
    int last = 0;
    if (design == nullptr || !design->GetSectionLimits("LongShort", &header, &last))
        return;
    for (int i = header + 1; i <= last && gTable.count < kMaxEquations; ++i) {
        std::string text = design->Get(i)->Text();
        coreTrimStr(text.data());
        const char* line = text.c_str();
        gTable.entries[gTable.count++] = {coreGetFieldDouble(line, 0, 1, ','),
                                          coreGetFieldDouble(line, 0, 2, ','),
                                          coreGetFieldDouble(line, 0, 3, ',')};
    }
}

double dbfChgEquation(double chainage) {
    const Equation* e = EquationOf(chainage);
    return e != nullptr ? chainage + e->shift : chainage;
}

double dbfEquationChg(double chainage) {
    const Equation* e = EquationOf(chainage);
    return e != nullptr ? chainage - e->shift : chainage;
}
