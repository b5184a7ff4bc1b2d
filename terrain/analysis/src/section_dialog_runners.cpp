/*
 * Connects the commands to their dialogs through the settings kept in terrainFamilies(). Most of
 * the work is loading: stored defaults are written straight into those shared settings before the
 * dialog opens, so they replace the earlier values even if the user then cancels. The bend point
 * and line-of-sight runners load nothing and show the settings as they stand. The dialogs are
 * modal and live only for the call.
 */
#include "section_dialog_runners.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "grade_line_dlg.h"
#include "long_section_bend_point_dlg.h"
#include "long_section_chainage_dlg.h"
#include "long_section_dlg.h"
#include "los_detail_dlg.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "name_suffix.h"
#include "section_dialog_fields.h"
#include "section_yxz_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// "left,right,left code,right code,create,feature" of [Terrain] Translate.
constexpr int kTranslateKeySize = 41;

int ModalResult(CDialog& dialog) { return dialog.DoModal() == IDOK ? 1 : 0; }

// Narrows the stored int to the 16 bits of the settings field: 3 stays 3, but -1 would come out as
// 65535.
std::uint16_t JobNumber(const char* section, const char* key, int fallback) {
    return static_cast<std::uint16_t>(coreGetJobDefaultInt(section, key, fallback));
}

// Serves both long section commands. It leaves the chainages in the same settings alone, since
// terrainChainageDialog loads those.
int RunLongSectionDialog() {
    LongSectionSettings& s = terrainFamilies().longSectionSettings;
    s.extractionSurface = JobNumber("Terrain", "BaseSurf", 1);
    s.roadLayer = static_cast<std::uint16_t>(terrainReadRoadLayer());
    s.allowableOffset = coreGetJobDefaultDouble("Section", "AllowOff", 5);
    s.searchDistance = coreGetJobDefaultDouble("Section", "Search", 100);
    CLongSectionDlg dialog(terrainState().frame, s);
    return ModalResult(dialog);
}

}  // namespace

int terrainCrossSectionTranslateDialog() {
    CrossSectionTranslation& s = terrainFamilies().crossSectionTranslation;
    s.storageSurface = JobNumber("Terrain", "BaseSurf", 1);
    s.roadLayer = terrainReadRoadLayer();
    s.suffix = terrainReadSuffix();
    char key[kTranslateKeySize] = {};
    coreGetJobDefault("Terrain", "Translate", "", key, kTranslateKeySize);
    // Fields are numbered from 1 and the second argument stands in for a missing one. A stored
    // "-15,15,-99,99,1,0" gives offsets -15 and 15, codes -99 and 99, lines created and no feature
    // lines.
    s.leftOffset = coreGetFieldDouble(key, -20, 1, ',');
    s.rightOffset = coreGetFieldDouble(key, 20, 2, ',');
    s.leftCode = coreGetFieldInt(key, -99, 3, ',');
    s.rightCode = coreGetFieldInt(key, 99, 4, ',');
    s.createLines = coreGetFieldInt(key, 1, 5, ',');
    s.featureLines = coreGetFieldInt(key, 1, 6, ',');
    terrainReadChainageRange(s.startChainage, s.stopChainage);
    CSectionYXZDlg dialog(terrainState().frame, s);
    return ModalResult(dialog);
}

int terrainLongSectionDialog() { return RunLongSectionDialog(); }

int terrainStringLongSectionDialog() { return RunLongSectionDialog(); }

int terrainChainageDialog() {
    LongSectionSettings& s = terrainFamilies().longSectionSettings;
    terrainReadChainageRange(s.startChainage, s.stopChainage);
    CChainageDlg dialog(terrainState().frame, s.startChainage, s.stopChainage);
    return ModalResult(dialog);
}

int terrainBendPointDialog(std::vector<std::int32_t>& bendPoints) {
    // The same settings object as the long section dialog's is passed, so this dialog sees the
    // values left there by the earlier one.
    CBendPointDlg dialog(terrainState().frame, terrainFamilies().longSectionSettings, bendPoints);
    return ModalResult(dialog);
}

int terrainLOSDetailDialog() {
    CLOSDetailDlg dialog(terrainState().frame, terrainFamilies().lineOfSightSettings);
    return ModalResult(dialog);
}

int terrainGradeLineDialog() {
    GradeLineSettings& s = terrainFamilies().gradeLine;
    s.suffix = terrainReadSuffix();
    s.extractionSurface = JobNumber("Terrain", "BaseSurf", 1);
    s.startSurface = JobNumber("Terrain", "WorkSurf", 2);
    // The job holds the grade in percent and the settings hold a ratio: 2.0 becomes 0.02.
    s.grade = coreGetJobDefaultDouble("Isoline", "Grade", 2.0) / 100;
    CGradeLineDlg dialog(terrainState().frame, s);
    return ModalResult(dialog);
}
