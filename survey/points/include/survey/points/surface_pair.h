#pragma once
// The two surfaces a surface command works between, as its dialogs take them:
// the project's [Terrain] BaseSurf and WorkSurf are the defaults, and the pair
// a dialog accepts is saved there at once for the next surface command.

#include <cstdint>

class CDialog;
class CSurfaceCombo;

struct SurveySurfacePair {
    std::uint16_t base = 1;
    std::uint16_t work = 2;
};

// [Terrain] BaseSurf (1 without one) and WorkSurf (2 without one).
SurveySurfacePair surveyReadSurfacePair();

// The two combos' surfaces when both are valid surfaces (dbfValidSurface, the
// first combo asked first, which may offer to activate an inactive surface),
// then saved to the project; otherwise false with the focus on the combo
// refused, the project left as it was.
bool surveyTakeSurfacePair(CDialog& dialog, CSurfaceCombo& from, CSurfaceCombo& to, SurveySurfacePair& taken);
