#pragma once
// CScrollView: a child window that shows a larger picture through its client
// area. The picture is in pixels (MM_TEXT); the scroll bars move the view over
// it, and OnPrepareDC moves the context's origin so OnDraw draws in picture
// coordinates whatever the scroll position.

#include "platform/ui/wnd.h"


class CScrollView : public CWnd {
public:
    CScrollView();
    ~CScrollView() override;

    // A child with both scroll bars; they show only while the picture is
    // larger than the client area that way.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id) override;

    // The picture's size; a page and a line step of 0 take a tenth of the
    // picture (page) and a tenth of the page (line). Only MM_TEXT is known.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = CSize(0, 0), const SIZE& line = CSize(0, 0));
    CSize GetTotalSize() const { return m_total; }
    // The picture's point at the client area's top left corner.
    CPoint GetScrollPosition() const;
    // Scrolls so that the point lies at the top left corner, held within the
    // range the picture leaves (0 when the picture fits).
    void ScrollToPosition(POINT point);
    // Views stacked in one column scroll across together: a move of either
    // takes the other to the same x (within the other's own range).
    void ShareHorizontalScroll(CScrollView* other);

    // Draws the picture, in picture coordinates once OnPrepareDC has run.
    virtual void OnDraw(CDC* dc) = 0;
    // Moves the origin by the scroll position.
    virtual void OnPrepareDC(CDC* dc);

    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    void UpdateBars();
    int Limit(int bar) const;
    void ScrollBy(int bar, int pos);

    CSize m_total{0, 0};
    CSize m_page{0, 0};
    CSize m_line{0, 0};
    CSize m_pageGiven{0, 0};
    CSize m_lineGiven{0, 0};
    CPoint m_pos{0, 0};
    CScrollView* m_across = nullptr;
    bool m_following = false;
    bool m_updatingBars = false;
};
