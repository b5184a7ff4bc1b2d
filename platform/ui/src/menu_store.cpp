// Menu handles and the operations on their items.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "menu_private.h"

namespace {

// A record stays at its address while other menus come and go, as map entries do not move.
// Pointers from RecordOf and MenuOf thus hold until that menu itself is destroyed.
struct MenuRecord {
    tvui::MenuData data;
    CMenu* attached = nullptr;    // the caller's object standing for the menu
    std::unique_ptr<CMenu> kept;  // the layer's object for FromHandle, when none is attached
};

// Handles are numbers handed out once, so a destroyed menu's handle names nothing.
// Never destroyed: a kept object's destructor destroys its menu, which would
// erase from the map while the map itself is being destroyed at the end.
std::map<std::uintptr_t, MenuRecord>& Menus() {
    static auto* menus = new std::map<std::uintptr_t, MenuRecord>;
    return *menus;
}

MenuRecord* RecordOf(HMENU menu) {
    auto found = Menus().find(reinterpret_cast<std::uintptr_t>(menu));
    return found != Menus().end() ? &found->second : nullptr;
}

HMENU NewMenu(bool bar) {
    // The first handle is 0x104, the next 0x108. Null is not handed out, so looking it up finds no
    // record.
    static std::uintptr_t next = 0x100;
    next += 4;
    Menus()[next].data.bar = bar;
    return reinterpret_cast<HMENU>(next);
}

// A place found by Find; a null menu means not found and must be checked before using the arrow.
// It holds an index, so it goes stale once items are added or removed.
struct ItemPlace {
    tvui::MenuData* menu = nullptr;
    std::size_t index = 0;
    tvui::MenuItem* operator->() const { return &menu->items[index]; }
};

// The item by position, or by command in the menu and its sub-menus.
ItemPlace Find(HMENU menu, UINT item, UINT flags) {
    tvui::MenuData* data = tvui::MenuOf(menu);
    if (data == nullptr)
        return {};
    // A position counts in this menu alone; sub-menus are not searched.
    if (flags & MF_BYPOSITION)
        return item < data->items.size() ? ItemPlace{data, item} : ItemPlace{};
    // Depth first, and the first match wins. The place returned names the menu that really holds
    // the item, so a command found in a sub-menu is changed or removed there. Separators and the
    // items that open sub-menus do not match by command.
    for (std::size_t i = 0; i < data->items.size(); ++i) {
        const tvui::MenuItem& entry = data->items[i];
        if (entry.popup != nullptr) {
            if (ItemPlace inner = Find(entry.popup, item, flags); inner.menu != nullptr)
                return inner;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.command == item) {
            return {data, i};
        }
    }
    return {};
}

BOOL Remove(HMENU menu, UINT item, UINT flags, bool destroy) {
    ItemPlace place = Find(menu, item, flags);
    if (place.menu == nullptr)
        return FALSE;
    // Read before the erase, after which the place would point at the following item or past the
    // end.
    const HMENU popup = place->popup;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    // DeleteMenu takes the sub-menu along; after RemoveMenu it lives on under its own handle.
    if (destroy && popup != nullptr)
        DestroyMenu(popup);
    return TRUE;
}

// Sets the bits of mask in an item's flags to bits; the old bits, or -1.
UINT ChangeFlags(HMENU menu, UINT item, UINT flags, UINT mask, UINT bits) {
    ItemPlace place = Find(menu, item, flags);
    if (place.menu == nullptr)
        return static_cast<UINT>(-1);
    const UINT old = place->flags & mask;
    // Callers pass the lookup flag and the new state in one value; the mask keeps MF_BYPOSITION
    // out of the stored flags.
    place->flags = (place->flags & ~mask) | (bits & mask);
    return old;
}

}  // namespace

namespace tvui {

MenuData* MenuOf(HMENU menu) {
    MenuRecord* record = RecordOf(menu);
    return record != nullptr ? &record->data : nullptr;
}

}  // namespace tvui

BOOL DestroyMenu(HMENU menu) {
    auto found = Menus().find(reinterpret_cast<std::uintptr_t>(menu));
    if (found == Menus().end())
        return FALSE;
    // The record leaves the map before anything else is torn down, so a nested call for the same
    // handle finds nothing and returns FALSE.
    MenuRecord record = std::move(found->second);
    Menus().erase(found);
    // The caller's object outlives its menu with a null handle and can then create or attach
    // another.
    if (record.attached != nullptr)
        record.attached->m_hMenu = nullptr;
    // The kept object dies with the record at the end of this function; with its handle cleared,
    // its destructor does not try to destroy the menu again.
    if (record.kept)
        record.kept->m_hMenu = nullptr;
    // Sub-menus go with their parent, to any depth. One that was destroyed earlier is simply not
    // found.
    for (const tvui::MenuItem& item : record.data.items)
        if (item.popup != nullptr)
            DestroyMenu(item.popup);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return RecordOf(menu) != nullptr ? TRUE : FALSE;
}

