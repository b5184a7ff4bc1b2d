#pragma once
// The runners of the placing joins' dialogs: each shows its dialog over the
// main frame and answers 1 when it ended with OK, else 0.

#include <array>
#include <cstddef>

// The extra stations placing joins list at most.
inline constexpr std::size_t kPlacingExtras = 20;

// "Placing Joins": the base and the walking distance into the state.
int surveyPlacingJoinCalcDialog();
// "Additional Joins": the stations' references into extras, their number
// into the state's count of extra stations.
int surveyPlacingJoinExtraDialog(std::array<unsigned, kPlacingExtras>& extras);
