#include "map/records/where_builder.h"

#include <strings.h>

#include <cctype>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/text_fields.h"
#include "map/database/map_field_names.h"
#include "map/records/sql_value_dlgs.h"
#include "platform/ui/controls.h"
#include "sql_value_text.h"

namespace {

// A popup opens this far right and down of its button's top left corner.
constexpr int kPopupOffset = 5;

// The name of the column: the catalogue keeps a reserved word between back
// quotes, which the field check would keep, where SQL text shows it as [DATE].
std::string ColumnName(const std::string& stored) {
    if (stored.size() > 2 && stored.front() == '`' && stored.back() == '`' &&
        stored.find('`', 1) == stored.size() - 1)
        return stored.substr(1, stored.size() - 2);
    return stored;
}

// The field after its table. A name the check quoted whole (it holds a quote
// or a "]") cannot stand between brackets; any other is bracketed, its own
// brackets then doubled, which the join makes single.
std::string QualifiedName(const std::string& table, const std::string& checked) {
    const bool quotedWhole = checked.front() == '"' || checked.front() == '`';
    return mapQuotedName(table) + "." + (quotedWhole ? checked : "[" + checked + "]");
}

bool NamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Where the word LIKE begins when it ends the text, perhaps followed by "("
// and blanks; npos when it does not.
std::size_t LikeBefore(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    std::size_t last = text.find_last_not_of(kBlanks);
    if (last != std::string::npos && text[last] == '(')
        last = last == 0 ? std::string::npos : text.find_last_not_of(kBlanks, last - 1);
    if (last == std::string::npos || last < 3)
        return std::string::npos;
    const std::size_t start = last - 3;
    if (strncasecmp(text.c_str() + start, "LIKE", 4) != 0 || (start > 0 && NamePart(text[start - 1])))
        return std::string::npos;
    return start;
}

// An edit's positions count UTF-16 units (and CR and LF each one), its text
// is UTF-8: the units the first bytes of the text take, and the bytes that
// the first units take.
int UnitsOf(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::size_t BytesOf(const std::string& text, int units) {
    std::size_t at = 0;
    for (int counted = 0; at < text.size() && counted < units; ++at)
        if (const auto byte = static_cast<unsigned char>(text[at]); (byte & 0xC0) != 0x80)
            counted += byte >= 0xF0 ? 2 : 1;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

constexpr const char* kGlobNote =
    "SQLite's LIKE takes [ ] and ^ as plain characters: the value is entered as the GLOB pattern that "
    "matches the same texts (letters in either case), and a LIKE just before it as GLOB.";

}  // namespace

CWhereBuilderDlg::CWhereBuilderDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                   std::span<const MapToolTip> tips, bool tableFields)
    : CMapDialog(table, parent, page, tips) {
    mapLoadBuilderMenu(m_fieldMenu, 118);
    mapLoadBuilderMenu(m_comparisonMenu, 119);
    mapLoadBuilderMenu(m_operatorMenu, 120);
    mapLoadBuilderMenu(m_valueMenu, 121);
    if (tableFields)
        mapLoadBuilderMenu(m_tableFieldMenu, 122);
}

void CWhereBuilderDlg::SetFields(const CVLTable* table, const std::string& qualifier) {
    m_fieldNames = mapSetFieldPopup(m_fieldMenu, table, kFirstFieldCommand);
    m_fieldQualifier = qualifier;
}

void CWhereBuilderDlg::SetTableFields(const CVLTable* table, const std::string& qualifier) {
    m_tableFieldNames = mapSetFieldPopup(m_tableFieldMenu, table, kFirstTableFieldCommand);
    m_tableFieldQualifier = qualifier;
}

CEdit* CWhereBuilderDlg::WhereEdit() const {
    return static_cast<CEdit*>(GetDlgItem(kWhere));
}

std::string CWhereBuilderDlg::WhereText() const {
    std::string text;
    GetDlgItemText(kWhere, text);
    return std::string(coreTrimmedText(text));
}

void CWhereBuilderDlg::Insert(const std::string& text) {
    if (CEdit* edit = WhereEdit())
        edit->ReplaceSel(text.c_str());
}

void CWhereBuilderDlg::TrackPopup(int button, CMenu& menu) {
    CWnd* control = GetDlgItem(button);
    CMenu* popup = menu.GetSubMenu(0);
    if (control == nullptr || popup == nullptr)
        return;
    RECT rect{};
    control->GetWindowRect(&rect);
    const UINT picked = static_cast<UINT>(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                                 rect.left + kPopupOffset, rect.top + kPopupOffset,
                                                                 this));
    if (picked != 0)
        SendMessage(WM_COMMAND, picked, 0);
}

