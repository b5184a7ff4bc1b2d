/*
 * Loads a breakline text file into the point database, one stored point per usable text line, and
 * joins successive points into lines. The layout reader turns each text line into a coordinate
 * record and a marker. The marker class compares that marker with the one before and decides
 * whether the point opens a new line or is tied to the last stored point.
 */
#include "survey/exchange/breakline_file.h"

#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kAdding[] = "Adding file to database";

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

}  // namespace

// A line starts when the marker leaves 0, or at any change once some marker has come twice in a
// row. With 0 before, markers 5, 5, 7 start lines at the first 5 and at the 7, while 1, 2, 3 start
// just one line, as no marker repeats.
bool BreaklineMarkers::StartsLine(int marker) {
    const bool starts = (m_previous == 0 && marker != 0) || (m_repeated && marker != m_previous);
    if (marker == m_previous)
        m_repeated = true;
    m_previous = marker;
    return starts;
}

bool AddBreaklineFile(const ASCII_LAYOUT& layout, const char* path, long count) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    const std::uint16_t surface = importCommandSettings().destinationSurface;
    {
        ImportProgress progress(count, ImportProgress::Hundredth(count), kAdding);
        BreaklineMarkers markers;
        unsigned previous = 0;
        std::string line;
        while (surveyReadTextLine(file, line)) {
            if (!line.empty()) {
                progress.Step();
                SURVCOORD rec{};
                int marker = 0;
                surveyReadLayoutBreakPoint(layout, line, rec, marker);
                // A zero record is skipped before its marker is looked at, so it neither ends nor
                // starts a line.
                if (!surveyIsZeroRecord(rec)) {
                    rec.surface = surface;
                    const bool starts = markers.StartsLine(marker);
                    unsigned ref = 0;
                    if (dbfAddCoord(rec, ref) != 1) {
                        ErrorMessage(kImportAddError, MainWindow());
                        break;
                    }
                    // Zero means nothing is stored yet, so the first point has no partner even
                    // when its marker does not start a line.
                    if (!starts && previous != 0)
                        dbfAddLine(previous, ref, 1, 0);
                    previous = ref;
                }
            }
            // Tested for blank lines too, so a cancel is noticed wherever the reading stands.
            if (surveyImportCancelled())
                break;
        }
    }
    coreFileClose(file);
    return true;
}
