// A field book's file: lines read whole into the sheet, and the book written
// whole or not at all.

#include <cstdio>
#include <cstring>
#include <string>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/win/paths.h"
#include "survey/fieldbooks/field_book.h"

namespace {

constexpr int kPathSize = 260;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void CFieldBook::Load() {
    // The new book is started, and stays open and empty, whatever the file does.
    if (!surveyBeginFieldBookCommand() || !StartBook())
        return;
    std::string& fileName = m_kind.fileName();
    fileName.clear();
    char path[kPathSize + 1] = "";
    if (dbfSelectOpenFile(path, kPathSize, m_kind.loadTitle, "Data", "dat", 0) == 0)
        return;
    fileName = path;
    FILE* file = coreFileOpen(path, "r+t");
    if (file == nullptr)
        return;
    dbfDispStatus("Loading fieldbook data", 4);
    m_window->StartLongOp();
    ReadFile(file);
    coreFileClose(file);
}

void CFieldBook::ReadFile(FILE* file) {
    int filled = 0;
    int lineNumber = 0;
    int notFinite = 0;
    int firstNotFinite = 0;
    bool tooLong = false;
    std::string line;
    while (coreFileLineRead(file, line)) {
        ++lineNumber;
        line = Trimmed(line);
        const char letter = line.empty() ? ' ' : line[0] == ',' ? ' ' : line[0];
        const bool accepted = std::strchr(m_kind.letters, letter) != nullptr && letter != '\0';
        if (!accepted && !m_kind.rowPerLine)
            continue;
        if (filled == m_kind.rowCount()) {
            if (filled >= kFieldBookMostRows) {
                tooLong = true;
                break;
            }
            m_window->MaxRow(++m_kind.rowCount());
        }
        if (!accepted)
            continue;
        const int bad = m_kind.fillRow(*m_window, filled + 1, line.c_str());
        if (bad > 0 && notFinite == 0)
            firstNotFinite = lineNumber;
        notFinite += bad;
        ++filled;
    }
    m_window->Modified(0);
    m_window->EndLongOp();
    dbfDispStatus(nullptr, 5);
    m_loaded = true;
    if (notFinite > 0) {
        const std::string text = "Fieldbook values that are not numbers or angles beyond 360 degrees were read as 0, the first on line " +
                                 std::to_string(firstNotFinite);
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
    }
    if (tooLong) {
        const std::string text = "The fieldbook holds more than " + std::to_string(kFieldBookMostRows) +
                                 " rows; the lines from line " + std::to_string(lineNumber) + " on were not read";
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
    }
}

// True when the book was written.
bool CFieldBook::SaveBook() {
    m_escape = 0;
    if (!m_loaded || m_window == nullptr) {
        ErrorMessage("No fieldbook loaded", surveyFieldBookOwner());
        return false;
    }
    std::string& fileName = m_kind.fileName();
    if (fileName.empty()) {
        char path[kPathSize + 1] = "";
        if (dbfSelectSaveFile(path, m_kind.saveTitle, "Data", "dat", 1) == 0)
            return false;
        fileName = path;
    }
    if (!WriteFile(fileName)) {
        ErrorMessage("Error saving spreadsheet data", surveyFieldBookOwner());
        return false;
    }
    m_window->Modified(0);
    return true;
}

// Every record row up to the sheet's last filled row, blank rows passed over,
// into a new file that replaces the old one only when whole.
bool CFieldBook::WriteFile(const std::string& path) {
    AtomicFile file(winLocalPath(path));
    FILE* out = file.Open();
    if (out == nullptr)
        return false;
    const int last = m_window->LastFilledRow();
    bool written = true;
    for (int r = 1; r <= last && written; ++r) {
        char code = '\0';
        if (m_kind.readCode(r, code) == 0 || code == '\0' || std::strchr(m_kind.letters, code) == nullptr)
            continue;
        const std::string line = m_kind.recordLine(r) + "\n";
        written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    return written && file.Commit();
}
