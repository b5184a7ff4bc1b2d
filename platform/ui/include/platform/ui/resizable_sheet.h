#pragma once
// CResizableSheet and CResizablePage: a property sheet the user can size by
// its frame. The tabs, the page shown and the buttons follow the frame; every
// page takes the sheet's page area, and its anchored controls move and grow
// with it. The sheet cannot be made smaller than it opened unless it is told
// its least size (SetMinTrackSize).

#include <vector>

#include "platform/ui/property_sheet.h"

// A point of a page given in percent of its width and height. A control's
// corner anchored to it keeps its distance to that point as the page changes
// size: {0, 0} keeps it where it is, {100, 100} keeps its distance to the
// bottom right corner.
struct AnchorPoint {
    int x = 0;
    int y = 0;
};
inline constexpr AnchorPoint kAnchorTopLeft{0, 0}, kAnchorTopRight{100, 0}, kAnchorBottomLeft{0, 100},
    kAnchorBottomRight{100, 100};

class CResizablePage : public CPropertyPage {
public:
    explicit CResizablePage(const DlgTemplate& pageTemplate);

    // The control's top left and bottom right corners follow these points
    // from where they are now; a control anchored again takes the new anchors.
    void AddAnchor(int id, AnchorPoint topLeft, AnchorPoint bottomRight);
    void AddAnchor(int id, AnchorPoint corner) { AddAnchor(id, corner, corner); }

    void OnSize(UINT type, int cx, int cy) override;

private:
    struct Anchor {
        int id;
        AnchorPoint topLeft;
        AnchorPoint bottomRight;
        RECT from;     // the control's rectangle when anchored
        SIZE pageWas;  // the page's size then
    };
    std::vector<Anchor> m_anchors;
};

class CResizableSheet : public CPropertySheet {
public:
    explicit CResizableSheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // The least size of the sheet's inside the frame can be dragged to; the
    // size it opened at until set.
    void SetMinTrackSize(SIZE size) { m_minTrack = size; }
    SIZE GetMinTrackSize() const { return m_minTrack; }
    // The inside width the sheet's visible buttons need in their row.
    int GetMinButtonsWidth() const;

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

protected:
    void OnPageShown(int index) override;

private:
    // The shown page fills the page area and hears its size.
    void FitActivePage();

    SIZE m_minTrack{};
    bool m_opened = false;
};