CMenu::CMenu() = default;

// The object takes its menu along; Detach first if the menu must live on.
CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    MenuRecord* record = RecordOf(menu);
    if (record == nullptr)
        return nullptr;
    if (record->attached != nullptr)
        return record->attached;
    // Made on first request and reused while no caller's object is attached. The handle is set
    // directly and not through Attach, so the attached slot stays free for a caller's object.
    if (!record->kept) {
        record->kept = std::make_unique<CMenu>();
        record->kept->m_hMenu = menu;
    }
    return record->kept.get();
}

BOOL CMenu::Attach(HMENU menu) {
    MenuRecord* record = RecordOf(menu);
    // One menu per object and one attached object per menu; a dead handle is refused.
    if (m_hMenu != nullptr || record == nullptr || record->attached != nullptr)
        return FALSE;
    m_hMenu = menu;
    record->attached = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    // The menu stays alive without an attached object, and FromHandle falls back to the kept one.
    if (MenuRecord* record = RecordOf(menu); record != nullptr && record->attached == this)
        record->attached = nullptr;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu() {
    // The handle is tested first, because NewMenu would otherwise register a menu that Attach then
    // refuses, leaving it without an object.
    return m_hMenu == nullptr && Attach(NewMenu(true));
}

BOOL CMenu::CreatePopupMenu() {
    return m_hMenu == nullptr && Attach(NewMenu(false));
}

BOOL CMenu::DestroyMenu() {
    return m_hMenu != nullptr && ::DestroyMenu(m_hMenu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCSTR text) {
    tvui::MenuData* data = tvui::MenuOf(m_hMenu);
    if (data == nullptr)
        return FALSE;
    tvui::MenuItem item;
    item.flags = flags;
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(id);
        // For a sub-menu, id carries its handle. It must name a live menu, and not this one, since
        // Find follows sub-menus and would not come to an end.
        if (tvui::MenuOf(item.popup) == nullptr || item.popup == m_hMenu)
            return FALSE;
    } else if (!(flags & MF_SEPARATOR)) {
        item.command = static_cast<UINT>(id);
    }
    if (!(flags & MF_SEPARATOR) && text != nullptr)
        item.text = text;
    data->items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
    return Remove(m_hMenu, item, flags, true);
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
    return Remove(m_hMenu, item, flags, false);
}

int CMenu::GetMenuItemCount() const {
    const tvui::MenuData* data = tvui::MenuOf(m_hMenu);
    return data != nullptr ? static_cast<int>(data->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
    ItemPlace place = Find(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    // Sub-menus give -1, like a position outside the menu, while a separator gives its command of
    // 0.
    if (place.menu == nullptr || position < 0 || place->popup != nullptr)
        return static_cast<UINT>(-1);
    return place->command;
}

CMenu* CMenu::GetSubMenu(int position) const {
    ItemPlace place = Find(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    // An item without a sub-menu has a null handle, for which FromHandle returns null.
    return place.menu != nullptr && position >= 0 ? FromHandle(place->popup) : nullptr;
}

int CMenu::GetMenuString(UINT item, LPSTR text, int maxCount, UINT flags) const {
    std::string found;
    const int length = GetMenuString(item, found, flags);
    // Without a buffer the full length is returned, so a caller can ask for the size first.
    // Otherwise maxCount includes the terminator: "Open" with maxCount 3 stores "Op" and returns
    // 2.
    if (text == nullptr || maxCount <= 0)
        return length;
    const std::size_t copied = std::min(found.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(text, found.data(), copied);
    text[copied] = '\0';
    return static_cast<int>(copied);
}

int CMenu::GetMenuString(UINT item, std::string& text, UINT flags) const {
    ItemPlace place = Find(m_hMenu, item, flags);
    text = place.menu != nullptr ? place->text : std::string();
    return static_cast<int>(text.size());
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR id, LPCSTR text) {
    ItemPlace place = Find(m_hMenu, item, flags);
    if (place.menu == nullptr || (place->flags & MF_SEPARATOR))
        return FALSE;
    // An item that opens a sub-menu keeps it and takes just the new text.
    if (place->popup == nullptr)
        place->command = static_cast<UINT>(id);
    place->text = text != nullptr ? text : "";
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    // MF_UNCHECKED has no bits set, so passing it clears the check mark. The result is the earlier
    // check state.
    return ChangeFlags(m_hMenu, item, check, MF_CHECKED, check);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    // MF_ENABLED is likewise zero and clears both the grayed and the disabled bit.
    return ChangeFlags(m_hMenu, item, enable, MF_GRAYED | MF_DISABLED, enable);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    ItemPlace place = Find(m_hMenu, item, flags);
    // AppendMenu stores its flags as given, so the lookup bit is taken out of the answer.
    return place.menu != nullptr ? place->flags & ~MF_BYPOSITION : static_cast<UINT>(-1);
}
