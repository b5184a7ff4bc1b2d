/*
 * Writes each point that passes the filter as one Wild GSI line to a chosen file. The file is
 * picked first, then the filter, and only then are the points walked. The walk hands back whether
 * its writes succeeded and how many records were too wide, and the command commits the file before
 * it warns about width.
 */
#include "survey/exchange/wild_export.h"

#include <cstdio>
#include <string>

#include "core/atomic_file.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/text_file_command.h"
#include "survey/exchange/wild_gsi_line.h"

namespace {

struct WildWalk {
    bool written = true;  // false after a failed write (told)
    long wide = 0;        // the records wider than GSI-8
};

WildWalk WriteWildPoints(FILE* file) {
    const CPacedMessagePolls paced;
    const NAMEFILT& filter = surveyWork().filter;
    int& escape = importCommandSettings().escapeFlag;
    WildWalk walk;
    long sequence = 0;
    std::string line;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfPassesFilter(&rec, &filter) != 0) {
            // The number grows only for points that pass the filter, so the lines run 1, 2, 3
            // without gaps. A record counts once as wide, however many of its words are.
            if (surveyFormatWildLine(line, ++sequence, rec))
                ++walk.wide;
            line += '\n';
            if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
                // Told here, where the write fails, so the caller must not tell it again.
                surveyTellUnwrittenFile();
                walk.written = false;
                break;
            }
        }
        // Escape is polled for filtered-out points too, so a long run of them can still be
        // stopped. It leaves written true, and the caller then commits the lines written so far.
        if (dbfCheckEscape(escape, 1) != 0)
            break;
    }
    return walk;
}

void WarnOfWideRecords(long wide) {
    if (wide == 0)
        return;
    const std::string text = std::to_string(wide) +
                             (wide == 1 ? " point was" : " points were") +
                             " written with words wider than GSI-8 (a running number above 9999, a name of "
                             "more than 8 characters or a coordinate of 100 km or more)\n"
                             "A GSI-8 reader misreads them";
    CMDIFrameWnd* frame = surveyState().frame;
    // Without a frame the box gets a null owner, which Windows takes as no owner window.
    MessageBox(frame != nullptr ? frame->m_hWnd : nullptr, text.c_str(), "Warning", MB_OK | MB_ICONWARNING);
}

}  // namespace

void surveyExportWild() {
    if (!surveyBeginImport())
        return;
    char path[MAX_PATH] = {};
    FILE* file = nullptr;
    const std::unique_ptr<AtomicFile> written =
        surveyOpenChosenFile(path, file, "Select ASCII File to Store to...", "Data", "dat", 0);
    if (written == nullptr)
        return;
    if (dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0) {
        // The file was opened for writing, so it is left empty.
        if (!written->Commit())
            surveyTellUnwrittenFile();
        return;
    }
    dbfDispStatus("Export to Wild format (Esc to cancel)", 1);
    const WildWalk walk = WriteWildPoints(file);
    dbfDispStatus(nullptr, 2);
    // The walk has already told the failure, so this return is silent and skips the commit.
    if (!walk.written)
        return;
    if (!written->Commit()) {
        surveyTellUnwrittenFile();
        return;
    }
    // Comes last because the warning speaks of points as written, which holds only once the commit
    // has succeeded.
    WarnOfWideRecords(walk.wide);
}
