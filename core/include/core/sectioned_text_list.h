#pragma once
// A text file of sections held in memory as a list of lines, looked up by
// section and key (ignoring case), edited in place and written back whole: on
// request, after every 100 changes, before a reload and when the list goes.
// The old file is first copied to the extension "bak", then the new text is
// written to a temporary file that replaces the file only when complete. A
// failed save keeps the changes pending. INI_LIST and SWMM_LIST are such lists.

#include <string>

#include "core/text_line.h"
#include "core/ui_list.h"
#include "platform/win/windefs.h"

class SectionedTextList : public UI_LIST {
public:
    ~SectionedTextList() override;

    // Saves, forgets the lines and loads the named file (nothing when the name
    // is the current one, ignoring case; an empty name leaves the list empty).
    void SetFile(const char* fileName);
    // Copies the file name into a buffer of MAX_PATH characters.
    void GetFileName(char* buffer) const;
    void SetModified(BOOL flag) { m_modified = flag != 0; }

    // Saves pending changes, then reads the file; a missing or unreadable file
    // (or changes that could not be saved) leaves the lines as they are.
    // FALSE when the file is there but could not be read, or was read whole
    // but is damaged (NUL bytes, a line longer than the format allows): its
    // lines are then kept as read, so a save writes them back unchanged.
    BOOL Load();
    // Whether the last Load found the file unreadable or damaged.
    BOOL Damaged() const { return m_damaged ? TRUE : FALSE; }
    // TRUE when nothing was pending or the file was written; FALSE (with the
    // message "Unable to open <file>.") leaves the changes pending.
    BOOL Save();

    // 1 with the indexes of the section's header and last line, else 0.
    int GetSectionLimits(const char* section, int* first, int* last);
    // Replaces the key's line by key, separator and value, or appends it to the
    // section (made at the end when missing). 0 without a file name.
    int Set(const char* section, const char* key, const char* value);
    // The same in the section the header line starts, for a caller that has
    // found it already: on a long list each lookup by name walks it.
    int SetInSection(TextLine* header, const char* key, const char* value);
    void SetString(const char* section, const char* key, const char* value);
    void SetInt(const char* section, const char* key, int value);
    void SetLong(const char* section, const char* key, long value);
    void SetReal(const char* section, const char* key, double value, int decimals);
    // A new last line of the section (made at the end when missing).
    int Append(const char* section, const char* key, const char* value);
    int AppendNoKey(const char* section, const char* text);
    // A new line at the end of the list.
    void AppendString(const char* text);
    // A new line right after the given one; the list is marked modified but
    // the change is not counted towards a save, as the caller adding many
    // lines at known places saves once at the end.
    TextLine* InsertAfter(TextLine* after, const char* text);
    // 1 when the key's line was found and deleted.
    int DeleteItem(const char* section, const char* key);

    // The data trimmed of blanks, cut to size - 1; its length, 0 when missing
    // or blank.
    int GetString(const char* section, const char* key, char* buffer, int size);
    int GetString(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
    // 2147483647 when missing.
    int GetInt(const char* section, const char* key);
    int GetInt(const char* section, const char* key, int defaultValue);
    long GetLong(const char* section, const char* key);
    long GetLong(const char* section, const char* key, long defaultValue);
    // The largest double when missing.
    double GetReal(const char* section, const char* key);
    double GetReal(const char* section, const char* key, double defaultValue);
    // How many of the keys prefix1, prefix2, ... give text, up to the first
    // that does not.
    int CountEnumeratedItems(const char* section, const char* prefix);

    static constexpr int kMissingInt = 2147483647;

protected:
    // keepBlankLines: runs of empty lines inside sections load as one empty
    // line (else empty lines are dropped).
    SectionedTextList(const char* fileName, const char* separator, bool keepBlankLines, int maxLineLength);

    virtual TextLine* MakeLine(const std::string& text) const = 0;
    // Whether the line's key is the requested key.
    virtual bool KeyMatches(TextLine& line, const char* key) const = 0;
    // Whether the line starts a section, and whether it is the header of the
    // named one.
    virtual bool IsHeader(const TextLine& line) const { return line.IsSectionHeader(); }
    virtual bool IsHeaderOf(const TextLine& line, const char* section) const;
    // The value text of a found line (null when it has none); scratch may
    // hold it.
    virtual const char* ValueOf(const TextLine& line, std::string& scratch) const;
    // The new text of a found line that Set gives the value.
    virtual std::string SetText(const TextLine& line, const char* key, const char* value) const;

    bool HasFile() const { return !m_fileName.empty(); }
    TextLine* LineAt(int index) const { return static_cast<TextLine*>(UI_LIST::Get(index)); }
    TextLine* FindLine(const char* section, const char* key);
    TextLine* FindLineAfter(TextLine* header, const char* key);
    // The first line whose key is "[section]", ignoring case.
    TextLine* FindHeader(const char* section) const;
    // Deletes the lines after from up to the next section header.
    int DeleteLinesAfter(TextLine* from);
    // Counts a change, saving at every 100th.
    void Changed();
    const std::string& Separator() const { return m_separator; }
    static std::string& KeyOf(TextLine& line) { return line.m_key; }

private:
    void InsertInSection(const char* section, TextLine* line);
    void InsertAtSectionEnd(TextLine* header, TextLine* line);

    std::string m_fileName;
    std::string m_separator;
    std::string m_lineEnd = "\n";
    bool m_keepBlankLines;
    bool m_trailingBlankLine = false;  // the file ended in empty lines
    bool m_damaged = false;
    std::size_t m_maxLineLength;
    bool m_modified = false;
    int m_changeCount = 0;
};
