#include "survey/conversions/geo_lo_listing.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <numbers>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/dms_breakdown.h"
#include "survey/entry/survey_state.h"

namespace {

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

}  // namespace

bool surveyGeoLoCommandStarts() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen() != 0;
}

void surveyGeoLoOrder(double y, double x, double& first, double& second) {
    surveyTraverseListOrder(y, x, first, second);
}

void surveyGeoLoAxisOrder(const SurveyAxisLetters& axis, char& first, char& second) {
    const bool northEast = surveyListNorthEast();
    first = northEast ? axis.vertical : axis.horizontal;
    second = northEast ? axis.horizontal : axis.vertical;
}

std::string surveyGeoLoAngle(double degrees, char separator, bool padded) {
    int whole = 0, minutes = 0, sign = 1;
    double seconds = 0;
    surveyRadiansToDms(degrees * std::numbers::pi / 180, whole, minutes, seconds, sign);
    char text[64];
    const char mark = sign < 0 ? '-' : ' ';
    if (padded)
        std::snprintf(text, sizeof text, "%c%3d%c%02d%c%07.4lf", mark, whole, separator, minutes, separator, seconds);
    else
        std::snprintf(text, sizeof text, "%c%3d%c%2d%c%7.4lf", mark, whole, separator, minutes, separator, seconds);
    return text;
}

bool surveyGeoLoEscaped() {
    int& escape = conversionState().escape;
    if (escape != 0)
        return true;
    // Asking runs the waiting window messages, which costs more than a point
    // of a long file: asked at most a hundred times a second, Escape still
    // stops the walk at once to the eye.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point asked;
    const Clock::time_point now = Clock::now();
    if (now - asked < std::chrono::milliseconds(10))
        return false;
    asked = now;
    return dbfCheckEscape(escape, 1) != 0;
}

GeoLoPointFile::GeoLoPointFile() = default;
GeoLoPointFile::~GeoLoPointFile() = default;

bool GeoLoPointFile::Choose(const char* title) {
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, title, "Data", "DAT", 0) == 0)
        return false;
    // The file the dialog found, whatever the case the name was typed in.
    return Open(winLocalPath(path));
}

bool GeoLoPointFile::Open(const std::string& path) {
    m_path = path;
    m_file = std::make_unique<AtomicFile>(m_path);
    if ((m_stream = m_file->Open()) != nullptr)
        return true;
    ErrorMessage(("Error opening :- " + m_path + "\n" + std::strerror(errno)).c_str(), Owner());
    m_file.reset();
    return false;
}

bool GeoLoPointFile::Line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(m_stream, format, args);
    va_end(args);
    if (written >= 0 && std::fputc('\n', m_stream) != EOF)
        return true;
    ErrorMessage("Error writing to file", Owner());
    return false;
}

void GeoLoPointFile::Commit() {
    m_stream = nullptr;
    if (m_file && !m_file->Commit())
        ErrorMessage(("Error writing to file " + m_path + "\n" + std::strerror(errno)).c_str(), Owner());
    m_file.reset();
}
