#include "swmm_sync_named_lines.h"

#include <cctype>

#include "core/swmm_list.h"
#include "swmm_sync_lines.h"
#include "swmm_sync_sections.h"

namespace swmmsync {

NamedLines::NamedLines(ListSections& sections, const char* section, Match match)
    : m_sections(sections), m_section(section), m_match(match) {
    m_last = sections.Header(section);
    if (!m_last)
        return;
    for (SWMM_LINE* line = NextInSection(m_last); line; line = NextInSection(line)) {
        m_last = line;
        Note(line);
    }
}

std::string NamedLines::KeyOf(std::string_view name) const {
    std::string key(name);
    if (m_match == Match::ListItem)
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string NamedLines::KeyOf(const SWMM_LINE& line) const {
    return m_match == Match::ListItem ? KeyOf(SWMM_LIST::ItemName(line)) : NameOf(line);
}

void NamedLines::Note(SWMM_LINE* line) {
    m_lines.Add(KeyOf(*line), line);
}

SWMM_LINE* NamedLines::Find(const std::string& name) {
    SWMM_LINE** found = m_lines.Find(KeyOf(std::string_view(name)));
    return found ? *found : nullptr;
}

void NamedLines::Append(const std::string& text) {
    if (!m_last) {
        // The section is made at the end of the list, its line last.
        m_last = m_sections.HeaderMade(m_section.c_str());
        if (!m_last)
            return;
    }
    m_last = m_sections.InsertAfter(m_last, text);
    Note(m_last);
}

}  // namespace swmmsync
