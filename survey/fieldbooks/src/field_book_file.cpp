// A field book's file: lines read whole into the sheet, and the book written
// whole or not at all.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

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

// A cell the sheet reads as a number only in part ("12,5" as 12) or not at
// all; an empty one is a value not observed.
bool NotANumber(const std::string& cell) {
    const std::string text = Trimmed(cell);
    if (text.empty())
        return false;
    // strtod stops at the first character it cannot use, so anything left over marks the cell.
    // Trimming comes first because a trailing blank would otherwise count as left over. A number
    // too large for a double reads as infinity and is marked as well.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end != '\0' || !std::isfinite(value);
}

std::string UnsoundValuesMessage(int firstLine) {
    return "Fieldbook values that are not numbers or angles beyond 360 degrees were read as 0, the first on line " +
           std::to_string(firstLine);
}

// Case is ignored, so "LEVEL.DAT" passes and "level.csv" does not.
bool EndsInDat(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".dat") == 0;
}

}  // namespace

void CFieldBook::Load() {
    // The new book is started, and stays open and empty, whatever the file does.
    if (!surveyBeginFieldBookCommand() || !StartBook())
        return;
    // This is the settings' own string. Clearing it before the choice means that a cancelled load
    // leaves a book without a name, and the next save asks for one instead of writing over the
    // previous book's file.
    std::string& fileName = m_kind.fileName();
    fileName.clear();
    char path[kPathSize + 1] = "";
    const FieldBookImport* import = m_kind.import;
    const bool chosen = import != nullptr ? import->selectFile(path, kPathSize)
                                          : dbfSelectOpenFile(path, kPathSize, m_kind.loadTitle, "Data", "dat", 0) != 0;
    if (!chosen)
        return;
    fileName = path;
    FILE* file = coreFileOpen(path, "r+t");
    if (file == nullptr)
        return;
    if (import != nullptr)
        import->startReading();
    dbfDispStatus("Loading fieldbook data", 4);
    // Ended by EndLoad, which both readers call last on every way out of their loops.
    m_window->StartLongOp();
    if (import != nullptr)
        ReadImport(file);
    else
        ReadFile(file);
    coreFileClose(file);
}

// Each readLine call answers with a negative number at the end, 0 for a line that gives no record,
// and a positive number for a record that fillRecord then puts in the next row. Lines are counted
// whether or not they give a record, so the messages name places in the file and not rows of the
// sheet.
void CFieldBook::ReadImport(FILE* file) {
    int filled = 0;
    int lineNumber = 0;
    int damaged = 0;
    int firstDamaged = 0;
    int notFinite = 0;
    int firstNotFinite = 0;
    int stoppedAt = 0;
    for (;;) {
        ++lineNumber;
        bool cutShort = false;
        int unsound = 0;
        const int read = m_kind.import->readLine(file, cutShort, unsound);
        if (read < 0)
            break;
        // Tested before the skip below, so a cut line is counted even when it gives no record. The
        // increment happens for each cut line, but the line number is noted only for the first.
        if (cutShort && damaged++ == 0)
            firstDamaged = lineNumber;
        if (read == 0)
            continue;
        if (unsound > 0 && notFinite == 0)
            firstNotFinite = lineNumber;
        notFinite += unsound;
        // The record just read has no row to go to, so its own line is the first one reported as
        // not read.
        if (!RoomForRow(filled)) {
            stoppedAt = lineNumber;
            break;
        }
        m_kind.import->fillRecord(*m_window, ++filled);
    }
    std::string about = damaged == 0 ? std::string()
                                     : std::to_string(damaged) +
                                           " lines too short for their records, or without their marks, were "
                                           "skipped; the first on line " +
                                           std::to_string(firstDamaged);
    if (notFinite > 0)
        about += (about.empty() ? "" : "\n") + UnsoundValuesMessage(firstNotFinite);
    EndLoad(about, stoppedAt);
}

void CFieldBook::ReadFile(FILE* file) {
    int filled = 0;
    int lineNumber = 0;
    int notFinite = 0;
    int firstNotFinite = 0;
    int stoppedAt = 0;
    std::string line;
    while (coreFileLineRead(file, line)) {
        ++lineNumber;
        line = Trimmed(line);
        // An empty line, or one that begins with a comma, counts as having a blank for its letter,
        // and is accepted only by a book whose letters include the blank.
        const char letter = line.empty() ? ' ' : line[0] == ',' ? ' ' : line[0];
        // strchr also finds the terminator of the letters, so a zero byte has to be ruled out
        // separately.
        bool accepted = std::strchr(m_kind.letters, letter) != nullptr && letter != '\0';
        if (accepted && m_kind.acceptLine != nullptr && !m_kind.acceptLine(*m_window, filled, line.c_str()))
            accepted = false;
        if (!accepted && !m_kind.rowPerLine)
            continue;
        // With rowPerLine set, even a refused line must find room, so it can add a row to the
        // sheet or end the reading; it still fills nothing.
        if (!RoomForRow(filled)) {
            stoppedAt = lineNumber;
            break;
        }
        if (!accepted)
            continue;
        const int bad = m_kind.fillRow(*m_window, filled + 1, line.c_str());
        if (bad > 0 && notFinite == 0)
            firstNotFinite = lineNumber;
        notFinite += bad;
        ++filled;
    }
    EndLoad(notFinite == 0 ? std::string() : UnsoundValuesMessage(firstNotFinite), stoppedAt);
}

