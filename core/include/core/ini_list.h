#pragma once
// A settings file (sections of key=value lines) held in memory. Empty lines are
// not kept; a saved file has one empty line before each section header.

#include <string>
#include <vector>

#include "core/ini_section.h"
#include "core/sectioned_text_list.h"

class INI_LINE : public TextLine {
public:
    // Key: the text before the first separator, blanks kept; data: the text
    // after the separator's first character (none without a separator).
    INI_LINE(const char* text, const char* separator);
    void DataSet(const char* text) override;
    void Assign(const std::string& text) override;
};

class INI_LIST : public SectionedTextList {
public:
    INI_LIST();
    // Loads the file (a missing file gives an empty list).
    INI_LIST(const char* fileName, const char* separator = "=");

    INI_LINE* Get(int index) const { return static_cast<INI_LINE*>(LineAt(index)); }
    // The key's line in the first section of that name. The line's key is
    // trimmed of blanks in place on the way; null without a file name.
    INI_LINE* Get(const char* section, const char* key) {
        return static_cast<INI_LINE*>(FindLine(section, key));
    }
    // The first section of each name (ignoring case) in one walk over the
    // list; a missing one is empty.
    std::vector<tIniSection> GetSections(const std::vector<std::string>& names);
    // Deletes the first section of that name with its header: 1, or 0.
    int DeleteSection(const char* section);

protected:
    TextLine* MakeLine(const std::string& text) const override;
    bool KeyMatches(TextLine& line, const char* key) const override;
};
