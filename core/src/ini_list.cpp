#include "core/ini_list.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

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

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Trim(std::string& text) {
    text.resize(std::char_traits<char>::length(coreTrimStr(text.data())));
}

}  // namespace

std::vector<tIniSection> INI_LIST::GetSections(const std::vector<std::string>& names) {
    std::vector<tIniSection> sections(names.size());
    // Each header's wanted sections, taken off once their first section is read.
    std::unordered_multimap<std::string, std::size_t> wanted;
    for (std::size_t i = 0; i < names.size(); ++i)
        wanted.emplace(Lowered("[" + names[i] + "]"), i);
    std::vector<std::size_t> reading;
    // A lookup stops at a key's first line, even one without a value, so a
    // later line of that key is never its value.
    std::unordered_set<std::string> seen;
    for (UI_ELEMENT* e = HasFile() ? First() : nullptr; e && !(wanted.empty() && reading.empty());
         e = e->Next()) {
        auto* line = static_cast<TextLine*>(e);
        if (IsHeader(*line)) {
            reading.clear();
            seen.clear();
            const auto [from, to] = wanted.equal_range(Lowered(line->GetKey()));
            for (auto it = from; it != to; ++it)
                reading.push_back(it->second);
            wanted.erase(from, to);
            continue;
        }
        if (reading.empty())
            continue;
        // Trimmed in place, as a lookup leaves it.
        Trim(KeyOf(*line));
        if (!seen.insert(Lowered(line->GetKey())).second || !line->GetData())
            continue;
        std::string value = line->GetData();
        Trim(value);
        if (value.empty())
            continue;
        for (std::size_t i : reading)
            sections[i].emplace_back(line->GetKey(), value);
    }
    return sections;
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
