/*
 * Draws a section at once when the pacer is due, and otherwise copies it over the one kept before,
 * so at most one section waits for Finish.
 */
#include "paced_section_display.h"

#include "cross_extract.h"

void tPacedSectionDisplay::Show(XSECTION& section) {
    if (!m_pacing.Due()) {
        if (!m_kept)
            m_kept = std::make_unique<XSECTION>();
        *m_kept = section;
        m_waiting = true;
        return;
    }
    // The section drawn now is newer than the kept one, which Finish must not draw over it.
    m_waiting = false;
    ShowNow(section);
}

void tPacedSectionDisplay::Finish() {
    if (m_waiting) {
        m_waiting = false;
        ShowNow(*m_kept);
    }
}

void tPacedSectionDisplay::ShowNow(XSECTION& section) {
    terrainShowCrossSection(section);
    m_pacing.Passed();
}
