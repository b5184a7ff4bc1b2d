#pragma once
// What the two section file layout dialogs share: the preview list over
// two groups of rows, "Fixed columns" (a start and a stop column a row, 0
// to 256) and "ASCII delimiter" (a field number a row, 0 to 99), and the
// file type group with its two buttons and the delimiter's character code
// (0 to 256). Each group is enabled with its button; a row only while the
// dialog uses it.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/number_edit.h"
#include "exchange/file_preview.h"
#include "exchange/section_line_fields.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"

struct LayoutTexts {
    std::span<const char* const> rows;
    const char* typeGroup;
    const char* delimitedButton;
};

// The values the rows and buttons show and give back.
struct SectionLayoutSettings {
    std::vector<SectionLineField> rows;
    bool fixed = false;
    char delimiter = ',';
};

class LayoutControls {
public:
    static constexpr int kMaxRows = 5;
    static constexpr int kPreview = 1001, kFixedGroup = 1002, kStartHead = 1003, kStopHead = 1004,
                         kFieldGroup = 1005, kFieldHead = 1006, kTypeGroup = 1007, kFixed = 1008,
                         kDelimited = 1009, kDelimiterLabel = 1010, kDelimiter = 1011;
    // Row r's label, start and stop columns; its label and field number.
    static constexpr int kFixedLabel = 1020, kStart = 1030, kStop = 1040, kFieldLabel = 1050, kField = 1060;
    // Where the groups of that many rows end: the dialog's own controls
    // go below.
    static int Bottom(int rows);

    // The preview and the three groups, for rows of the texts' names.
    static std::vector<DlgControl> Controls(const LayoutTexts& texts);

    // Fills the preview (false when the file cannot be opened) and shows
    // the settings.
    bool Show(CDialog& dialog, const std::string& path, const SectionLayoutSettings& settings);
    // The groups enabled with the buttons, row r only while used(r).
    void Enable(CDialog& dialog, const std::function<bool(int row)>& used) const;
    // True for the file type buttons' clicks, which change what is enabled.
    static bool TypeChanged(WPARAM wParam);
    // The settings entered; none when a value was put back into its range,
    // the OK then refused.
    std::optional<SectionLayoutSettings> Entered(CDialog& dialog);

private:
    SectionFilePreview m_preview;
    std::array<CIntEdit, kMaxRows> m_start;
    std::array<CIntEdit, kMaxRows> m_stop;
    std::array<CIntEdit, kMaxRows> m_field;
    CIntEdit m_delimiter;
    int m_rows = 0;
};
