/*
 * Gives the point transformations their output file, status line, cancel test and walk over
 * numbered points. TransformPointFile is used in order: Choose opens an AtomicFile and sets the
 * stream, the caller writes, and Commit completes the file and lets it go.
 */
#include "survey/adjustments/transform_output.h"

#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"

TransformPointFile::TransformPointFile() = default;
TransformPointFile::~TransformPointFile() = default;

// False means either that no file was picked, which passes silently, or that opening failed, which
// is reported first.
bool TransformPointFile::Choose() {
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, "Select ASCII file to store to", "Data", "dat", 0) == 0)
        return false;
    m_path = path;
    // The file the dialog found, whatever the case the name was typed in.
    m_file = std::make_unique<AtomicFile>(winLocalPath(m_path));
    if ((m_stream = m_file->Open()) != nullptr)
        return true;
    // Tell reads errno, so it has to come before the reset, which could overwrite it.
    Tell("Error opening :- ");
    m_file.reset();
    return false;
}

void TransformPointFile::Commit() {
    // Cleared first, so that the stream is not used once the file is committed. Without a chosen
    // file, Commit does nothing more.
    m_stream = nullptr;
    if (m_file && !m_file->Commit())
        Tell("Error writing to file ");
    m_file.reset();
}

void TransformPointFile::Tell(const char* what) const {
    CMDIFrameWnd* frame = surveyState().frame;
    ErrorMessage((what + m_path + "\n" + std::strerror(errno)).c_str(), frame != nullptr ? frame->m_hWnd : nullptr);
}

void surveyShowTransforming() {
    dbfDispStatus("Transforming points (Esc to cancel)", 4);
}

void surveyEndTransforming() {
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}

bool surveyTransformEscaped() {
    int& escape = transformCommandSettings().escapeFlag;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// Numbering must succeed before the walk, since points are picked by the number it gives them;
// number 0 means left out. The cancel test follows each visit, so a point once begun is finished.
void surveyTransformNumberedPoints(NAMEFILT& filter, const TransformPointVisit& visit) {
    if (dbfNumerateCoords(nullptr, &filter) == 0)
        return;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const unsigned number = dbfNumeratedCoordNumber(rec);
        if (number == 0)
            continue;
        unsigned lines[kOwnLines] = {};
        dbfNumeratedLines(rec, lines);
        visit(rec, number, lines);
        if (surveyTransformEscaped())
            break;
    }
}
