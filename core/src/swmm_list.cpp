#include "core/swmm_list.h"

#include <strings.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "core/string_functions.h"

namespace {

constexpr int kMaxLine = 1021;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsFieldBreak(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The line's text up to its first NUL, as SWMM reads it.
std::string_view Readable(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\0'));
}

// Where the first field of a line begins and how long it is.
std::string_view FirstField(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::size_t from = 0;
    while (from < text.size() && IsFieldBreak(text[from]))
        ++from;
    std::size_t to = from;
    while (to < text.size() && !IsFieldBreak(text[to]))
        ++to;
    return text.substr(from, to - from);
}

// The section name of a header line ("[NAME]", "[NAME" or "[NAME]..."), or
// nothing for another line.
std::optional<std::string_view> HeaderName(std::string_view text) {
    std::string_view field = FirstField(text);
    if (!field.starts_with('['))
        return std::nullopt;
    field.remove_prefix(1);
    return field.substr(0, field.find(']'));
}

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

SWMM_LINE::SWMM_LINE(const char* text, const char* separator) : TextLine(separator) {
    DataGet(text);
}

void SWMM_LINE::DataSet(const char* text) {
    DataGet(text);
}

void SWMM_LINE::Assign(const std::string& text) {
    Split(text, m_separator != "=");
}

void SWMM_LINE::DataGet(const char* text) {
    Split(text ? text : "", m_separator != "=");
}

void SWMM_LINE::SetKeyOnly(const char* text) {
    m_key = text ? text : "";
}

SWMM_LIST::SWMM_LIST() : SectionedTextList("", "=", true, kMaxLine) {}

SWMM_LIST::SWMM_LIST(const char* fileName, const char* separator)
    : SectionedTextList(fileName, separator, true, kMaxLine) {
    Load();
}

TextLine* SWMM_LIST::MakeLine(const std::string& text) const {
    auto* line = new SWMM_LINE("", Separator().c_str());
    line->Assign(text);
    return line;
}

std::string_view SWMM_LIST::ItemName(const TextLine& line) {
    // The name is the line's first field however it is followed (one blank, a
    // tab, the separator), so an item is found wherever SWMM finds it.
    return FirstField(line.GetKey());
}

bool SWMM_LIST::KeyMatches(TextLine& line, const char* key) const {
    return SameNoCase(ItemName(line), key);
}

bool SWMM_LIST::IsHeaderLine(const TextLine& line) {
    return HeaderName(Readable(KeyOf(const_cast<TextLine&>(line)))).has_value();
}

bool SWMM_LIST::IsHeaderLineOf(const TextLine& line, const char* section) {
    std::optional<std::string_view> name = HeaderName(Readable(KeyOf(const_cast<TextLine&>(line))));
    std::string_view wanted = section ? section : "";
    while (!wanted.empty() && IsFieldBreak(wanted.front()))
        wanted.remove_prefix(1);
    while (!wanted.empty() && IsFieldBreak(wanted.back()))
        wanted.remove_suffix(1);
    return name && SameNoCase(*name, wanted);
}

bool SWMM_LIST::IsHeader(const TextLine& line) const {
    return IsHeaderLine(line);
}

bool SWMM_LIST::IsHeaderOf(const TextLine& line, const char* section) const {
    return IsHeaderLineOf(line, section);
}

const char* SWMM_LIST::ValueOf(const TextLine& line, std::string& scratch) const {
    // The text after the name: the data of a line split at the separator, and
    // also of one whose name is followed by a single blank or a tab.
    scratch = line.Text();
    std::string_view text = Readable(scratch);
    std::string_view name = FirstField(text);
    const std::size_t after = static_cast<std::size_t>(name.data() + name.size() - text.data());
    if (!line.GetData() && text.find_first_not_of(" \t\r\n", after) == std::string_view::npos)
        return nullptr;
    // Tabs round the value are no part of it, as blanks are not.
    const std::size_t from = scratch.find_first_not_of(" \t", after);
    scratch.erase(0, from == std::string::npos ? scratch.size() : from);
    while (!scratch.empty() && (scratch.back() == '\t' || scratch.back() == ' '))
        scratch.pop_back();
    return scratch.c_str();
}

std::string SWMM_LIST::SetText(const TextLine& line, const char* key, const char* value) const {
    // The line keeps its indentation and the name as it is spelled there.
    const std::string text = line.Text();
    std::string_view name = FirstField(Readable(text));
    if (name.empty())
        return SectionedTextList::SetText(line, key, value);
    const std::size_t end = static_cast<std::size_t>(name.data() + name.size() - text.data());
    return text.substr(0, end) + Separator() + (value ? value : "");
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
