#pragma once
// The lines of one section of the SWMM list by name, found in one pass over
// the section and kept true by the lines added through it, so that a run over
// every record looks each name up at a flat cost instead of walking the list.
// Nothing else may add, remove or rename the section's lines meanwhile.

#include <string>
#include <string_view>

#include "swmm_sync_ordered_names.h"

class SWMM_LINE;

namespace swmmsync {

class ListSections;

class NamedLines {
public:
    // By the name as the list's own lookup matches it (ignoring case), or as
    // the line's first field exactly.
    enum class Match { ListItem, ExactField };

    NamedLines(ListSections& sections, const char* section, Match match);

    // The section's first line of that name; null when none.
    SWMM_LINE* Find(const std::string& name);
    // A new last line of the section (made at the end of the list when
    // missing).
    void Append(const std::string& text);

private:
    std::string KeyOf(const SWMM_LINE& line) const;
    std::string KeyOf(std::string_view name) const;
    void Note(SWMM_LINE* line);

    ListSections& m_sections;
    std::string m_section;
    Match m_match;
    OrderedNames<SWMM_LINE*> m_lines;
    SWMM_LINE* m_last = nullptr;  // the header when the section is empty, null when missing
};

}  // namespace swmmsync
