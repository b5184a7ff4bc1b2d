/*
 * Draws the values of the edited string and its overlays as rows of upright figures, in line with
 * the profile above them. UpdateLayout takes the rows word, captions and start chainage and sizes
 * the scroll area; OnDraw then paints from these, with the scale, settings and vertices fetched
 * from the frame. Row bits 0 and 1 are chainage and elevation, and bit 2 + n is overlay slot n.
 * PrintInto reuses OnDraw on a printer's context by lending it another total size.
 */
#include "string_ls_text_view.h"

#include <cstdio>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "string_ls_frame.h"

CLongSectionText::CLongSectionText(CStringLSFrame& frame) : m_frame(frame) {}

// May be called before the window exists: the height is then worked out at 96 pixels per inch, and
// the scrolling and repaint are left out.
int CLongSectionText::UpdateLayout(unsigned displayRows) {
    m_displayRows = displayRows;
    m_captions[0] = "Chainage";
    m_captions[1] = "Elevation";
    int py = 96;
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        py = dc.GetDeviceCaps(LOGPIXELSY) > 0 ? dc.GetDeviceCaps(LOGPIXELSY) : 96;
    }
    // The band is as high as the rows it draws at the display's resolution.
    const int row = 50 * py / 96;
    // Height follows the enabled slots while OnDraw follows the rows word, so the two must agree.
    // At 144 pixels per inch a row is 75 high, and two enabled overlays make 4 * 75 = 300.
    int height = 2 * row;
    const StringLSSettings& settings = m_frame.Settings();
    for (int n = 0; n < kStringLSSets; ++n) {
        if (settings.overlay[n].enabled != 0) {
            m_captions[2 + n] = settings.overlay[n].name;
            height += row;
        }
    }
    UI_LIST* working = m_frame.WorkingVertices();
    auto* first = working != nullptr ? static_cast<CVertexEle*>(working->First()) : nullptr;
    m_startChainage = first != nullptr ? first->m_chainage : 0;
    // The scale is chainage per pixel and divides here, so one near zero is refused. A length of
    // 500 at 0.5 gives 1000 pixels plus the 110 for the captions.
    if (m_frame.HorizontalScale() > 1e-12 && m_hWnd != nullptr) {
        SetScrollSizes(MM_TEXT, CSize(static_cast<int>(m_frame.Length() / m_frame.HorizontalScale()) + 110, height));
    }
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    return height;
}

void CLongSectionText::OnDraw(CDC* dc) {
    const double scale = m_frame.HorizontalScale();
    if (scale <= 0) {
        return;
    }
    // Sizes come from the context's own resolution, so the same code serves screen and printer.
    const int px = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int py = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    const int w = 110 * px / 96;
    const int h = 50 * py / 96;
    const int p = 10 * px / 96;
    // The row lines run to the total scroll width, which is why PrintInto changes it first.
    const int width = GetTotalSize().cx;
    CFont captionFont;
    // 8.5 points.
    captionFont.CreateFont(-(85 * py + 360) / 720, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    // The old font is selected back at the end, before the two local fonts are destroyed.
    CFont* oldFont = dc->SelectObject(&captionFont);
    int y = 0;
    for (int i = 0; i < 7; ++i) {
        // A row that is off takes no height, so the rows below move up; the value loops further
        // down must skip by the same bits to stay level with the captions.
        if ((m_displayRows & (1u << i)) == 0) {
            continue;
        }
        CRect box(p / 2, y, w - 1, y + h - 1);
        dc->DrawText(m_captions[i], &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        dc->MoveTo(0, y);
        dc->LineTo(width - p, y);
        y += h;
    }
    dc->MoveTo(w, 0);
    dc->LineTo(w, y);

    // Values read upwards and end at their anchor.
    CFont valueFont;
    // The angles are in tenths of a degree, so 900 is a quarter turn.
    valueFont.CreateFont(-9 * px / 96, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    dc->SelectObject(&valueFont);
    const UINT oldAlign = dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    const auto value = [&](double chainage, double shown, int row) {
        // Adding 0.5 rounds to the nearest pixel. With w = 110, a start of 100 and a scale of 0.5,
        // chainage 125 lands at 110 + 50 = 160.
        const int x = static_cast<int>(w + (chainage - m_startChainage) / scale + 0.5);
        char text[48];
        std::snprintf(text, sizeof text, "%.3f", shown);
        dc->TextOut(x, row + 2, text);
        dc->MoveTo(x, row);
        dc->LineTo(x, row + h);
    };
    int row = 0;
    UI_LIST* working = m_frame.WorkingVertices();
    for (int i = 0; i < 2; ++i) {
        if ((m_displayRows & (1u << i)) == 0) {
            continue;
        }
        for (auto* v = working != nullptr ? static_cast<CVertexEle*>(working->First()) : nullptr; v != nullptr;
             v = v->Next(true)) {
            value(v->m_chainage, i == 0 ? v->m_chainage : v->m_z, row);
        }
        row += h;
    }
    const StringLSSettings& settings = m_frame.Settings();
    for (int n = 0; n < kStringLSSets; ++n) {
        // Every captioned row keeps its place, so a slot whose string is
        // gone (or unnamed) leaves its row empty rather than the next
        // string's values under its caption.
        if ((m_displayRows & (1u << (2 + n))) == 0) {
            continue;
        }
        const StringOverlaySlot& slot = settings.overlay[n];
        STR_HEADER header{};
        const std::uint32_t position =
            slot.enabled != 0 && !slot.name.empty()
                ? dbfGetStringHeader(slot.name.c_str(), &header, m_frame.StringsFile())
                : 0;
        if (position != 0) {
            // The overlay is read from the strings file at each paint, so a changed string shows
            // at the next one without any copy to refresh.
            UI_LIST vertices(dbfStringCompareFunc);
            dbfGetStringData(position, &vertices, 1, 0, m_frame.StringsFile());
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
                value(v->m_chainage, v->m_z, row);
            }
        }
        row += h;
    }
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

// The frame's horizontal scale must already suit the given size, as only the width is replaced
// here. The scroll position is saved along with the size because resizing the scroll area can move
// it.
void CLongSectionText::PrintInto(CDC* dc, CSize size) {
    const CSize total = GetTotalSize();
    const CPoint scroll = GetScrollPosition();
    SetScrollSizes(MM_TEXT, size);
    OnDraw(dc);
    SetScrollSizes(MM_TEXT, total);
    ScrollToPosition(scroll);
}

void CLongSectionText::OnMouseMove(UINT flags, CPoint point) {
    CScrollView::OnMouseMove(flags, point);
    if (!m_frame.IsReady() || m_frame.IsBusy()) {
        return;
    }
    // The mouse point is relative to the visible part, so the scroll offset is added to get a
    // position along the whole band. The 1 marks the text view, for which the readout leaves the
    // elevation blank.
    const CPoint scroll = GetScrollPosition();
    m_frame.UpdateStatus(1, point.x + scroll.x, point.y + scroll.y);
}
