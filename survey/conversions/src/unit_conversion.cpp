/*
 * Runs four unit conversion commands: a typed value or the job's coordinates, by the unit table's
 * factor or by one the user gives. A command function at the end of the code resets the conversion
 * state, sets unitMode and calls one of two runners, which read the mode back from that shared
 * state to decide which dialog asks for the factor. The value runner lists the factor and opens
 * the general conversion dialog. The coordinate runner goes on to ask for constants, a point
 * filter and a file, then scales the numbered points one by one, listing and writing them as it
 * goes.
 */
#include "survey/conversions/unit_conversion.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/general_conversion_dlg.h"
#include "survey/conversions/unit_conversion_dlg.h"
#include "survey/conversions/user_detail_dlg.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_conversions.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

namespace {

constexpr int kGeneralUnits = 0;
constexpr int kUserFactor = 1;

bool UnitNorthEast() {
    return surveyState().cad != nullptr && surveyState().cad->gsIsNorthEast() != 0;
}

// A pair y, x in the drawing's order.
void UnitOrder(double y, double x, double& first, double& second) {
    // In a north-east drawing y 100, x 200 comes out as first 200, second 100; otherwise the pair
    // keeps its order. Headings, constants and points go through the same test, so their columns
    // stay in step.
    first = UnitNorthEast() ? x : y;
    second = UnitNorthEast() ? y : x;
}

void LookUpUnits(UNITCONV& c) {
    // An index outside the table leaves the name and factor as they were.
    surveyUnitFactor(c.fromIndex, c.fromName, c.fromFactor);
    surveyUnitFactor(c.toIndex, c.toName, c.toFactor);
}

// The factor of the state's mode, asked; false when the command ends.
bool AskFactor(UNITCONV& c, bool allTypes, double& factor) {
    // In this mode no table unit is chosen, so the names in c are never looked up and must not be
    // listed.
    if (conversionState().unitMode == kUserFactor) {
        if (surveyUserDetailDialog(c) == 0)
            return false;
        factor = conversionState().userFactor;
        return true;
    }
    // The same unit in both lists ends the command just as Cancel does, before any factor is
    // looked up.
    if (surveyUnitConversionDialog(c, allTypes) == 0 || !surveyUnitsDiffer(c))
        return false;
    LookUpUnits(c);
    // The table holds units per metre, so to over from gives new units per old one: chains to
    // links is 4.970974 / 0.04970974 = 100.
    factor = c.toFactor / c.fromFactor;
    return true;
}

// The short name centred on column centre of line (columns from 0).
void PlaceName(std::string& line, const std::string& name, int centre) {
    // "Int. Metres" has 11 letters, so around column 35 it starts at 35 - 5 = 30. A name too long
    // for its centre starts at column 0.
    const int start = std::max(0, centre - static_cast<int>(name.size()) / 2);
    // The padding has to come first: replace throws when its start lies beyond the end of the
    // string, as it would for the second name.
    if (line.size() < start + name.size())
        line.resize(start + name.size(), ' ');
    line.replace(static_cast<std::size_t>(start), name.size(), name);
}

void ListCoordHeadings(const UNITCONV& c, const CONVDETAIL& d) {
    surveyOutputLine("  Coordinate Conversion");
    surveyOutputLine("  ===================== ");
    if (conversionState().unitMode == kGeneralUnits) {
        std::string names;
        PlaceName(names, c.fromName, 35);
        PlaceName(names, c.toName, 64);
        surveyOutputLine("%s", names.c_str());
    }
    const SurveyAxisLetters& axis = coordConvertCommandSettings().axis;
    const char first = UnitNorthEast() ? axis.vertical : axis.horizontal;
    const char second = UnitNorthEast() ? axis.horizontal : axis.vertical;
    surveyOutputLine("  Names                    %c            %c                %c           %c", first, second, first,
             second);
    surveyOutputLine("                    ==========================    ==========================");
    surveyOutputNewLine();
    double before1 = 0, before2 = 0, after1 = 0, after2 = 0;
    UnitOrder(d.oldYConstant, d.oldXConstant, before1, before2);
    UnitOrder(d.newYConstant, d.newXConstant, after1, after2);
    surveyOutputLine("  Constants         %13.3lf %12.3lf    %13.3lf %12.3lf", before1, before2, after1, after2);
    surveyOutputNewLine();
}

// One numbered point scaled, listed and written; false when the write failed.
bool ScalePoint(const SURVCOORD& rec, double f, const CONVDETAIL& d, FILE* file) {
    // The old constant is added in old units before scaling and the new one taken off in new units
    // after it: y 1000 with old constant 500, factor 2 and new constant 100 gives 1500 * 2 - 100 =
    // 2900. Heights are scaled without a constant.
    const double y = (rec.y + d.oldYConstant) * f - d.newYConstant;
    const double x = (rec.x + d.oldXConstant) * f - d.newXConstant;
    const double z = rec.z * f;
    double old1 = 0, old2 = 0, new1 = 0, new2 = 0;
    UnitOrder(rec.y, rec.x, old1, old2);
    UnitOrder(y, x, new1, new2);
    surveyOutputLine("  %16s  %13.3lf %12.3lf    %13.3lf %12.3lf", rec.name, old1, old2, new1, new2);
    // Starting from zero, a slot that gets no line is written as 0, so the number of fields stays
    // the same from point to point.
    unsigned lines[kOwnLines] = {};
    dbfNumeratedLines(rec, lines);
    // The file takes the new pair in the drawing's order, as listed. The 16-bit cast prints the
    // surface as 0 to 65535 whatever the sign of its type.
    int written = std::fprintf(file, "%s,%.3lf,%.3lf,%.3lf,%d", rec.name, new1, new2, z,
                               static_cast<int>(static_cast<std::uint16_t>(rec.surface)));
    // A failed print leaves written negative, which skips the remaining prints and makes the
    // function return false.
    for (const unsigned line : lines)
        written = written < 0 ? written : std::fprintf(file, ",%d", static_cast<int>(line));
    return written >= 0 && std::fputc('\n', file) != EOF;
}

HWND UnitOwner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

}  // namespace