// Adds one row when the sheet is full: with 50 rows and 50 filled, the sheet and the settings both
// go to 51. It answers false only at kFieldBookMostRows. Callers ask before filling each row, so
// filled never passes the count and the test for equality is enough.
bool CFieldBook::RoomForRow(int filled) {
    if (filled != m_kind.rowCount())
        return true;
    if (filled >= kFieldBookMostRows)
        return false;
    m_window->MaxRow(++m_kind.rowCount());
    return true;
}

void CFieldBook::EndLoad(const std::string& aboutLines, int stoppedAt) {
    // The rows match the file at this point, so closing the book straight away does not offer to
    // save it.
    m_window->Modified(0);
    m_window->EndLongOp();
    dbfDispStatus(nullptr, 5);
    m_loaded = true;
    if (!aboutLines.empty())
        ErrorMessage(aboutLines.c_str(), surveyFieldBookOwner());
    if (stoppedAt > 0) {
        const std::string text = "The fieldbook holds more than " + std::to_string(kFieldBookMostRows) +
                                 " rows; the lines from line " + std::to_string(stoppedAt) + " on were not read";
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
    }
}

// The zero test comes first because strchr would find a zero code at the end of the letters.
// Saving and listing both ask here, so they leave out the same rows.
bool CFieldBook::Keeps(char code) const {
    return code != '\0' && (m_kind.keepsEveryCode || std::strchr(m_kind.letters, code) != nullptr);
}

// True when the book was written.
bool CFieldBook::SaveBook() {
    m_escape = 0;
    if (!m_loaded || m_window == nullptr) {
        ErrorMessage("No fieldbook loaded", surveyFieldBookOwner());
        return false;
    }
    // A negative answer gives up the save, a positive one asks for a file name even if the book
    // has one, and 0 goes on as usual.
    const int ask = m_kind.import != nullptr ? m_kind.import->beforeSave() : 0;
    if (ask < 0)
        return false;
    // A newly chosen name goes into the settings before the writing, and stays there if the
    // writing fails.
    std::string& fileName = m_kind.fileName();
    if (fileName.empty() || ask > 0 || (m_kind.savesAsDatOnly && !EndsInDat(fileName))) {
        char path[kPathSize + 1] = "";
        if (dbfSelectSaveFile(path, m_kind.saveTitle, "Data", "dat", 1) == 0)
            return false;
        fileName = path;
    }
    if (m_kind.saveStatus != nullptr)
        dbfDispStatus(m_kind.saveStatus, 4);
    const bool written = WriteFile(fileName);
    if (m_kind.saveStatus != nullptr)
        dbfDispStatus(nullptr, 5);
    if (!written) {
        ErrorMessage("Error saving spreadsheet data", surveyFieldBookOwner());
        return false;
    }
    // Cleared only after a whole write, so a failed save leaves the edits marked and closing the
    // window asks again.
    m_window->Modified(0);
    if (m_kind.import != nullptr)
        m_kind.import->saved();
    SayUnsoundCell();
    return true;
}

// WriteFile leaves row 0 when it found no such cell. Sheet columns count from 1 and the headings
// from 0, hence the subtraction.
void CFieldBook::SayUnsoundCell() const {
    if (m_unsoundRow == 0)
        return;
    const std::string text =
        "Fieldbook cells that are not numbers were saved as the number they begin with, or 0; "
        "the first in row " +
        std::to_string(m_unsoundRow) + ", column " + m_kind.columns[m_unsoundColumn - 1].heading;
    ErrorMessage(text.c_str(), surveyFieldBookOwner());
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
    m_unsoundRow = 0;
    for (int r = 1; r <= last && written; ++r) {
        char code = '\0';
        if (m_kind.readCode(r, code) == 0 || !Keeps(code))
            continue;
        // Only the first such cell is kept, and the row is still written; the user is told after
        // the save.
        for (const FieldBookFormat& format : m_kind.formats)
            for (int c = format.firstColumn; c <= format.lastColumn && m_unsoundRow == 0; ++c)
                if (NotANumber(m_window->TextRC(r, c))) {
                    m_unsoundRow = r;
                    m_unsoundColumn = c;
                }
        const std::string line = m_kind.recordLine(r) + "\n";
        written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    // A short write ends the loop and skips Commit, so the old file stays as it was.
    return written && file.Commit();
}
