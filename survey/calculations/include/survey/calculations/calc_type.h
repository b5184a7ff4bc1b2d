#pragma once
// The type of a join or polar: Standard takes the base station anew each
// time, Radial holds it and lists the observations from it under one head,
// Chained makes the target the next base.

#include <array>
#include <initializer_list>
#include <vector>

#include "database/points/dialog_help.h"
#include "platform/ui/dialog_template.h"

class CDialog;

enum class CalcType { kStandard, kRadial, kChained };

inline constexpr int kCalcStandard = 1173, kCalcRadial = 1174, kCalcChained = 1175;

inline constexpr std::array<DbfToolTip, 3> kCalcTypeTips{{
    {kCalcStandard, "Base station will be reset for subsequent calculations"},
    {kCalcRadial, "Base station is held constant for subsequent calculations"},
    {kCalcChained, "Target station becomes Base station for subsequent calculations"},
}};

// Where the type's box stands in a dialog, in dialog units: the box at (x,
// y), width wide, its three buttons along it from x + 7, each buttonWidth
// wide and step apart.
struct CalcTypeBox {
    const char* caption;
    int x, y, width;
    int buttonWidth, step;
};

// A dialog's controls: those before the type's box, the box with its
// buttons, then those after it.
std::vector<DlgControl> surveyCalcTypeControls(std::initializer_list<DlgControl> before,
                                               const CalcTypeBox& box,
                                               std::initializer_list<DlgControl> after);

// Standard checked, as the dialog opens.
void surveyCalcCheckStandard(CDialog& dialog);
// The type whose button is checked.
CalcType surveyCalcCheckedType(const CDialog& dialog);

// The base station a radial listing is headed by: 0 when the dialog opens.
class RadialBase {
public:
    // Whether ref is a base other than the one kept; it is kept from then on.
    bool Changes(unsigned ref);
    // When ref Changes the base: an empty line, then "<what> from ....<name>".
    void ListHead(unsigned ref, const char* what, const char* name);

private:
    unsigned m_kept = 0;
};