// Brings back just the two indexes; the caller looks up names and factors itself. A result of 0
// means that nothing was chosen.
int surveyUnitConversionDialog(UNITCONV& conversion, bool allTypes) {
    return RunSurveyDialogCopyBack<CUnitConversionDlg>(
        [&](const CUnitConversionDlg& dialog) {
            conversion.fromIndex = dialog.Conversion().fromIndex;
            conversion.toIndex = dialog.Conversion().toIndex;
        },
        conversion, allTypes);
}

int surveyUserDetailDialog(UNITCONV& conversion) {
    ConversionState& state = conversionState();
    return RunSurveyDialogCopyBack<CUserDetailDlg>(
        [&](const CUserDetailDlg& dialog) {
            // The factor goes to the state, where the runners read it and where the next opening
            // of this dialog finds its starting value, and to the conversion, which the general
            // conversion dialog is given.
            state.userFactor = dialog.Conversion().toFactor;
            conversion.toFactor = dialog.Conversion().toFactor;
        },
        conversion, state.userFactor);
}

int surveyGeneralConversionDialog(UNITCONV& conversion) {
    return RunSurveyDialog<CGeneralConversionDlg>(conversion, conversionState().unitMode == kUserFactor);
}

void surveyRunUnitConversion() {
    UNITCONV c;
    surveyOutputSetup();
    if (conversionState().unitMode == kUserFactor) {
        if (surveyUserDetailDialog(c) == 0)
            return;
        surveyOutputLine("  User Defined Conversions: -");
        surveyOutputNewLine();
        surveyOutputLine("  Conversion factor = %.12lf", conversionState().userFactor);
    } else {
        // A value may be a length, area or volume, so the three types are offered here;
        // coordinates are lengths and pass false.
        if (surveyUnitConversionDialog(c, true) == 0 || !surveyUnitsDiffer(c))
            return;
        LookUpUnits(c);
        surveyOutputLine("  General Unit Conversions: -");
        surveyOutputNewLine();
        surveyOutputLine("  Conversion factor %s to %s = %.12lf", c.fromName.c_str(), c.toName.c_str(),
                 c.toFactor / c.fromFactor);
    }
    surveyOutputNewLine();
    surveyGeneralConversionDialog(c);
    surveyOutputNewLine();
}

void surveyRunCoordConversion(CONVDETAIL& detail) {
    ConversionState& state = conversionState();
    // The loop below hands this flag to dbfCheckEscape, so a value left by an earlier run has to
    // go first.
    state.escape = 0;
    UNITCONV c;
    surveyOutputSetup();
    double f = 0;
    // The order matters: when no factor comes back, the detail dialog is not shown and f, still 0,
    // is not used.
    if (!AskFactor(c, false, f) || surveyCoordDetailDialog(detail) == 0)
        return;
    NAMEFILT& filter = surveyWork().filter;
    if (dbfFilterDetails(&filter, 0, surveyState().frame) == 0)
        return;
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, "Select ASCII file to store to", "Data", "DAT", 0) == 0)
        return;
    // The file the dialog found, whatever the case the name was typed in.
    AtomicFile file(winLocalPath(path));
    FILE* stream = file.Open();
    if (stream == nullptr) {
        ErrorMessage((std::string("Error opening :- ") + path + "\n" + std::strerror(errno)).c_str(), UnitOwner());
        return;
    }
    ListCoordHeadings(c, detail);
    // Numbering has to precede the loop, which asks for the numbers both to choose its points and
    // to write the lines between them.
    if (dbfNumerateCoords(nullptr, &filter) != 0) {
        dbfDispStatus("Converting coords (Esc to cancel)", 4);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            // A point with number 0 was not numbered under the filter and is passed over; the walk
            // itself ends at reference 0.
            if (dbfNumeratedCoordNumber(rec) == 0)
                continue;
            if (!ScalePoint(rec, f, detail, stream) || dbfCheckEscape(state.escape, 1) != 0)
                break;
        }
    }
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    if (!file.Commit())
        ErrorMessage((std::string("Error writing to file ") + path + "\n" + std::strerror(errno)).c_str(),
                     UnitOwner());
}

namespace {

// Ends whatever function the drawing window is running and lowers its abort flag before a new
// command starts. Without a drawing window there is nothing to do.
void BeginUnitCommand() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
}

void ValueCommand(int mode) {
    BeginUnitCommand();
    // The record is needed here just for the reset, which takes one; the value runner does not
    // receive it.
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    conversionState().unitMode = mode;
    surveyRunUnitConversion();
}

void CoordCommand(int mode) {
    BeginUnitCommand();
    // Checked before the reset, so without an open terrain the conversion state stays as it was.
    if (dbfTerrainIsOpen() == 0)
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    // Set after the reset, so that nothing the reset does to the state can overwrite the mode the
    // runner is about to read.
    conversionState().unitMode = mode;
    surveyRunCoordConversion(detail);
}

}  // namespace

void surveyConvertUnit() {
    ValueCommand(kGeneralUnits);
}

void surveyConvertUserUnit() {
    ValueCommand(kUserFactor);
}

void surveyConvertCoord() {
    CoordCommand(kGeneralUnits);
}

void surveyConvertUserCoord() {
    CoordCommand(kUserFactor);
}
