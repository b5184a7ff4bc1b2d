#pragma once
// The delimited page of "Survey Export": the field each item of a point
// takes in a line, 0 to leave it out.

#include <array>

#include "core/number_edit.h"
#include "survey/exchange/ascii_layout_page.h"

class AsciiDelimiterDlg : public CAsciiLayoutPage {
public:
    static constexpr int kResourceId = 102;
    // The field numbers of the items, from the name's.
    static constexpr int kFirstField = 1100;

    explicit AsciiDelimiterDlg(const ASCII_LAYOUT& layout);

    BOOL OnInitDialog() override;
    // The 13 field numbers.
    bool TakeLayout(ASCII_LAYOUT& layout) override;

protected:
    void ShowLayout(const ASCII_LAYOUT& layout) override;
    const char* ToolTip(int id, bool enabled) const override;

private:
    std::array<CIntEdit, kLayoutItems> m_fields;
};
