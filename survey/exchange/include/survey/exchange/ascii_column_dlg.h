#pragma once
// The fixed-column page of "Survey Export": the first and last column each
// item of a point takes in a line, start 0 to leave it out.

#include <array>

#include "core/number_edit.h"
#include "survey/exchange/ascii_layout_page.h"

class AsciiColumnDlg : public CAsciiLayoutPage {
public:
    static constexpr int kResourceId = 101;
    // The start and stop columns of the items, from the name's.
    static constexpr int kFirstStart = 1100, kFirstStop = 1120;

    explicit AsciiColumnDlg(const ASCII_LAYOUT& layout);

    BOOL OnInitDialog() override;
    // The 13 start and stop pairs.
    bool TakeLayout(ASCII_LAYOUT& layout) override;

protected:
    void ShowLayout(const ASCII_LAYOUT& layout) override;
    const char* ToolTip(int id, bool enabled) const override;

private:
    // Starts, then stops.
    std::array<CIntEdit, 2 * kLayoutItems> m_columns;
};