bool CWhereBuilderDlg::InsertField(const std::vector<std::string>& names, const std::string& qualifier,
                                   UINT index) {
    if (index >= names.size())
        return false;
    std::string name = ColumnName(names[index]);
    mapCheckFieldName(name);
    Insert(qualifier.empty() ? " " + name : " " + QualifiedName(qualifier, name));
    return true;
}

void CWhereBuilderDlg::InsertValue(UINT command) {
    CSQLNumericEntryDlg numeric(this);
    CSQLStringEntryDlg string(this);
    CSQLLikeEntryDlg like(this);
    CSQLInEntryDlg in(this);
    CSQLValueEntryDlg* const dialogs[] = {&numeric, &string, &like, &in};
    CSQLValueEntryDlg& dialog = *dialogs[command - kNumericValue];
    if (dialog.DoModal() != IDOK)
        return;
    if (command == kLikeValue && mapLikeNeedsGlob(dialog.m_text))
        InsertGlobValue(dialog.m_text);
    else
        Insert(" " + dialog.m_text);
}

void CWhereBuilderDlg::InsertGlobValue(const std::string& likeValue) {
    CEdit* edit = WhereEdit();
    if (edit == nullptr)
        return;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    std::string text;
    edit->GetWindowText(text);
    // GLOB and LIKE are as long: the selection keeps its place.
    if (const std::size_t like = LikeBefore(text.substr(0, BytesOf(text, start))); like != std::string::npos) {
        const int at = UnitsOf(std::string_view(text).substr(0, like));
        edit->SetSel(at, at + 4);
        Insert("GLOB");
        edit->SetSel(start, end);
    }
    Insert(" " + mapLikeAsGlob(likeValue));
    InfoMessage(kGlobNote, m_hWnd);
}

BOOL CWhereBuilderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CMapDialog::OnCommand(wParam, lParam);
    if (id == kOpenBracket || id == kCloseBracket) {
        Insert(id == kOpenBracket ? "(" : ")");
    } else if (id == kField) {
        TrackPopup(kField, m_fieldMenu);
    } else if (id == kTableField && m_tableFieldMenu.GetSafeHmenu() != nullptr) {
        TrackPopup(kTableField, m_tableFieldMenu);
    } else if (id == kComparison) {
        TrackPopup(kComparison, m_comparisonMenu);
    } else if (id == kOperator) {
        TrackPopup(kOperator, m_operatorMenu);
    } else if (id == kValue) {
        TrackPopup(kValue, m_valueMenu);
    } else if (const char* inserted = mapBuilderInsertion(id)) {
        Insert(inserted);
    } else if (id >= kNumericValue && id <= kInValue) {
        InsertValue(id);
    } else if (!InsertField(m_fieldNames, m_fieldQualifier, id - kFirstFieldCommand) &&
               !(m_tableFieldMenu.GetSafeHmenu() != nullptr &&
                 InsertField(m_tableFieldNames, m_tableFieldQualifier, id - kFirstTableFieldCommand))) {
        return CMapDialog::OnCommand(wParam, lParam);
    }
    return TRUE;
}
