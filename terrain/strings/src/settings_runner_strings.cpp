// The runners of the string commands' settings ([TerrainStrings] unless
// said; each list read into 255 characters).

#include "conv_str_dtm_dlg.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/strings/string_selection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "string_dialog_runners.h"
#include "string_child_dlg.h"
#include "string_copy_dlg.h"
#include "string_define_dlg.h"
#include "string_edit_vertex_dlg.h"
#include "string_gradient_dlg.h"
#include "string_range_choice_dlg.h"
#include "string_range_edit_dlg.h"
#include "string_var_slope_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kSection = "TerrainStrings";

// One comma-separated setting, read once and then taken apart by field. Fields count from 1: in
// "2,5.5,1" Int(1, 0) is 2 and Double(2, 0) is 5.5. The fallback stands in for a field that cannot
// be read.
struct StoredList {
    explicit StoredList(const char* key) { coreGetJobDefault(kSection, key, "", text, sizeof text); }
    int Int(int field, int fallback) const { return coreGetFieldInt(text, fallback, field, ','); }
    double Double(int field, double fallback) const { return coreGetFieldDouble(text, fallback, field, ','); }
    char text[255];
};

// The dialogs work on this one shared object, so what a command loads or its dialog changes is
// still there for the next command. A runner must therefore load each value it wants taken from
// the job defaults.
StringSettings& Settings() {
    return terrainFamilies().strings;
}

// The selected string, empty when none is.
void LoadCurrentName(StringSettings& s) {
    dbfGetSelectedString(s.name);
}

// These values come from the "Banks" section rather than the strings' own, so they are shared with
// the bank code.
void LoadBankSlopes(StringSettings& s) {
    terrainLoadBankSlopes(s.cutSlope, s.fillSlope);
    s.bankSearch = coreGetJobDefaultDouble("Banks", "SearchDist", 50.0);
}

}  // namespace

int terrainDefineStringDialog(int mode) {
    StringSettings& s = Settings();
    // The fields are known by position alone. Moving one here without moving it where the list is
    // stored would load, say, a surface number as a search distance.
    const StoredList list("ConvPline");
    s.heightMode = list.Int(1, 0);
    s.fixedHeight = list.Double(2, 0);
    s.surface = static_cast<std::uint16_t>(list.Int(3, 1));
    s.heightSearch = list.Double(4, 100);
    s.constant = list.Double(5, 0);
    s.chainage = list.Double(6, 2);
    CDefineStringDlg dialog(&mode, terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainCreateChildStringDialog() {
    StringSettings& s = Settings();
    LoadBankSlopes(s);
    LoadCurrentName(s);
    // The range edit reads the operation and surface from fields 4 and 5 of this same list, and
    // the bank hook reads the surface from field 5, so these positions cannot be changed for one
    // command alone.
    const StoredList list("FixedBanks");
    s.firstChildValue = list.Double(1, 0);
    s.chainage = list.Double(2, 5);
    s.secondChildValue = list.Double(3, 0);
    s.childOperation = list.Int(4, 0);
    s.surface = static_cast<std::uint16_t>(list.Int(5, 1));
    CCreateChildStringDlg dialog(terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainConvStrDtmDialog(const char* name) {
    StringSettings& s = Settings();
    LoadCurrentName(s);
    const StoredList list("ConvToDTM");
    s.destinationSurface = static_cast<std::uint16_t>(list.Int(1, 1));
    s.lineType = list.Int(2, 0);
    s.excludeTopLevel = list.Int(3, 0);
    // The copy command loads this same member from its own list, with 0 as the fallback where this
    // one has 1. Each command must load it anew or it would inherit the other's choice.
    s.recurseChildren = list.Int(4, 1);
    CConvStrDtmDlg dialog(name, terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

// Only the two slopes are refreshed. The name and the bank search distance keep whatever an
// earlier command left in the shared settings.
int terrainStringVarSlopeDialog() {
    StringSettings& s = Settings();
    terrainLoadBankSlopes(s.cutSlope, s.fillSlope);
    CStringVarSlopeDlg dialog(s, terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainStringCopyDialog() {
    StringSettings& s = Settings();
    const StoredList list("CopyString");
    s.copyConstants[0] = list.Double(1, 0);
    s.copyConstants[1] = list.Double(2, 0);
    s.recurseChildren = list.Int(3, 0);
    CStringCopyDlg dialog(terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainStringRangeEditDialog(const char* name, bool toeline) {
    StringSettings& s = Settings();
    LoadBankSlopes(s);
    LoadCurrentName(s);
    const StoredList list("FixedBanks");
    // The range edit offers three operations: the fourth stored opens on the
    // third, a type it does not offer (a bank's) on the first.
    // A toeline grades to the work surface, which its OK writes back.
    s.childOperation = 0;
    s.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2));
    if (!toeline) {
        const int stored = list.Int(4, 0);
        // A stored 0, 1 or 2 is kept and 3 becomes 2. A negative value or one from kTypes up
        // becomes 0, so the dialog never opens on an operation it does not have.
        s.childOperation = stored == 3 ? 2 : stored >= 0 && stored < CStringRangeEditDlg::kTypes ? stored : 0;
        s.surface = static_cast<std::uint16_t>(list.Int(5, 1));
    }
    CStringRangeEditDlg dialog(name, toeline, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

// The option is written only on OK, so after a cancel the caller still has the value it passed in.
int terrainStringRangeChoiceDialog(int start, int end, int count, const char* name, const char* path, int& option) {
    CStringRangeChoiceDlg dialog(start, end, count, name, path, terrainState().frame);
    if (dialog.DoModal() != IDOK)
        return 0;
    option = dialog.Option();
    return 1;
}

int terrainStringEditVertexDialog(const char* name, CVertexEle* vertex, int& absolute) {
    // The flag goes in by address, so a change the dialog makes to it reaches the caller directly,
    // whatever is returned.
    CStringEditVertexDlg dialog(name, &absolute, vertex, terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

// A cancel sets the grade to 0, which is also a valid level gradient, so callers must tell the two
// apart by the return value.
int terrainStringGradientDialog(double length, double startZ, double endZ, double& grade) {
    const double values[3] = {length, startZ, endZ};
    CStringGradientDlg dialog(values, terrainState().frame);
    const bool ok = dialog.DoModal() == IDOK;
    grade = ok ? dialog.GetGradient() : 0;
    return ok ? 1 : 0;
}

// Overwrites both arguments whatever they held. The fallbacks are 1.5 for cut and 2.0 for fill;
// the slopes are ratios, so the larger number is the flatter bank.
void terrainLoadBankSlopes(double& cutSlope, double& fillSlope) {
    cutSlope = coreGetJobDefaultDouble("Banks", "CutSlope", 1.5);
    fillSlope = coreGetJobDefaultDouble("Banks", "FillSlope", 2.0);
}
