#pragma once
// The type of a join or polar: Standard takes the base station anew each
// time, Radial holds it and lists the observations from it under one head,
// Chained makes the target the next base.

#include <array>

#include "database/points/dialog_help.h"

class CDialog;

enum class CalcType { kStandard, kRadial, kChained };

inline constexpr int kCalcStandard = 1173, kCalcRadial = 1174, kCalcChained = 1175;

inline constexpr std::array<DbfToolTip, 3> kCalcTypeTips{{
    {kCalcStandard, "Base station will be reset for subsequent calculations"},
    {kCalcRadial, "Base station is held constant for subsequent calculations"},
    {kCalcChained, "Target station becomes Base station for subsequent calculations"},
}};

// The type whose button is checked.
CalcType surveyCalcCheckedType(const CDialog& dialog);

// The base station a radial listing is headed by: 0 when the dialog opens.
class RadialBase {
public:
    // Whether ref is a base other than the one kept; it is kept from then on.
    bool Changes(unsigned ref);

private:
    unsigned m_kept = 0;
};
