/*
 * Splits a line at its first separator into key and data, and joins the two again on request.
 */
#include "core/text_line.h"

#include <algorithm>

TextLine::TextLine(const char* separator) : m_separator(separator ? separator : "=") {
    if (m_separator.size() > 7)
        m_separator.resize(7);
}

void TextLine::Split(const std::string& text, bool skipLeadingBlanks) {
    // Leading blanks are passed over only in the search, so a blank separator is not found in the
    // indentation; the key still keeps them.
    const std::size_t from = skipLeadingBlanks ? std::min(text.find_first_not_of(' '), text.size()) : 0;
    const std::size_t at = m_separator.empty() ? std::string::npos : text.find(m_separator, from);
    if (at == std::string::npos) {
        m_key = text;
        m_data.clear();
        m_hasData = false;
        return;
    }
    m_key = text.substr(0, at);
    // Just one character is dropped, and Text puts the separator's first one back: with the
    // separator "ab", "xaby" becomes "x" and "by" and joins to "xaby" again.
    m_data = text.substr(at + 1);
    m_hasData = true;
}

std::string TextLine::Text() const {
    if (!m_hasData)
        return m_key;
    std::string text;
    text.reserve(m_key.size() + 1 + m_data.size());
    text += m_key;
    text += m_separator.front();
    text += m_data;
    return text;
}
