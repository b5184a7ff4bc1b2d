#include "survey/exchange/point_limits_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/conversions/lo_projection.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kStatus[] = "Scanning file for site limits (Esc to cancel)";
constexpr char kCaption[] = "Scanning file for site limits";

// How one member of the family reads and counts.
struct ScanRules {
    // A record of the line; false for a line passed over.
    bool (*read)(const ASCII_LAYOUT& layout, const std::string& line, SURVCOORD& rec);
    bool marksSurfaces;
    // The bar's step a hundredth of the length rounded up and shown as the
    // position passes each step, else rounded down and shown on its multiples.
    bool stepRoundedUp;
    // Positions projected from degrees (LoBand).
    bool geographic = false;
};

bool ReadPoint(const ASCII_LAYOUT& layout, const std::string& line, SURVCOORD& rec) {
    surveyReadLayoutPoint(layout, line, rec);
    return true;
}

bool ReadBreakPoint(const ASCII_LAYOUT& layout, const std::string& line, SURVCOORD& rec) {
    int marker = 0;
    return !line.empty() && surveyReadLayoutBreakPoint(layout, line, rec, marker) != 0;
}

bool ReadGeoPoint(const ASCII_LAYOUT& layout, const std::string& line, SURVCOORD& rec) {
    return !line.empty() && surveyReadLayoutGeoPoint(layout, line, rec) != 0;
}

// The progress bar over the file's bytes.
class ScanProgress {
public:
    ScanProgress(std::int64_t length, bool roundedUp)
        : m_length(length),
          m_step(std::max<std::int64_t>(roundedUp ? (length + 99) / 100 : length / 100, 1)),
          m_roundedUp(roundedUp),
          m_next(m_step) {}

    void At(std::int64_t position) {
        if (m_roundedUp) {
            if (position < m_next)
                return;
            m_next = (position / m_step + 1) * m_step;
        } else if (position % m_step != 0) {
            return;
        }
        dbfDispGraph(static_cast<int>(position * 1000 / std::max<std::int64_t>(m_length, 1)), 1000, kCaption);
    }

private:
    std::int64_t m_length;
    std::int64_t m_step;
    bool m_roundedUp;
    std::int64_t m_next;
};

// The LO band, checked on every hundredth point: of a projected project;
// of positions projected from degrees, on the projection in use (the
// built-in LO without a projection), where one the projection gave no
// number for lies in no band whichever point it is.
class LoBand {
public:
    explicit LoBand(bool geographic)
        : m_projection(projGetProjectionNumber()),
          m_lo(projGetLO()),
          m_halfWidth(m_projection == 1 ? 6 : 2),
          m_geographic(geographic) {}

    bool Holds(const SURVCOORD& rec, long counted) const {
        if (m_geographic && !(std::isfinite(rec.y) && std::isfinite(rec.x)))
            return false;
        if ((m_projection == -1 && !m_geographic) || counted % 100 != 0)
            return true;
        double latitude = 0, longitude = 0;
        if (m_geographic)
            surveyProjectLOToLatLong(rec.y, rec.x, m_lo, latitude, longitude);
        else
            projLOToLatLong(rec.y, rec.x, m_lo, latitude, longitude);
        const double low = std::abs(m_lo) - m_halfWidth, high = std::abs(m_lo) + m_halfWidth;
        const double magnitude = std::fabs(longitude);
        // A position the projection cannot convert lies in no band.
        return magnitude >= low - Tolerance(low) && magnitude <= high + Tolerance(high);
    }

private:
    static double Tolerance(double value) { return std::fabs(value) * 1e-12 + 1e-12; }

    short m_projection;
    int m_lo;
    double m_halfWidth;
    bool m_geographic;
};

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// The limits' square: minima floored, maxima floored plus one.
ImportSquare LimitsSquare(const ImportSiteLimits& limits) {
    const double minY = std::floor(limits.minY), minX = std::floor(limits.minX);
    const double maxY = std::floor(limits.maxY) + 1, maxX = std::floor(limits.maxX) + 1;
    return {(minY + maxY) / 2, (minX + maxX) / 2, std::max(maxY - minY, maxX - minX)};
}

bool Scan(const ASCII_LAYOUT& layout, const char* path, PointScan& scan, const ScanRules& rules) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    ImportCommandSettings& import = importCommandSettings();
    if (rules.marksSurfaces)
        import.surfaceUsed.fill(0);
    surveyStartSiteLimits(import.siteLimits);
    dbfDispStatus(kStatus, 4);
    dbfDispGraph(0, 1000, kCaption);
    ScanProgress progress(coreFileLength(file), rules.stepRoundedUp);
    const LoBand band(rules.geographic);
    scan = {};
    bool scanned = true;
    std::string line;
    while (surveyReadTextLine(file, line)) {
        progress.At(coreFileGetPointer(file));
        SURVCOORD rec{};
        if (rules.read(layout, line, rec) && !surveyIsZeroRecord(rec)) {
            if (!band.Holds(rec, scan.count)) {
                ErrorMessage(kOutsideLoBand, MainWindow());
                scanned = false;
                break;
            }
            ++scan.count;
            surveyWidenSiteLimits(import.siteLimits, rec.y, rec.x);
            if (rules.marksSurfaces)
                import.surfaceUsed[dbfStripSurfFlags(rec.surface, nullptr)] = 1;
        }
        if (dbfCheckEscape(import.escapeFlag, 1) != 0) {
            scanned = false;
            break;
        }
    }
    coreFileClose(file);
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 5);
    if (scanned && scan.count > 0)
        scan.square = LimitsSquare(import.siteLimits);
    return scanned;
}

}  // namespace

bool surveyIsZeroRecord(const SURVCOORD& rec) {
    return std::fabs(rec.y) <= 1e-12 && std::fabs(rec.x) <= 1e-12 && std::fabs(rec.z) <= 1e-12;
}

bool ScanPointLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan) {
    return Scan(layout, path, scan, {ReadPoint, true, true});
}

bool ScanBreaklineLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan) {
    return Scan(layout, path, scan, {ReadBreakPoint, false, false});
}

bool ScanGeoLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan) {
    return Scan(layout, path, scan, {ReadGeoPoint, false, false, true});
}
