#include "swmm_sync_lines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/swmm_list.h"
#include "database/points/database_app.h"
#include "database/points/network_tables.h"

namespace swmmsync {

StormState OpenStorm() {
    StormState state{dbfStormTable(), dbfStormSettings(), dbfSwmmList()};
    if (!state.table || !state.settings || !state.list)
        return {};
    return state;
}

// Formatted once into room on the stack: the rebuild prints several lines a
// record, and measuring each first would print it twice.
std::string Printed(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    char room[512];
    const int size = std::vsnprintf(room, sizeof room, format, arguments);
    va_end(arguments);
    std::string text;
    if (size > 0 && static_cast<std::size_t>(size) < sizeof room) {
        text.assign(room, static_cast<std::size_t>(size));
    } else if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

namespace {

// The field at or after at, at moved past it; empty past the last.
std::string_view NextField(std::string_view text, std::size_t& at) {
    constexpr std::string_view kBreaks = " \t\r\n";
    const std::size_t from = text.find_first_not_of(kBreaks, at);
    if (from == std::string_view::npos) {
        at = text.size();
        return {};
    }
    at = std::min(text.find_first_of(kBreaks, from), text.size());
    return text.substr(from, at - from);
}

}  // namespace

std::string_view FieldOf(std::string_view text, std::size_t n) {
    std::size_t at = 0;
    std::string_view field;
    for (std::size_t i = 0; i < n; ++i)
        if ((field = NextField(text, at)).empty())
            break;
    return field;
}

LineFields::LineFields(const SWMM_LINE& line) {
    const std::string text = line.Text();
    std::size_t at = 0;
    for (std::string_view field = NextField(text, at); !field.empty(); field = NextField(text, at))
        m_fields.emplace_back(field);
}

std::string LineFields::Text(std::size_t n, std::size_t maxChars) const {
    if (n < 1 || n > m_fields.size())
        return "";
    return m_fields[n - 1].substr(0, maxChars);
}

double LineFields::Number(std::size_t n) const {
    return std::atof(Text(n).c_str());
}

std::string Trimmed(const std::string& text) {
    const std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos)
        return "";
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

std::string NameOf(const SWMM_LINE& line) {
    return std::string(FieldOf(line.Text(), 1));
}

std::string DataOf(const SWMM_LINE& line) {
    const std::string name = NameOf(line);
    if (line.GetData() && Trimmed(line.GetKey()) == name)
        return line.GetData();
    const std::string text = line.Text();
    const std::size_t after = text.find(name) + name.size();
    const std::size_t from = text.find_first_not_of(" \t", after);
    return from == std::string::npos ? "" : text.substr(from);
}

SWMM_LINE* FindNodeLine(SWMM_LIST& list, const char* section, const char* name) {
    int first = 0;
    int last = 0;
    if (!name || !list.GetSectionLimits(section, &first, &last))
        return nullptr;
    // Saved node lines are each followed by an empty line, so an empty line
    // cannot end the search.
    UI_ELEMENT* element = list.Get(first);
    for (int i = first + 1; i <= last; ++i) {
        element = element->Next();
        auto* line = static_cast<SWMM_LINE*>(element);
        if (NameOf(*line) == name && !Trimmed(DataOf(*line)).empty())
            return line;
    }
    return nullptr;
}

std::string NodeLineText(const SWMM_LINE& line, const char* name) {
    return Printed("  %-16s  %s", name, Trimmed(DataOf(line)).c_str());
}

void SaveChanged(SWMM_LIST& list) {
    list.SetModified(TRUE);
    list.Save();
}

}  // namespace swmmsync
