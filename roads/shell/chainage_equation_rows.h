#pragma once
// The road's chainage equations as its design file holds them: rows
// "start,stop,constant" in [LongShort], one per equation in list order. An
// equation adds its constant to the chainages above start up to and
// including stop. The road's chainage conversions take the first five only,
// so a list they could not honour is refused before it is stored.

#include <string>
#include <vector>

class INI_LIST;

struct ChainageEquation {
    double start = 0.0;
    double stop = 0.0;
    double constant = 0.0;
};

// As many equations as the road's conversions take.
inline constexpr int kMostChainageEquations = 5;

// Every row of [LongShort], fields 1 to 3 (0 for a field missing); none
// without the file or the section.
std::vector<ChainageEquation> roadReadChainageEquations(INI_LIST* design);
// The row "%.3lf,%.3lf,%.3lf".
std::string roadChainageEquationRow(const ChainageEquation& equation);
// [LongShort], every copy of it, replaced by the equations' rows at the
// file's end; no section when there are none. The caller saves.
void roadWriteChainageEquations(INI_LIST& design, const std::vector<ChainageEquation>& equations);

// Why equation may not take its place in the list, replacing the one at
// replaced (-1: added to it): its start not below its stop, its range
// overlapping another's, or one equation more than the conversions take.
// Null when it may.
const char* roadChainageEquationRefusal(const std::vector<ChainageEquation>& list,
                                        const ChainageEquation& equation, int replaced);
// The first refusal the whole list earns, equation by equation; null when
// none.
const char* roadChainageEquationsRefusal(const std::vector<ChainageEquation>& list);
