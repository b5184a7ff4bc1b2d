#pragma once
// A SWMM input file held in memory, keeping its layout: comment lines, column
// alignment and one empty line where a section had a run of them. Users split
// lines with the two-blank separator "  ": the key is the first column and the
// data the rest, beginning with a blank, so that with runs of blanks as one
// delimiter field 2 of the data is the first value after the key. A file read
// and written without edits comes back unchanged, apart from runs of empty
// lines (one is kept), the empty line before each header (exactly one) and a
// line break at the end.

#include <string_view>

#include "core/sectioned_text_list.h"

class SWMM_LINE : public TextLine {
public:
    explicit SWMM_LINE(const char* text, const char* separator = "=");
    void DataSet(const char* text) override;
    void Assign(const std::string& text) override;
    // Splits a text into key and data: "=" as in settings files; any other
    // separator is looked for after the text's leading blanks, which stay in
    // the key.
    void DataGet(const char* text);
    // Replaces the key; the data stays.
    void SetKeyOnly(const char* text);
};

class SWMM_LIST : public SectionedTextList {
public:
    SWMM_LIST();
    // Loads the file (a missing file gives an empty list).
    SWMM_LIST(const char* fileName, const char* separator);

    SWMM_LINE* Get(int index) const { return static_cast<SWMM_LINE*>(LineAt(index)); }
    // The item's line in the first section of that name: the line whose first
    // field (fields end at blanks, tabs, CR and LF, as SWMM reads them) is the
    // name, ignoring case; null without a file name. Set gives the line the
    // new value after its own indentation and name; GetString and the typed
    // reads take the text after the name.
    SWMM_LINE* Get(const char* section, const char* key) {
        return static_cast<SWMM_LINE*>(FindLine(section, key));
    }
    // The item name Get matches a line by: the first field of its key.
    static std::string_view ItemName(const TextLine& line);
    // Whether the line is a section header as the list tells one, and whether
    // it is the named section's (ignoring case and blanks round the name).
    static bool IsHeaderLine(const TextLine& line);
    static bool IsHeaderLineOf(const TextLine& line, const char* section);
    // Deletes the section's lines, keeping its header: 1, or 0 when the section
    // is missing or has no lines.
    int DeleteSection(const char* section);
    // A new section header at the end: 1, or 0 when the section exists.
    int AppendNewSection(const char* section);

protected:
    TextLine* MakeLine(const std::string& text) const override;
    bool KeyMatches(TextLine& line, const char* key) const override;
    // A header as SWMM finds one: the first field begins with "[" (after a
    // byte-order mark, blanks or tabs); the name ends at "]" or with the field.
    bool IsHeader(const TextLine& line) const override;
    bool IsHeaderOf(const TextLine& line, const char* section) const override;
    const char* ValueOf(const TextLine& line, std::string& scratch) const override;
    std::string SetText(const TextLine& line, const char* key, const char* value) const override;
};
