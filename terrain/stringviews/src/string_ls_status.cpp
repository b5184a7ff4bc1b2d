// The editor's status readout under the cursor, and the save of every
// accepted edit with the family's recalculation.

#include <cstdio>

#include "database/strings/derived_strings.h"
#include "database/strings/section_points.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "string_cross_wnd.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"

namespace {

// The list's vertex for the chainage and the one before it; false when
// there is no such segment.
bool SegmentAt(UI_LIST* vertices, double chainage, CVertexEle*& from, CVertexEle*& to) {
    if (vertices == nullptr || vertices->Count() < 2) {
        return false;
    }
    int found = 0;
    const int index = dbfBinarySearch(vertices, chainage, found);
    if (index < 0) {
        return false;
    }
    to = static_cast<CVertexEle*>(vertices->Get(index));
    from = to != nullptr ? to->Previous() : nullptr;
    return from != nullptr;
}

double Interpolated(const CVertexEle& from, const CVertexEle& to, double chainage) {
    const double step = to.m_chainage - from.m_chainage;
    return step != 0 ? from.m_z + (to.m_z - from.m_z) * (chainage - from.m_chainage) / step : to.m_z;
}

}  // namespace

void CStringLSFrame::UpdateStatus(int textView, int x, int y) {
    if (!m_ready || m_closing || m_readoutBusy || !m_graph) {
        return;
    }
    m_readoutBusy = true;
    const double c = m_graph->ChainageAt(x);
    if (m_working && c >= m_startChainage && c <= m_startChainage + m_length) {
        char text[64];
        std::snprintf(text, sizeof text, "Chainage: %.2f", c);
        SetPane(0, text);
        if (textView != 0) {
            SetPane(1, "Elevation:");
        } else {
            std::snprintf(text, sizeof text, "Elevation: %.2f", m_graph->ElevationAt(y));
            SetPane(1, text);
        }
        double level = 0, slope = 0;
        CVertexEle* from = nullptr;
        CVertexEle* to = nullptr;
        if (SegmentAt(m_working.get(), c, from, to)) {
            level = Interpolated(*from, *to, c);
            const double step = to->m_chainage - from->m_chainage;
            slope = step != 0 ? (to->m_z - from->m_z) * 100 / step : 0;
        }
        std::snprintf(text, sizeof text, "String: %.2f", level);
        SetPane(2, text);
        std::snprintf(text, sizeof text, "Slope: %.4f %%", slope);
        SetPane(3, text);
        // Beyond the ground found (the string runs off the terrain) there is
        // no ground to read out, only a line carried on.
        const auto* groundFirst =
            m_groundLines[0] ? static_cast<const CVertexEle*>(m_groundLines[0]->First()) : nullptr;
        const auto* groundLast =
            m_groundLines[0] ? static_cast<const CVertexEle*>(m_groundLines[0]->Last()) : nullptr;
        const bool offGround = groundFirst != nullptr && (c < groundFirst->m_chainage - 1e-9 ||
                                                          c > groundLast->m_chainage + 1e-9);
        if (m_groundLines[0] && !offGround) {
            double ground = 0;
            if (SegmentAt(m_groundLines[0].get(), c, from, to)) {
                ground = Interpolated(*from, *to, c);
            }
            std::snprintf(text, sizeof text, "Ground: %.2f", ground);
            SetPane(4, text);
        } else {
            SetPane(4, "Ground:");
        }
        if (!m_crossBusy) {
            UpdateCrossSection(c);
            ShowCrossSection();
        }
    } else {
        SetPane(0, "Chainage:");
        SetPane(1, "Elevation:");
        SetPane(2, "String:");
        SetPane(3, "Slope:");
        SetPane(4, "Ground:");
    }
    m_readoutBusy = false;
}

void CStringLSFrame::ShowCrossSection() {
    _bsRECT limits{};
    dbfSectLimits(limits, m_cross);
    // Left and right offset, top and bottom level (the limits' third and
    // fourth fields), widened by 0.5.
    m_crossView[0] = limits.left - 0.5;
    m_crossView[1] = limits.right + 0.5;
    m_crossView[2] = limits.bottom + 0.5;
    m_crossView[3] = limits.top - 0.5;
    if (m_crossWnd == nullptr || m_crossWnd->m_hWnd == nullptr) {
        return;
    }
    m_crossWnd->SetView(m_crossView);
    m_crossWnd->SetGroundPens(m_groundPens);
    m_crossWnd->SetSection(m_cross);
    m_crossWnd->Refresh();
}

void CStringLSFrame::SetCrossWindow(CStringCrossWnd* window) {
    m_crossWnd = window;
    if (window != nullptr) {
        for (int n = 0; n < kStringLSSets; ++n) {
            window->SetGroundProfile(n, m_groundSections[n].get());
        }
    }
}

void CStringLSFrame::SaveAndRecalculate() {
    if (!m_working || !m_stored) {
        return;
    }
    m_busy = true;
    SetPrompt("Recalculating Strings...");
    // A ring's closing copy and its first vertex are one stored vertex: an
    // edit of the copy since the last save is carried to the first vertex,
    // else the copy follows the first.
    auto* first = static_cast<CVertexEle*>(m_working->First());
    auto* last = static_cast<CVertexEle*>(m_working->Last());
    if (m_sourceOf.size() >= 2 && m_sourceOf.back() == m_sourceOf.front()) {
        if (last->m_z != m_closingSaved) {
            first->m_z = last->m_z;
        } else {
            last->m_z = first->m_z;
        }
        m_closingSaved = last->m_z;
    }
    // Each working vertex goes back to the stored vertex it was copied from.
    std::size_t i = 0;
    for (auto* w = first; w != nullptr && i < m_sourceOf.size(); w = w->Next(true), ++i) {
        m_sourceOf[i]->m_z = w->m_z;
    }
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(m_name, &header, m_file);
    if (position != 0) {
        dbfAddStringData(position, m_stored.get(), 1, m_file);
        dbfGetStringHeader(m_name, &header, m_file);
        header.master = 1;
        header.selected = 0;
        dbfAddStringHeader(&header, m_file, "");
        // The recalculation lets messages through; the graph waits to paint
        // until the family is whole again.
        if (m_graph != nullptr) {
            m_graph->SetRedraw(FALSE);
        }
        dbfRecalcStrings(m_name, 0, m_file, 1, 1);
        if (m_graph != nullptr) {
            m_graph->SetRedraw(TRUE);
        }
        // The family changed: the cross section reads it again.
        m_family.reset();
        for (OverlayCopy& overlay : m_overlays) {
            overlay = OverlayCopy{};
        }
    }
    SetPrompt("");
    m_busy = false;
    Redraw();
}
