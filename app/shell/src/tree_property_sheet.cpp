#include "shell/tree_property_sheet.h"

#include <cctype>

CTreePropertySheet::CTreePropertySheet(const char* caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage), m_tree(std::make_unique<CTreeCtrl>()) {}

CTreePropertySheet::~CTreePropertySheet() = default;

int CTreePropertySheet::TitleLevel(const char* title, std::string& shown) {
    const char* text = title != nullptr ? title : "";
    int number = 0;
    bool digits = false;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        number = number * 10 + (*text - '0');
        digits = true;
    }
    shown = text;
    return digits && number > 1 ? number - 1 : 0;
}

std::string CTreePropertySheet::TabCaption(int index) const {
    std::vector<std::string> path;
    for (int i = 0; i <= index; ++i) {
        std::string shown;
        const std::size_t level =
            static_cast<std::size_t>(TitleLevel(GetPage(i)->GetTemplate().caption, shown));
        path.resize(level < path.size() ? level : path.size());
        path.push_back(shown);
    }
    std::string caption;
    for (const std::string& part : path)
        caption += (caption.empty() ? "" : "/") + part;
    return caption;
}

BOOL CTreePropertySheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    m_tree->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{0, 0, kTreeWidth, 200}, this, kTreeId);
    std::vector<HTREEITEM> lastAtLevel;
    m_items.clear();
    for (int i = 0; i < GetPageCount(); ++i) {
        std::string shown;
        std::size_t level = static_cast<std::size_t>(TitleLevel(GetPage(i)->GetTemplate().caption, shown));
        // A title may not skip a level; one that does goes as deep as it can.
        if (level > lastAtLevel.size())
            level = lastAtLevel.size();
        HTREEITEM parent = level == 0 ? TVI_ROOT : lastAtLevel[level - 1];
        HTREEITEM item = m_tree->InsertItem(shown.c_str(), parent, TVI_LAST);
        m_tree->SetItemData(item, static_cast<DWORD>(i));
        lastAtLevel.resize(level);
        lastAtLevel.push_back(item);
        m_items.push_back(item);
    }
    m_separator.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME | SS_SUNKEN, RECT{0, 0, 1, 2}, this,
                       kSeparatorId);
    PlacePagesBeside(m_tree.get(), kTreeWidth, &m_separator);
    ApplyExpandState();
    PostMessage(kSelectTreeItem, 0, 0);
    return result;
}

HTREEITEM CTreePropertySheet::TreeNextItem(HTREEITEM item) const {
    if (HTREEITEM child = m_tree->GetChildItem(item))
        return child;
    for (HTREEITEM at = item; at != nullptr; at = m_tree->GetParentItem(at)) {
        if (HTREEITEM sibling = m_tree->GetNextSiblingItem(at))
            return sibling;
    }
    return nullptr;
}

void CTreePropertySheet::ApplyExpandState() {
    HTREEITEM item = m_tree->GetRootItem();
    for (std::size_t i = 0; i < m_expandState.size() && item != nullptr; ++i, item = TreeNextItem(item)) {
        if (m_expandState[i] == '1')
            m_tree->Expand(item, TVE_EXPAND);
    }
    m_expandState.clear();
}

void CTreePropertySheet::SetExpandState(const std::string& state) {
    m_expandState = state;
    if (m_tree->m_hWnd != nullptr)
        ApplyExpandState();
}

std::string CTreePropertySheet::GetExpandState() const {
    if (m_tree->m_hWnd == nullptr)
        return m_expandState;
    std::string state;
    for (HTREEITEM item = m_tree->GetRootItem(); item != nullptr; item = TreeNextItem(item))
        state += m_tree->GetItemState(item, TVIS_EXPANDED) != 0 ? '1' : '0';
    return state;
}

void CTreePropertySheet::OnPageShown(int index) {
    if (m_tree->m_hWnd == nullptr || index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    if (m_tree->GetSelectedItem() != m_items[static_cast<std::size_t>(index)])
        m_tree->SelectItem(m_items[static_cast<std::size_t>(index)]);
    m_tree->EnsureVisible(m_items[static_cast<std::size_t>(index)]);
}

BOOL CTreePropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTreeId && header->code == TVN_SELCHANGED) {
        HTREEITEM selected = m_tree->GetSelectedItem();
        if (selected != nullptr && !SetActivePage(static_cast<int>(m_tree->GetItemData(selected))))
            OnPageShown(GetActiveIndex());  // the shown page would not let go
        return TRUE;
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

LRESULT CTreePropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSelectTreeItem) {
        OnPageShown(GetActiveIndex());
        return 1;
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

void CTreePropertySheet::OnDestroy() {
    m_expandState = GetExpandState();
    CPropertySheet::OnDestroy();
    m_tree->DestroyWindow();
    m_separator.DestroyWindow();
}
