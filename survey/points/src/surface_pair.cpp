/*
 * Keeps the base and work surfaces in the job defaults, falling back to 1 and 2 when none are
 * stored, and takes a new pair from two combo boxes.
 */
#include "survey/points/surface_pair.h"

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/dialog.h"

SurveySurfacePair surveyReadSurfacePair() {
    return {static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1)),
            static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2))};
}

bool surveyTakeSurfacePair(CDialog& dialog, CSurfaceCombo& from, CSurfaceCombo& to,
                           SurveySurfacePair& taken) {
    const std::uint16_t base = from.GetSurface();
    if (!dbfValidSurface(base)) {
        dialog.GotoDlgCtrl(&from);
        return false;
    }
    const std::uint16_t work = to.GetSurface();
    if (!dbfValidSurface(work)) {
        dialog.GotoDlgCtrl(&to);
        return false;
    }
    // Reached only when both surfaces are valid, so a refusal changes neither the caller's pair
    // nor the stored defaults.
    taken = {base, work};
    coreSetJobDefaultInt("Terrain", "BaseSurf", base);
    coreSetJobDefaultInt("Terrain", "WorkSurf", work);
    return true;
}
