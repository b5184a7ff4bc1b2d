#include "swmm_sync_sections.h"

#include <algorithm>

#include "core/swmm_list.h"

namespace swmmsync {

SWMM_LINE* NextInSection(const SWMM_LINE* line) {
    auto* next = static_cast<SWMM_LINE*>(line->Next());
    return next && !SWMM_LIST::IsHeaderLine(*next) ? next : nullptr;
}

ListSections::ListSections(SWMM_LIST& list) : m_list(list) {
    for (UI_ELEMENT* e = list.First(); e; e = e->Next())
        if (SWMM_LIST::IsHeaderLine(*static_cast<SWMM_LINE*>(e)))
            m_headers.push_back(static_cast<SWMM_LINE*>(e));
}

SWMM_LINE* ListSections::Header(const char* section) const {
    for (SWMM_LINE* header : m_headers)
        if (SWMM_LIST::IsHeaderLineOf(*header, section))
            return header;
    return nullptr;
}

SWMM_LINE* ListSections::HeaderMade(const char* section) {
    if (SWMM_LINE* header = Header(section))
        return header;
    if (!m_list.AppendNewSection(section))
        return nullptr;
    m_headers.push_back(static_cast<SWMM_LINE*>(m_list.Last()));
    return m_headers.back();
}

void ListSections::Replace(const char* section, const std::vector<std::string>& texts) {
    SWMM_LINE* header = HeaderMade(section);
    if (!header)
        return;
    SWMM_LINE* last = header;
    SWMM_LINE* old = NextInSection(header);
    for (const std::string& text : texts) {
        if (old) {
            old->Assign(text);
            last = old;
            old = NextInSection(old);
            NoteIfHeader(last);
        } else {
            last = InsertAfter(last, text);
        }
    }
    while (old) {
        SWMM_LINE* next = NextInSection(old);
        m_list.Subtract(old);
        delete old;
        old = next;
    }
    m_list.SetModified(TRUE);
}

SWMM_LINE* ListSections::InsertAfter(SWMM_LINE* after, const std::string& text) {
    auto* line = static_cast<SWMM_LINE*>(m_list.InsertAfter(after, text.c_str()));
    NoteIfHeader(line);
    return line;
}

// Kept in list order, so that a lookup finds the first header of a name as
// the list's own does.
void ListSections::NoteIfHeader(SWMM_LINE* line) {
    if (!SWMM_LIST::IsHeaderLine(*line))
        return;
    SWMM_LINE* next = static_cast<SWMM_LINE*>(line->Next());
    while (next && !SWMM_LIST::IsHeaderLine(*next))
        next = static_cast<SWMM_LINE*>(next->Next());
    m_headers.insert(next ? std::find(m_headers.begin(), m_headers.end(), next) : m_headers.end(), line);
}

}  // namespace swmmsync
