/*
 * Works out, in dialog units, the control lists of the dialogs that hold the query builder.
 * mapThemeSelectionControls starts a list, and mapBuilderControls adds the builder's group,
 * buttons, condition box, OK and Cancel to it. The top it takes comes from mapBelowThemeSelection,
 * which must be asked with the same tableToJoin, as the group's height depends on it.
 */
#include "where_builder_layout.h"

#include <span>

#include "map/records/derived_theme_dlg.h"
#include "map/records/sql_join_dlg.h"
#include "map/records/where_builder.h"

namespace {

using B = CWhereBuilderDlg;

struct BuilderButton {
    int id;
    const char* text;
    int width;
};

constexpr BuilderButton kButtons[] = {
    {B::kOpenBracket, "(", 16}, {B::kField, "Field", 40},  {B::kComparison, "Comparison", 48},
    {B::kValue, "Value", 32},   {B::kCloseBracket, ")", 16}, {B::kOperator, "Operator", 40},
};
// The row takes 248 units of buttons and six gaps of 4, so it runs from 15 to 287. OnCommand opens
// the kTableField pop-up only if the dialog was constructed with tableFields.
constexpr BuilderButton kJoinButtons[] = {
    {B::kOpenBracket, "(", 16},    {B::kField, "Theme Field", 48},     {B::kComparison, "Comparison", 48},
    {B::kValue, "Value", 32},      {B::kTableField, "Table Field", 48}, {B::kCloseBracket, ")", 16},
    {B::kOperator, "Operator", 40},
};

constexpr int kMargin = 7, kInner = 15, kGap = 4, kRow = 18, kLabel = 55, kField = 75;

}  // namespace

namespace {

// The 14 is the 11 above the first row and 3 spare below the last: 50 for two rows, 68 for three.
int SelectionHeight(bool tableToJoin) {
    return (tableToJoin ? 3 : 2) * kRow + 14;
}

}  // namespace

int mapBelowThemeSelection(bool tableToJoin) {
    return kMargin + SelectionHeight(tableToJoin) + kMargin;
}

std::vector<DlgControl> mapThemeSelectionControls(int width, bool tableToJoin) {
    struct Row {
        int id;
        const char* label;
        DlgKind kind;
    };
    std::vector<Row> rows = {{CDerivedThemeDlg::kThemes, "Existing theme", DlgKind::ComboDropList}};
    if (tableToJoin)
        rows.push_back({CSQLJoinDlg::kTables, "Table to join", DlgKind::ComboDropList});
    rows.push_back({CDerivedThemeDlg::kNewName, "New theme", DlgKind::Edit});
    std::vector<DlgControl> controls = {{-1, DlgKind::GroupBox, "Theme selection", nullptr, kMargin, kMargin,
                                         width - 2 * kMargin, SelectionHeight(tableToJoin)}};
    int y = kMargin + 11;
    for (const Row& row : rows) {
        controls.push_back({-1, DlgKind::Static, row.label, nullptr, kInner, y + 2, kLabel, 8});
        // A combo box's height includes its dropped list, hence 100 against the edit's 12.
        controls.push_back({row.id, row.kind, "", nullptr, kField, y, width - kField - kInner,
                            row.kind == DlgKind::Edit ? 12 : 100});
        y += kRow;
    }
    return controls;
}

std::vector<DlgControl> mapBuilderControls(std::vector<DlgControl> controls, int top, int width, bool tableField) {
    controls.push_back({-1, DlgKind::GroupBox, "Query Builder", nullptr, kMargin, top, width - 2 * kMargin, 110});
    int x = kInner;
    for (const BuilderButton& button : tableField ? std::span<const BuilderButton>(kJoinButtons)
                                                  : std::span<const BuilderButton>(kButtons)) {
        controls.push_back({button.id, DlgKind::PushButton, button.text, nullptr, x, top + 13, button.width, 14});
        x += button.width + kGap;
    }
    controls.push_back({B::kWhere, DlgKind::MultiLineEdit, "", nullptr, kInner, top + 33, width - 2 * kInner, 70});
    const int middle = width / 2;
    // The buttons end at top + 131; with a margin of 7 that makes kBuilderHeight, so change them
    // together.
    controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, middle - 60, top + 117, 50, 14});
    controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, middle + 10, top + 117, 50, 14});
    return controls;
}
