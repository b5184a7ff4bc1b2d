// The "Select Dim " dialog's choices applied to the selected dimensions.
#include <array>

#include "cad/edit/dimension_edits.h"
#include "cad/render/dimension_defaults.h"
#include "cad/style/dim_default_dlg.h"
#include "cad/style/dimension_arrow_edits.h"

// Returns 0 when the choice dialog is not confirmed, otherwise the result of
// cadApplyDimensionSettings. Each setting goes along with a switch telling whether its box was
// checked.
int cadApplyDimensionDefaults(tDrawingDocument& engine, const tDimensionDefault& settings, CWnd* owner) {
    using A = CDimDefApplyDlg;
    // Zeroed, so the boxes start unchecked; the dialog writes here through flags.
    std::array<int, A::kFlagCount> values{};
    std::array<int*, A::kFlagCount> flags{};
    for (int i = 0; i < A::kFlagCount; ++i)
        flags[i] = &values[i];
    A dialog(flags, owner);
    if (dialog.DoModal() != IDOK)
        return 0;
    return cadApplyDimensionSettings(engine, values[A::kWitnessPen] != 0, settings.GetWitnessPen(),
                                     values[A::kNumberDecimals] != 0, settings.GetDecimals());
}
