#include "core/ini_list.h"

#include <strings.h>

#include "core/string_functions.h"

INI_LINE::INI_LINE(const char* text, const char* separator) : TextLine(separator) {
    DataSet(text);
}

void INI_LINE::DataSet(const char* text) {
    Split(text ? text : "", false);
}

INI_LIST::INI_LIST() : SectionedTextList("", "=", false) {}

INI_LIST::INI_LIST(const char* fileName, const char* separator)
    : SectionedTextList(fileName, separator, false) {
    Load();
}

TextLine* INI_LIST::MakeLine(const std::string& text) const {
    return new INI_LINE(text.c_str(), Separator().c_str());
}

bool INI_LIST::KeyMatches(TextLine& line, const char* key) const {
    // The stored key keeps its trimmed form, as lookups always have.
    std::string& stored = KeyOf(line);
    stored.resize(std::char_traits<char>::length(coreTrimStr(stored.data())));
    return ::strcasecmp(stored.c_str(), key) == 0;
}

int INI_LIST::DeleteSection(const char* section) {
    TextLine* header = FindHeader(section);
    if (!header)
        return 0;
    DeleteLinesAfter(header);
    Subtract(header);
    delete header;
    Changed();
    return 1;
}
