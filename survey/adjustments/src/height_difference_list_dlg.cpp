/*
 * Builds and runs a dialog that collects a list of station names, each with a height difference,
 * beside one separate first station. The list box itself is the store: adding formats a name and a
 * difference into one fixed-column line, and Lines later cuts those lines apart again. Writer and
 * reader must therefore agree on the columns. Captions and resource id come from the caller, so
 * one layout serves several commands.
 */
#include "survey/adjustments/height_difference_list_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using L = CHeightDifferenceListDlg;

// At -10000.000 the number takes ten characters, one more than its column; it grows to the right,
// so Lines still finds its start.
constexpr double kDifferenceLimit = 10000.0;
// Must match the width of 16 in the format OnAdd writes.
constexpr std::size_t kNameColumns = 16;

}  // namespace

// The control ids are fixed while the texts vary. Add is the default button, so Enter adds a line
// rather than closing the dialog; OK and Delete start disabled.
DlgTemplate surveyHeightDifferenceTemplate(const HeightDifferenceCaptions& captions) {
    return {
        captions.resourceId,
        captions.title,
        {
            {-1, DlgKind::Static, captions.first, nullptr, 7, 9, 60, 8},
            {L::kFirst, DlgKind::Edit, "", nullptr, 70, 7, 80, 12},
            {-1, DlgKind::GroupBox, captions.group, nullptr, 7, 25, 206, 130},
            {-1, DlgKind::Static, captions.station, nullptr, 14, 39, 56, 8},
            {L::kStation, DlgKind::Edit, "", nullptr, 14, 49, 80, 12},
            {-1, DlgKind::Static, "Height diff.", nullptr, 100, 39, 50, 8},
            {L::kDifference, DlgKind::Edit, "", nullptr, 100, 49, 50, 12},
            {L::kAdd, DlgKind::DefPushButton, "Add", nullptr, 156, 48, 50, 14},
            {L::kList, DlgKind::ListBox, "", nullptr, 14, 67, 136, 82},
            {L::kDelete, DlgKind::PushButton, "&Delete", nullptr, 156, 67, 50, 14, WS_DISABLED},
            {IDOK, DlgKind::PushButton, "&OK", nullptr, 163, 6, 50, 14, WS_DISABLED},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 163, 161, 50, 14},
        },
        220,
        182,
    };
}

struct CHeightDifferenceListDlg::Fields {
    CNamesEdit first;
    CNamesEdit station;
    CFloatEdit difference;
};

CHeightDifferenceListDlg::CHeightDifferenceListDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                                   std::span<const DbfToolTip> tips)
    : CSurveyListDialog(table, parent, page, tips), m_fields(std::make_unique<Fields>()) {}

// Out of line because Fields is complete only in this source.
CHeightDifferenceListDlg::~CHeightDifferenceListDlg() = default;

// Name and difference start from the settings OnAdd last wrote, so a reopened dialog offers the
// latest pair again.
BOOL CHeightDifferenceListDlg::OnInitDialog() {
    CSurveyListDialog::OnInitDialog();
    const HeightingCommandSettings& s = heightingCommandSettings();
    Fields& f = *m_fields;
    surveyHeightingNameField(f.first, *this, kFirst, s.baseStation.c_str());
    surveyHeightingNameField(f.station, *this, kStation, s.targetStation.c_str());
    surveyHeightingMetresField(f.difference, *this, kDifference, -kDifferenceLimit, kDifferenceLimit,
                               s.lastValue);
    return TRUE;
}

CNamesEdit& CHeightDifferenceListDlg::FirstField() const {
    return m_fields->first;
}

CFloatEdit& CHeightDifferenceListDlg::DifferenceField() const {
    return m_fields->difference;
}

// Reads the entries back from the list's text. Differences therefore return rounded to three
// decimals: 1.23456 was listed as 1.235 and comes back as that.
std::vector<HeightDifferenceLine> CHeightDifferenceListDlg::Lines(int most) const {
    std::vector<HeightDifferenceLine> lines;
    for (const std::string& text : ListLines(most)) {
        HeightDifferenceLine& line = lines.emplace_back();
        dbfNameCopy(line.name, text.substr(0, kNameColumns).c_str());
        // Columns 0 to 15 hold the name, column 16 a blank, and the number starts at 17; atof
        // skips its leading blanks. For "BM1" and 1.25 it reads "    1.250". A line with no more
        // than the name keeps the default difference.
        if (text.size() > kNameColumns)
            line.difference = std::atof(text.c_str() + kNameColumns + 1);
    }
    return lines;
}

// False means only that the difference field was corrected. When ListedName yields no name,
// nothing is listed or remembered, yet the result is still true.
bool CHeightDifferenceListDlg::OnAdd() {
    Fields& f = *m_fields;
    const double difference = f.difference.GetValue();
    if (surveyFieldsCorrected({&f.difference}))
        return false;
    // Must outlive the ListedName call, which is handed a pointer into it.
    char typed[17];
    const std::optional<std::string> name = ListedName(surveyHeightingName(f.station, typed));
    if (name) {
        HeightingCommandSettings& s = heightingCommandSettings();
        s.targetStation = *name;
        s.lastValue = difference;
        char line[64];
        std::snprintf(line, sizeof line, "%-16s %9.3lf", name->c_str(), difference);
        List().AddString(line);
    }
    return true;
}

CEdit& CHeightDifferenceListDlg::EntryField() {
    return m_fields->station;
}
