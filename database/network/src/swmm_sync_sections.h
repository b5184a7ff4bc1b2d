#pragma once
// The section headers of the SWMM list found in one walk, for a run that
// edits many sections: on a long list each lookup by name walks it from the
// start, and a rebuild's lookups cost more than its own lines. Nothing else
// may add or remove header lines meanwhile; a line written through it that
// reads as a header (a name beginning with "[") is noted as one.

#include <string>
#include <vector>

class SWMM_LIST;
class SWMM_LINE;

namespace swmmsync {

class ListSections {
public:
    explicit ListSections(SWMM_LIST& list);

    SWMM_LIST& List() const { return m_list; }
    // The first header of that name; null when the section is missing.
    SWMM_LINE* Header(const char* section) const;
    // The same, the section made at the end of the list when missing.
    SWMM_LINE* HeaderMade(const char* section);
    // The section's lines replaced by the texts (made when missing, its header
    // kept): its lines take the new texts in order, so that a section
    // rebuilt again keeps its lines and only the surplus is added or deleted.
    void Replace(const char* section, const std::vector<std::string>& texts);
    // A new line right after the given one.
    SWMM_LINE* InsertAfter(SWMM_LINE* after, const std::string& text);

private:
    void NoteIfHeader(SWMM_LINE* line);

    SWMM_LIST& m_list;
    std::vector<SWMM_LINE*> m_headers;
};

// The line after this one in its section; null at the next header or the end.
SWMM_LINE* NextInSection(const SWMM_LINE* line);

}  // namespace swmmsync
