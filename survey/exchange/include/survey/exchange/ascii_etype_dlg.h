#pragma once
// The first page of "Survey Export": the kind of file (comma delimited or
// fixed columns), the decimals of the coordinates, the point filter and the
// constants applied to each point exported.

#include <memory>

#include "survey/exchange/ascii_export_page.h"
#include "survey/exchange/ascii_layout.h"

class CAsciiETypeDlg : public CAsciiExportPage {
public:
    static constexpr int kResourceId = 103;
    static constexpr int kDelimited = 1000, kFixed = 1001, kDecimals = 1002, kFilter = 1003,
                         kConstants = 1004;
    static constexpr int kYLabel = 1005, kConstantY = 1006, kXLabel = 1007, kConstantX = 1008;
    static constexpr int kZLabel = 1009, kConstantZ = 1010, kAdd = 1011, kMultiply = 1012, kSave = 1013;

    // Shows options when made.
    explicit CAsciiETypeDlg(const ASCII_OPTIONS& options);
    ~CAsciiETypeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool CommaDelimited() const;
    // The page's values into options (delimited, filter, constants, add,
    // decimals and the constants); false, options unchanged, when a field
    // had to be put back into its range.
    bool TakeOptions(ASCII_OPTIONS& options);

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    // The constants, their labels, "Add" and "Multiply" as "Apply constants" is.
    void EnableConstants();

    ASCII_OPTIONS m_options;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
