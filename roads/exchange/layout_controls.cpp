/*
 * Lays out, fills, enables and reads back the controls that the section layout dialogs have in
 * common. Controls gives the template entries before the window exists; Show then attaches the
 * edits to the created controls and sets the row count that Enable and Entered loop over, so it
 * has to run before them. Enable follows the file type buttons, and Entered turns the edits back
 * into settings. Row r's control is its column's base ID plus r in each of these steps.
 */
#include "exchange/layout_controls.h"

#include <algorithm>

#include "platform/ui/ui_defs.h"

namespace {

using L = LayoutControls;

constexpr int kGroupTop = 122;
constexpr int kRowTop = 144;
constexpr int kRowStep = 13;
constexpr int kColumnLimit = 256;
constexpr int kFieldLimit = 99;
constexpr int kDelimiterLimit = 256;

// High enough for the rows, and for the file type group beside them.
int GroupHeight(int rows) {
    // Two rows need 27 + 26 = 53 and get the minimum of 58, the height of the file type group;
    // five rows need 27 + 65 = 92. The 27 leaves 6 units below the last row's edit.
    return std::max(58, 27 + rows * kRowStep);
}

// The edit is attached to its control first, so the dialog's windows must exist by now, and the
// range is set before the value.
void IntField(CIntEdit& edit, CDialog& dialog, int id, int limit, int value) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(0, limit, "%d");
    edit.SetValue(value);
}

}  // namespace

int LayoutControls::Bottom(int rows) {
    return kGroupTop + GroupHeight(std::min(rows, kMaxRows));
}

std::vector<DlgControl> LayoutControls::Controls(const LayoutTexts& texts) {
    const int height = GroupHeight(std::min(static_cast<int>(texts.rows.size()), kMaxRows));
    std::vector<DlgControl> c{
        {kPreview, DlgKind::ListBox, "", nullptr, 7, 7, 330, 110},
        {kFixedGroup, DlgKind::GroupBox, "Fixed columns", nullptr, 7, kGroupTop, 128, height},
        {kStartHead, DlgKind::Static, "Start", nullptr, 62, 132, 30, 8},
        {kStopHead, DlgKind::Static, "Stop", nullptr, 98, 132, 30, 8},
        {kFieldGroup, DlgKind::GroupBox, "ASCII delimiter", nullptr, 140, kGroupTop, 86, height},
        {kFieldHead, DlgKind::Static, "Field", nullptr, 190, 132, 30, 8},
    };
    // Rows past kMaxRows are dropped, here as in Show: the edit arrays hold that many, and the
    // base IDs are just 10 apart.
    for (int r = 0; r < static_cast<int>(texts.rows.size()) && r < kMaxRows; ++r) {
        const int y = kRowTop + r * kRowStep;
        c.push_back({kFixedLabel + r, DlgKind::Static, texts.rows[r], nullptr, 13, y + 2, 46, 8});
        c.push_back({kStart + r, DlgKind::Edit, "", nullptr, 60, y, 32, 12});
        c.push_back({kStop + r, DlgKind::Edit, "", nullptr, 96, y, 32, 12});
        c.push_back({kFieldLabel + r, DlgKind::Static, texts.rows[r], nullptr, 146, y + 2, 42, 8});
        c.push_back({kField + r, DlgKind::Edit, "", nullptr, 190, y, 30, 12});
    }
    c.push_back({kTypeGroup, DlgKind::GroupBox, texts.typeGroup, nullptr, 231, kGroupTop, 106, 58});
    c.push_back({kFixed, DlgKind::RadioButton, "Fixed columns", "type", 237, 134, 94, 10});
    c.push_back({kDelimited, DlgKind::RadioButton, texts.delimitedButton, "type", 237, 147, 94, 10});
    c.push_back({kDelimiterLabel, DlgKind::Static, "Delimiter", nullptr, 237, 163, 50, 8});
    c.push_back({kDelimiter, DlgKind::Edit, "", nullptr, 290, 161, 32, 12});
    return c;
}

bool LayoutControls::Show(CDialog& dialog, const std::string& path, const SectionLayoutSettings& settings) {
    const bool previewed = m_preview.Show(dialog, kPreview, path);
    // A failed preview does not stop the rest: the edits are still attached and filled, and the
    // caller decides what to do with the false returned.
    m_rows = std::min(static_cast<int>(settings.rows.size()), kMaxRows);
    for (int r = 0; r < m_rows; ++r) {
        IntField(m_start[r], dialog, kStart + r, kColumnLimit, settings.rows[r].columns.first);
        IntField(m_stop[r], dialog, kStop + r, kColumnLimit, settings.rows[r].columns.last);
        IntField(m_field[r], dialog, kField + r, kFieldLimit, settings.rows[r].field);
    }
    // Going through unsigned char keeps codes above 127 positive where char is signed: 167 would
    // otherwise be shown as -89.
    IntField(m_delimiter, dialog, kDelimiter, kDelimiterLimit,
             static_cast<unsigned char>(settings.delimiter));
    // The two buttons have neighbouring IDs, 1008 and 1009, so this range covers exactly them, and
    // one is checked as the other is cleared.
    dialog.CheckRadioButton(kFixed, kDelimited, settings.fixed ? kFixed : kDelimited);
    return previewed;
}

void LayoutControls::Enable(CDialog& dialog, const std::function<bool(int row)>& used) const {
    const bool fixed = dialog.IsDlgButtonChecked(kFixed) == BST_CHECKED;
    const auto enable = [&dialog](int id, bool on) {
        dialog.GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
    };
    for (int id : {kFixedGroup, kStartHead, kStopHead})
        enable(id, fixed);
    for (int id : {kFieldGroup, kFieldHead, kDelimiterLabel, kDelimiter})
        enable(id, !fixed);
    // A row's controls need both their group's button and used(r), so for an unused row both its
    // fixed columns and its field number are disabled.
    for (int r = 0; r < m_rows; ++r) {
        const bool on = used(r);
        for (int id : {kFixedLabel + r, kStart + r, kStop + r})
            enable(id, fixed && on);
        for (int id : {kFieldLabel + r, kField + r})
            enable(id, !fixed && on);
    }
}

bool LayoutControls::TypeChanged(WPARAM wParam) {
    return HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kFixed || LOWORD(wParam) == kDelimited);
}

std::optional<SectionLayoutSettings> LayoutControls::Entered(CDialog& dialog) {
    bool corrected = false;
    const auto read = [&corrected](CIntEdit& edit) {
        const int value = edit.GetValue();
        // TakeCorrection stands on the left so that it is called for every edit; the other way
        // round, || would skip it once one correction was found.
        corrected = edit.TakeCorrection() || corrected;
        return value;
    };
    SectionLayoutSettings taken;
    // Disabled rows are read too, so both layouts' values are kept whichever button is checked,
    // and a correction in a disabled edit also counts. Braces evaluate from left to right, so
    // start is read before stop.
    for (int r = 0; r < m_rows; ++r) {
        const ColumnSpan columns{read(m_start[r]), read(m_stop[r])};
        taken.rows.push_back({columns, read(m_field[r])});
    }
    taken.delimiter = static_cast<char>(read(m_delimiter));
    taken.fixed = dialog.IsDlgButtonChecked(kFixed) == BST_CHECKED;
    // The refusal waits until every edit has been read, so one OK deals with the corrections of
    // all of them.
    if (corrected)
        return std::nullopt;
    return taken;
}
