#pragma once
// One field book of a kind: its spreadsheet window, its file and its listing,
// the same for every kind; a kind gives only what is its own (captions,
// columns, record letters, how a row is read, written and listed).

#include <cstdio>
#include <span>
#include <string>

#include "spread/spread_frame.h"

class COutputWnd;

// The most rows a book's sheet takes, from the settings or a file.
constexpr int kFieldBookMostRows = 100000;

struct FieldBookColumn {
    const char* heading;
    short width;  // characters
};

struct FieldBookFormat {
    int firstColumn;
    int lastColumn;
    const char* pattern;  // "0.000": three decimals
};

// What a kind whose books also come from other files than its own does on
// Load and Save.
struct FieldBookImport {
    // The file to load into path (its kind asked first); false on Cancel.
    bool (*selectFile)(char* path, int size);
    // Made ready for the file's first line.
    void (*startReading)();
    // The next line of the file: 1 with a record to put in the sheet, 0 for
    // a line passed over (damaged set when the line was too short for, or
    // without, what its record needs), -1 at the end of the data; unsound
    // counts the record's values read as 0 for being no number or an angle
    // beyond a whole turn.
    int (*readLine)(FILE* file, bool& damaged, int& unsound);
    // The record readLine gave into sheet row r.
    void (*fillRecord)(CSpreadFrame& sheet, int r);
    // Before Save: -1 not to save (the user said so), 1 to save under a new
    // name, 0 to save as every kind does.
    int (*beforeSave)();
    // After the book was written whole.
    void (*saved)();
};

struct FieldBookKind {
    const char* title;
    const char* helpTopic;
    const char* loadTitle;
    const char* saveTitle;
    std::span<const FieldBookColumn> columns;
    std::span<const FieldBookFormat> formats;
    // The record letters; other rows and lines are no part of the book.
    const char* letters;
    // Each line read, accepted or not, takes a row of the sheet.
    bool rowPerLine;
    // Installed on the window; calls the kind's book's CloseHook.
    SpreadHook closeHook;
    // Reads the kind's settings afresh, its file name emptied.
    void (*readSettings)();
    int& (*rowCount)();
    std::string& (*fileName)();
    // Sheet row r (from 1): 0 when the book has no such row, else 1 with the
    // row's record letter ('\0' when it has none).
    int (*readCode)(int r, char& code);
    // Sheet row r filled from an accepted line (null with an import); returns how many of its
    // values were unsound (no number, an angle beyond a turn) and put as 0.
    int (*fillRow)(CSpreadFrame& sheet, int r, const char* line);
    // The file line of row r, a row with one of the letters.
    std::string (*recordLine)(int r);
    // The listing's opening; false when the book cannot be listed (the
    // kind has said why).
    bool (*listHeading)(COutputWnd& output);
    // The lines of row r, a row with one of the letters.
    void (*listRow)(int r, COutputWnd& output);
    // Save and List say nothing without a book.
    bool quietWithoutBook = false;
    // Whether a line with one of the letters is taken, after the filled rows
    // of the sheet; null takes every one.
    bool (*acceptLine)(CSpreadFrame& sheet, int filled, const char* line) = nullptr;
    // Shown while the listing runs; null for "Listing fieldbook (Esc to cancel)".
    const char* listStatus = nullptr;
    // Shown while the book is written; null for none.
    const char* saveStatus = nullptr;
    // Save asks for a name also when the book's file does not end in ".dat".
    bool savesAsDatOnly = false;
    // Null for a kind that loads its own files only.
    const FieldBookImport* import = nullptr;
    // Save and List take rows of any code, not the letters' only.
    bool keepsEveryCode = false;
};

class CFieldBook {
public:
    explicit CFieldBook(const FieldBookKind& kind) : m_kind(kind) {}

    void New();
    void Load();
    void Save();
    void List();
    void CloseHook();

    // How Save, List and the reductions begin: the CAD function ended,
    // nothing without a point database, the escape flag cleared, and "No
    // fieldbook loaded" without a book; true when the command goes on.
    bool BeginBookCommand();

    const FieldBookKind& Kind() const { return m_kind; }
    // The open book's sheet; null when there is no window.
    CSpreadFrame* Window() const { return m_window; }
    bool Loaded() const { return m_loaded; }
    // Set by Esc (dbfCheckEscape); cleared at every command's start.
    int& EscapeFlag() { return m_escape; }

private:
    bool StartBook();
    // Save and List of a quiet kind end here without a book.
    bool QuietWithoutBook() const;
    void SetUpWindow();
    bool SaveBook();
    bool WriteFile(const std::string& path);
    void SayUnsoundCell() const;
    void ReadFile(FILE* file);
    void ReadImport(FILE* file);
    // The sheet grown by a row when the filled rows fill it; false when it
    // already holds as many rows as a book may.
    bool RoomForRow(int filled);
    // A load's end: the sheet unmodified, the book loaded, then what the
    // reader has to say of its lines (nothing when empty) and, when the rows
    // ran out at line stoppedAt (0 when they did not), that the rest was not read.
    void EndLoad(const std::string& aboutLines, int stoppedAt);
    // A row with this code is saved and listed.
    bool Keeps(char code) const;

    const FieldBookKind& m_kind;
    CSpreadFrame* m_window = nullptr;
    bool m_loaded = false;
    int m_escape = 0;
    // The first numeric cell of the last Save that is no number as typed
    // ("12,5", "10 15 30"); row 0 when there was none.
    int m_unsoundRow = 0;
    int m_unsoundColumn = 0;
};

// The opening of every field-book command: the CAD function ended and its
// abort cleared; false when no point database is open.
bool surveyBeginFieldBookCommand();
// The main frame's window, the owner of every field-book message.
HWND surveyFieldBookOwner();
