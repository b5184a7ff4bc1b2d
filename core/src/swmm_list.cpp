#include "core/swmm_list.h"

#include <strings.h>

#include <cstring>
#include <string_view>

#include "core/string_functions.h"

SWMM_LINE::SWMM_LINE(const char* text, const char* separator) : TextLine(separator) {
    DataGet(text);
}

void SWMM_LINE::DataSet(const char* text) {
    DataGet(text);
}

void SWMM_LINE::DataGet(const char* text) {
    Split(text ? text : "", m_separator != "=");
}

void SWMM_LINE::SetKeyOnly(const char* text) {
    m_key = text ? text : "";
}

SWMM_LIST::SWMM_LIST() : SectionedTextList("", "=", true) {}

SWMM_LIST::SWMM_LIST(const char* fileName, const char* separator)
    : SectionedTextList(fileName, separator, true) {
    Load();
}

TextLine* SWMM_LIST::MakeLine(const std::string& text) const {
    return new SWMM_LINE(text.c_str(), Separator().c_str());
}

bool SWMM_LIST::KeyMatches(TextLine& line, const char* key) const {
    // The key's first 255 characters trimmed as coreTrimStr trims, compared
    // without copying: files of a hundred thousand lines are searched often.
    std::string_view text(line.GetKey());
    text = text.substr(0, 255);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.size() != 1)
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
            text.remove_suffix(1);
    return text.size() == std::strlen(key) && ::strncasecmp(text.data(), key, text.size()) == 0;
}

int SWMM_LIST::DeleteSection(const char* section) {
    TextLine* header = FindHeader(section);
    if (!header || DeleteLinesAfter(header) == 0)
        return 0;
    Changed();
    return 1;
}

int SWMM_LIST::AppendNewSection(const char* section) {
    if (FindHeader(section))
        return 0;
    Add(MakeLine(std::string("[") + (section ? section : "") + "]"));
    Changed();
    return 1;
}
