#pragma once
// Private-profile (INI file) access with Windows' rules: sections and keys are
// matched ignoring case, names and values are trimmed of blanks, a value in
// matching single or double quotes loses them on reading, a missing file,
// section or key gives the default, a write creates what is missing, a null key
// erases the section and a null value the key. Lines starting with ";" are
// comments; they and any other lines are kept when the file is rewritten.
// Only the first section of a name is seen.
//
// File names are stored Windows paths (see paths.h). Files are read with either
// line ending; a rewrite keeps the file's own (CRLF when its first line ends so)
// and a new file gets LF. Files are cached in memory per process and read again
// when they change on disk; every write goes to disk at once (unless a
// tProfileWriteBatch of the file lives), through a temporary file renamed over
// the old one, so a concurrent reader always sees a whole file. A damaged,
// binary or unreadable file, or a folder in its place, gives the default. All
// functions are safe to call from any thread.

#include <string>

#include "platform/win/windefs.h"

// Copies the value (or the default, null meaning "" and trailing blanks cut)
// into the buffer, cut to size - 1 characters, and returns the number of
// characters copied. A null section lists the file's section names, a null key
// the section's key names (the default when it has none), each terminated, the
// list ending with an extra terminator (the count excludes that last
// terminator); a list that does not fit is cut, its last name ending in two
// terminators, and size - 2 is returned.
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName);

// The value read as an integer: an optional sign, then decimal digits or "0x"
// and hexadecimal digits, up to the first other character. The default when
// the key is missing or its value empty, 0 when the value is no number.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);

// Writes key=value into the section, creating the file, section and key as
// needed: a new section "[name]" at the end of the file, a new key as the last
// line of its section. A null key erases the section, a null value the key. A
// null section, key and value drops the cached copy (writes are already on
// disk), or within a batch writes what the batch holds. Line breaks in names
// and values are written as blanks, so a value cannot forge other lines.
// Returns FALSE when the file cannot be written, or exists but cannot be read
// (it is then left untouched); within a batch the writing is Flush's.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// Many writes to one file made one: while the batch lives, writes to the file
// (from any thread of the process) change its cached copy, which every read in
// the process sees at once, and the file is written once, by Flush or at the
// batch's end; what other processes write to it meanwhile is not seen, but
// kept: the batch's writes are then made again on the file as it stands. A
// failed Flush keeps the changes for another; a batch that ends unable to
// write drops them, so reads show the file as it is. Batches of a file nest:
// the outermost end writes.
class tProfileWriteBatch {
public:
    explicit tProfileWriteBatch(LPCSTR fileName);
    ~tProfileWriteBatch();
    tProfileWriteBatch(const tProfileWriteBatch&) = delete;
    tProfileWriteBatch& operator=(const tProfileWriteBatch&) = delete;

    // Writes the changes held; FALSE when the file could not be written.
    BOOL Flush();

private:
    std::string m_path;
};

// The section's lines "key=value" (trimmed, quotes kept) and its other
// non-comment lines, each terminated, with a final terminator; cut as the
// lists above.
DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);

// The file's section names, each terminated, with a final terminator; cut as
// the lists above.
DWORD GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName);
