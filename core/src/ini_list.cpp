#include "core/ini_list.h"

#include <strings.h>

#include "core/string_functions.h"

INI_LINE::INI_LINE(const char* text, const char* separator) : TextLine(separator) {
    DataSet(text);
}

void INI_LINE::DataSet(const char* text) {
    Split(text ? text : "", false);
}

void INI_LINE::Assign(const std::string& text) {
    Split(text, false);
}

namespace {
constexpr int kMaxLine = 5118;
}

INI_LIST::INI_LIST() : SectionedTextList("", "=", false, kMaxLine) {}

INI_LIST::INI_LIST(const char* fileName, const char* separator)
    : SectionedTextList(fileName, separator, false, kMaxLine) {
    Load();
}

TextLine* INI_LIST::MakeLine(const std::string& text) const {
    auto* line = new INI_LINE("", Separator().c_str());
    line->Assign(text);
    return line;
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
