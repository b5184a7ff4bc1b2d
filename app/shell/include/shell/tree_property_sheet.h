#pragma once
// A property sheet whose pages are chosen from a tree at its left instead of
// tabs. The tree is built from the page titles: a leading number N makes a
// page a child (level N - 1) of the page last added one level up ("General",
// "2Southern Hemisphere"). The expanded state of the tree's items, one "0" or
// "1" each in pre-order, can be set before the sheet opens and read after it
// closed. Opening shows only the first page: no page is activated and left
// on the way, so nothing a page does on leaving happens before the user acts.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/property_sheet.h"

class CTreePropertySheet : public CPropertySheet {
public:
    static constexpr int kTreeId = 999;
    static constexpr int kTreeWidth = 156;
    static constexpr UINT kSeparatorId = 0xFFFF;
    static constexpr UINT kSelectTreeItem = WM_USER + 10;

    CTreePropertySheet(const char* caption, CWnd* parent, UINT firstPage);
    ~CTreePropertySheet() override;

    void SetExpandState(const std::string& state);
    std::string GetExpandState() const;

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A title's nesting level and the text the tree shows for it.
    static int TitleLevel(const char* title, std::string& shown);
    CTreeCtrl& Tree() { return *m_tree; }
    // The line between the pages and the buttons.
    CStatic& Separator() { return m_separator; }

protected:
    // "Terrain/Pens" for a page under "Terrain", so scripts can name each page.
    std::string TabCaption(int index) const override;
    void OnPageShown(int index) override;

private:
    void ApplyExpandState();
    HTREEITEM TreeNextItem(HTREEITEM item) const;

    std::unique_ptr<CTreeCtrl> m_tree;
    CStatic m_separator;
    std::vector<HTREEITEM> m_items;  // by page index
    std::string m_expandState;
};
