#pragma once
// One line of a settings or SWMM file held in a list: the key (the text before
// the separator) and the data (the text after the separator's first
// character, or none when the line holds no separator).

#include <string>

#include "core/ui_list.h"

class TextLine : public UI_ELEMENT {
public:
    const char* GetKey() const { return m_key.c_str(); }
    // Null when the line holds no separator.
    const char* GetData() const { return m_hasData ? m_data.c_str() : nullptr; }
    const char* GetSeparator() const { return m_separator.c_str(); }
    // Replaces key and data by the split of a new text.
    virtual void DataSet(const char* text) = 0;
    // The same for a text that may hold NUL bytes (a line read from a file).
    virtual void Assign(const std::string& text) = 0;
    // The line as it was read: key, the separator's first character, data.
    std::string Text() const;
    bool IsSectionHeader() const { return !m_key.empty() && m_key.front() == '['; }

protected:
    explicit TextLine(const char* separator);
    // Splits at the first separator; with skipLeadingBlanks the separator is
    // looked for after the text's leading blanks.
    void Split(const std::string& text, bool skipLeadingBlanks);

    std::string m_key;
    std::string m_data;
    bool m_hasData = false;
    std::string m_separator;

    friend class SectionedTextList;
};
