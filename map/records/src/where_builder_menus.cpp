// The builder's menus from their tables, and the field pop-ups.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "map/database/map_field_names.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/records/where_builder.h"

namespace {

struct BuilderItem {
    UINT command;
    const char* text;
    const char* inserted;  // null: the command opens a dialog
};

// Command 0 greys the entry, and TrackPopup reads 0 as nothing picked. mapSetFieldPopup replaces
// the whole pop-up.
constexpr BuilderItem kFieldPlaceholder[] = {{0, "Field", nullptr}};
// With the caret between the brackets of LIKE(), LikeBefore still finds the word and can turn it
// into GLOB.
constexpr BuilderItem kComparisons[] = {
    {12970, "=", " ="},   {12971, "<", " <"},   {12972, "<=", " <="},
    {12973, ">", " >"},   {12974, ">=", " >="}, {12975, "<>", " <>"},
    {12976, "LIKE", " LIKE()"}, {12977, "BETWEEN", " BETWEEN 0 AND 0"}, {12978, "IN", " IN ()"},
};
constexpr BuilderItem kOperators[] = {{12979, "AND", " AND"}, {12980, "OR", " OR"}, {12981, "NOT", " NOT"}};
// InsertValue indexes its dialogs by the distance from kNumericValue, so these commands stay
// consecutive and in that order.
constexpr BuilderItem kValues[] = {
    {12982, "Numeric", nullptr}, {12983, "String", nullptr}, {12984, "LIKE pattern", nullptr},
    {12985, "IN List", nullptr},
};
constexpr BuilderItem kTableFieldPlaceholder[] = {{0, "Table Field", nullptr}};

struct BuilderMenu {
    int resource;
    const char* popup;
    std::span<const BuilderItem> items;
};

constexpr BuilderMenu kMenus[] = {
    {118, "Field", kFieldPlaceholder}, {119, "Comparison", kComparisons}, {120, "Operator", kOperators},
    {121, "Value", kValues},           {122, "Table Field", kTableFieldPlaceholder},
};

constexpr int kFieldsPerColumn = 10;

}  // namespace

void mapLoadBuilderMenu(CMenu& menu, int resource) {
    const auto found = std::find_if(std::begin(kMenus), std::end(kMenus),
                                    [resource](const BuilderMenu& m) { return m.resource == resource; });
    // An unknown number leaves the menu without a handle, which OnCommand tests for the table
    // field menu.
    if (found == std::end(kMenus) || !menu.CreateMenu())
        return;
    CMenu popup;
    popup.CreatePopupMenu();
    for (const BuilderItem& item : found->items)
        popup.AppendMenu(item.command != 0 ? MF_STRING : MF_STRING | MF_GRAYED, item.command, item.text);
    // Detach hands the pop-up to the menu; otherwise popup's destructor would destroy it on
    // return.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), found->popup);
}

// The name at index i belongs to command firstCommand + i, which OnCommand subtracts again. A null
// table gives an empty pop-up and no names.
std::vector<std::string> mapSetFieldPopup(CMenu& menu, const CVLTable* table, UINT firstCommand) {
    std::vector<std::string> names;
    CMenu popup;
    popup.CreatePopupMenu();
    for (int i = 0; table != nullptr && i < CWhereBuilderDlg::kMostFields; ++i) {
        const CVLField* field = table->GetField(i);
        if (field == nullptr)
            break;
        names.push_back(field->m_name);
        // Items 10, 20 and so on open a new column: 23 fields stand as 10, 10 and 3.
        const UINT flags = i > 0 && i % kFieldsPerColumn == 0 ? MF_STRING | MF_MENUBARBREAK : MF_STRING;
        popup.AppendMenu(flags, firstCommand + static_cast<UINT>(i), mapDisplayFieldName(field->m_name).c_str());
    }
    std::string text;
    // The title is read before DeleteMenu destroys the old pop-up with it. The new one then takes
    // position 0, where TrackPopup looks.
    menu.GetMenuString(0, text, MF_BYPOSITION);
    menu.DeleteMenu(0, MF_BYPOSITION);
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), text.c_str());
    return names;
}

// Value commands are not searched, so they give null and OnCommand goes on to InsertValue.
const char* mapBuilderInsertion(UINT command) {
    for (const auto& items : {std::span<const BuilderItem>(kComparisons), std::span<const BuilderItem>(kOperators)})
        for (const BuilderItem& item : items)
            if (item.command == command)
                return item.inserted;
    return nullptr;
}
