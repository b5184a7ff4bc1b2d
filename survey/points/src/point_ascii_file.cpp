/*
 * Writes a text file line by line through an AtomicFile. A successful Choose or Open comes first,
 * then Line for each row, then Commit to finish. Failures show the path and the system's error
 * text.
 */
#include "survey/points/point_ascii_file.h"

#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_state.h"

PointAsciiFile::PointAsciiFile() = default;
PointAsciiFile::~PointAsciiFile() = default;

bool PointAsciiFile::Choose(const char* title) {
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, title, "Data", "dat", 0) == 0)
        return false;
    // The file the dialog found, whatever the case the name was typed in.
    return Open(winLocalPath(path));
}

bool PointAsciiFile::Open(const std::string& path) {
    m_path = path;
    m_file = std::make_unique<AtomicFile>(m_path);
    if ((m_stream = m_file->Open()) != nullptr)
        return true;
    // Reported before the file object is released, because the release could change errno.
    Tell("Error opening :- ");
    m_file.reset();
    return false;
}

// Needs a successful Open before it, as the stream is used directly.
bool PointAsciiFile::Line(const char* text) {
    if (std::fputs(text, m_stream) >= 0 && std::fputc('\n', m_stream) != EOF)
        return true;
    Tell("Error writing to file ");
    return false;
}

// Ends the use of the stream whatever the outcome. With no file open it returns false without a
// message.
bool PointAsciiFile::Commit() {
    m_stream = nullptr;
    const bool committed = m_file != nullptr && m_file->Commit();
    if (m_file != nullptr && !committed)
        Tell("Error writing to file ");
    m_file.reset();
    return committed;
}

// Reads errno, so it has to follow the failed call before another library call can overwrite it.
void PointAsciiFile::Tell(const char* what) const {
    HWND owner = surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
    ErrorMessage((what + m_path + "\n" + std::strerror(errno)).c_str(), owner);
}
