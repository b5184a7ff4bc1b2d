#pragma once
// What the two layout pages of "Survey Export" share: a row for each of
// the 13 items of a layout, labelled with the project's axis names, whose
// fields show the dialog's layout the first time the page is shown, and the
// "Save settings as defaults" box that stores them when the export ends.

#include <span>
#include <vector>

#include "survey/exchange/ascii_export_page.h"
#include "survey/exchange/ascii_layout.h"

class CIntEdit;

class CAsciiLayoutPage : public CAsciiExportPage {
public:
    static constexpr int kSave = 1040;
    // The items' labels, from the name's.
    static constexpr int kFirstLabel = 1050;

    CAsciiLayoutPage(const DlgTemplate& table, const char* topic, const ASCII_LAYOUT& layout);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The page's values into layout; false, layout unchanged, when a field
    // had to be put back into its range.
    virtual bool TakeLayout(ASCII_LAYOUT& layout) = 0;
    bool SaveAsDefaults() const;

    // A page's controls: the items in two columns (name to surface, then
    // the lines), each row its label (lineLabels for the lines) and an edit
    // for each of fieldIds (item 0's ids, the other items' following them),
    // 33 units apart; the save box below.
    static std::vector<DlgControl> Rows(std::span<const char* const> lineLabels,
                                        std::span<const int> fieldIds);

protected:
    // The layout into the page's fields.
    virtual void ShowLayout(const ASCII_LAYOUT& layout) = 0;
    // The edit of id made a field of 0 to 256.
    void NumberField(CIntEdit& edit, int id);
    // The fields' values; false when one was put back into its range.
    static bool TakeNumbers(std::span<CIntEdit> edits, std::span<int> values);

private:
    ASCII_LAYOUT m_layout;
    bool m_shown = false;
};
