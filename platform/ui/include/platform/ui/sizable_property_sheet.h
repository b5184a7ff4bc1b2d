#pragma once
// CSizablePropertySheet: a property sheet given its size before it is made,
// so that it fills a frame of the dialog it lies in. Its row of tabs and its
// pages stretch with it, and every page shown later takes the first page's
// enlarged place. Its tabs do not stack: one row that scrolls.

#include "platform/ui/property_sheet.h"

class CSizablePropertySheet : public CPropertySheet {
public:
    // Asks the sheet to put the active page back in its place; posted when
    // the user chooses a tab, so that it comes once the page is shown.
    static constexpr UINT kResizePageMessage = WM_USER + 111;

    CSizablePropertySheet();
    // captionId: the caption's string resource.
    CSizablePropertySheet(UINT captionId, CWnd* parent, UINT selectPage = 0);
    CSizablePropertySheet(const char* caption, CWnd* parent, UINT selectPage = 0);
    ~CSizablePropertySheet() override;

    // The size in pixels the sheet takes when it is made; 0 by 0 until set,
    // which leaves nothing of it to see.
    void SetSheetSize(int width, int height);
    void SetSize(int width, int height) { SetSheetSize(width, height); }

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnResizePage();
    void PlaceActivePage();

    int m_width = 0;
    int m_height = 0;
    RECT m_pageRect{};  // in the sheet's client coordinates
};
