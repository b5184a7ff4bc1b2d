#include "survey/entry/surface_select_runner.h"

#include <cstdint>

#include "survey/entry/surface_select_dlg.h"
#include "survey/entry/survey_runner.h"

int surveySurfaceSelectDialog(ImportCommandSettings& import, std::string* stringName, bool moss) {
    import.destinationSurface = static_cast<std::uint16_t>(surveyReadBaseSurface());
    if (stringName != nullptr)
        stringName->clear();
    return RunSurveyDialogCopyBack<CSurfaceSelectDlg>(
        [&](const CSurfaceSelectDlg& dialog) {
            import.destinationSurface = dialog.Surface();
            if (moss && stringName != nullptr)
                *stringName = dialog.StringName();
        },
        import.destinationSurface, moss);
}
