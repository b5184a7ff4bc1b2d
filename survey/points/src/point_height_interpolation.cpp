#include "survey/points/point_height_interpolation.h"

#include <cstdio>
#include <string>

#include "core/utf8_text.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/surface_filter.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/points/point_ascii_file.h"
#include "survey/points/surface_dialog_runners.h"

namespace {

// The command's "Surface Details" under its caption and labels, then the
// filter sheet without its surfaces page, the dialog having chosen them.
bool SurfacesChosen(const char* title, const char* fromLabel, const char* toLabel) {
    SurveyPointParams& params = surveyPointParams();
    std::snprintf(params.dialogTitle, sizeof params.dialogTitle, "%s", title);
    std::snprintf(params.fromLabel, sizeof params.fromLabel, "%s", fromLabel);
    std::snprintf(params.toLabel, sizeof params.toLabel, "%s", toLabel);
    return surveySurfaceDetailDialog(true) != 0 &&
           dbfFilterDetails(&surveyWork().filter, 2, surveyState().frame) != 0;
}

// Each filtered point of the work surface with the height interpolated under
// it on the base surface, until visit returns false.
template <class Visit>
void ScanInterpolated(SurveyPointParams& params, Visit&& visit) {
    surveyScanPoints(params.escapeFlag, [&](SURVCOORD& rec, unsigned ref) {
        if (!surveyPassesSurfaceFilter(rec, params.workSurface))
            return tScanStep::kKept;
        const double height = dbfCalcHeight(rec.y, rec.x, params.baseSurface, params.searchDistance);
        // The interpolation walked the lines of its own square.
        dbfScanLimits(nullptr);
        return visit(rec, ref, height) ? tScanStep::kKept : tScanStep::kStop;
    });
}

bool AlterLevelsConfirmed(std::uint16_t surface) {
    char text[128];
    std::snprintf(text, sizeof text, "OK to alter levels on %s", dbfSurfaceName(surface));
    CMDIFrameWnd* frame = surveyState().frame;
    return MessageBox(frame != nullptr ? frame->m_hWnd : nullptr, text, "Alter Levels",
                      MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The first nine characters of the surface's name, right-aligned in nine
// characters' room: counted in bytes a letter of two would be cut in half.
std::string ShortSurfaceName(std::uint16_t surface) {
    const std::string name = coreUtf8Prefix(dbfSurfaceName(surface), 9);
    const std::size_t characters = coreUtf8Length(name);
    return std::string(characters < 9 ? 9 - characters : 0, ' ') + name;
}

}  // namespace

void surveyPointHeightInterpolation() {
    if (!surveyBeginPointCommand() ||
        !SurfacesChosen("Height Interpolation Details", "Elevations from", "Elevations to"))
        return;
    SurveyPointParams& params = surveyPointParams();
    if (!AlterLevelsConfirmed(params.workSurface))
        return;
    surveyOpenPointReport("Height Interpolation");
    surveyShowScanStatus("Interpolating heights (Esc to cancel)");
    ScanInterpolated(params, [](SURVCOORD& rec, unsigned ref, double height) {
        rec.z = height;
        dbfStoreCoord(rec, ref, 1);
        double first = 0, second = 0;
        surveyReportOrder(rec, first, second);
        surveyOutputLine("  %-16s  %11.3lf  %13.3lf  %9.3lf", rec.name, first, second, rec.z);
        return true;
    });
    surveyClosePointReport();
}

void surveyPointHeightDifference() {
    if (!surveyBeginPointCommand() ||
        !SurfacesChosen("Height Difference Details", "Interpolate on", "Heights from"))
        return;
    PointAsciiFile file;
    if (!file.Choose("Select ASCII file to store to"))
        return;
    SurveyPointParams& params = surveyPointParams();
    const std::string work = ShortSurfaceName(params.workSurface);
    const std::string base = ShortSurfaceName(params.baseSurface);
    // The listing's axis letters are read as the point command's are.
    surveyInitListCommand();
    char first = 0, second = 0;
    surveyReportAxisLetters(first, second);
    char heading[128];
    std::snprintf(heading, sizeof heading, "  Name                    %c             %c       %s %s     Dz",
                  first, second, work.c_str(), base.c_str());
    surveyOpenPointReport("Height Difference Interpolation", {heading});
    surveyShowScanStatus("Interpolating differences (Esc to cancel)");
    bool written = true;
    ScanInterpolated(params, [&](SURVCOORD& rec, unsigned, double height) {
        double a = 0, b = 0;
        surveyReportOrder(rec, a, b);
        const double difference = rec.z - height;
        char* line = surveyWork().reportLine;
        std::snprintf(line, kSurveyLineSize, "%s,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", rec.name, a, b, rec.z,
                      height, difference);
        written = file.Line(line);
        if (!written)
            return false;
        surveyOutputLine("  %-16s %13.3lf %13.3lf  %9.3lf %9.3lf %9.3lf", rec.name, a, b, rec.z, height,
                         difference);
        return true;
    });
    surveyClosePointReport();
    // A file a write failed in is not put in place of the old one.
    if (written)
        file.Commit();
}
