/*
 * Holds what the two layout pages of the export sheet share: the grid of labels and number fields,
 * the range of the numbers and the way they are read. Rows builds the controls for a page's
 * template, OnInitDialog names the axes, and OnSetActive asks the derived page to show its layout
 * the first time.
 */
#include "survey/exchange/ascii_layout_page.h"

#include "core/number_edit.h"
#include "database/points/database_utilities.h"

namespace {

// The first column holds the name to the surface, the second the lines.
constexpr int kFirstColumnItems = kLayoutLine1;
constexpr int kTopRow = 20;
constexpr int kRowStep = 15;
constexpr int kFieldStep = 33;

}  // namespace

CAsciiLayoutPage::CAsciiLayoutPage(const DlgTemplate& table, const char* topic, const ASCII_LAYOUT& layout)
    : CAsciiExportPage(table, topic), m_layout(layout) {}

BOOL CAsciiLayoutPage::OnInitDialog() {
    CAsciiExportPage::OnInitDialog();
    // Rows leaves the labels of these three items empty.
    for (int axis = 0; axis < 3; ++axis)
        SetDlgItemText(kFirstLabel + kLayoutY + axis, dbfAxisName(axis));
    return TRUE;
}

BOOL CAsciiLayoutPage::OnSetActive() {
    // Only the first time: going back and forth keeps what was typed.
    if (!m_shown)
        ShowLayout(m_layout);
    m_shown = true;
    return CAsciiExportPage::OnSetActive();
}

bool CAsciiLayoutPage::SaveAsDefaults() const {
    return IsDlgButtonChecked(kSave) == BST_CHECKED;
}

void CAsciiLayoutPage::NumberField(CIntEdit& edit, int id) {
    edit.SubclassDlgItem(id, this);
    edit.SetParameters(0, kLayoutColumnMax, "%d");
}

bool CAsciiLayoutPage::TakeNumbers(std::span<CIntEdit> edits, std::span<int> values) {
    bool corrected = false;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        values[i] = edits[i].GetValue();
        // TakeCorrection stands left of || so that it runs for each edit; the other way round, the
        // first corrected field would hide the rest.
        corrected = edits[i].TakeCorrection() || corrected;
    }
    return !corrected;
}

std::vector<DlgControl> CAsciiLayoutPage::Rows(std::span<const char* const> lineLabels,
                                               std::span<const int> fieldIds) {
    static const char* const kItemLabels[kFirstColumnItems] = {"Point Name", "", "", "", "Surface"};
    std::vector<DlgControl> controls;
    for (int item = 0; item < kLayoutItems; ++item) {
        const bool first = item < kFirstColumnItems;
        // The line items start again at the top of the second column: the first of them has row 0,
        // so y is 20, its label is at 140 and its fields at 188 and 221.
        const int row = first ? item : item - kFirstColumnItems;
        const int y = kTopRow + row * kRowStep;
        const int labelX = first ? 10 : 140;
        const int fieldX = labelX + (first ? 62 : 48);
        const char* label =
            first ? kItemLabels[item] : lineLabels[static_cast<std::size_t>(item - kLayoutLine1)];
        controls.push_back(
            {kFirstLabel + item, DlgKind::Static, label, nullptr, labelX, y + 2, fieldX - labelX - 4, 8});
        for (std::size_t f = 0; f < fieldIds.size(); ++f)
            controls.push_back({fieldIds[f] + item, DlgKind::Edit, "", nullptr,
                                fieldX + static_cast<int>(f) * kFieldStep, y, 28, 12});
    }
    // Below the longer column: 20 + 8 * 15 + 6 = 146.
    controls.push_back({kSave, DlgKind::CheckBox, "Save settings as defaults", nullptr, 10,
                        kTopRow + kLayoutLines * kRowStep + 6, 120, 10});
    return controls;
}
