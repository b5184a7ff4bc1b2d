/*
 * Gathers known stations with measured height differences and turns them into observations for
 * finding the height of a base station. The list handling is in CHeightDifferenceListDlg, which
 * gets its template and tips from here. ListedName settles the name for a typed station, and OnOK
 * looks the base and the listed lines up and fills the caller's span. m_input then holds the base
 * reference and the number of entries filled, and entries past that number are left as they were.
 */
#include "survey/adjustments/mean_height_dlg.h"

#include <array>

#include "core/messages.h"
#include "database/points/survey_coord.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"
#include "survey/adjustments/heighting_points.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"

namespace {

using M = CMeanHeightDlg;

const DlgTemplate kTemplate = surveyHeightDifferenceTemplate(
    {M::kResourceId, "Mean Heighting", "Base station", "Known stations", "Known station"});

constexpr std::array<DbfToolTip, 6> kTips{{
    {M::kKnown, "Name of the station for which the height difference to the base station is known"},
    {M::kDifference, "Measured height difference between the stations"},
    {M::kAdd, "Add the current entries to the list"},
    {M::kBase, "Name of the point for which the height must be calculated"},
    {M::kDelete, "Remove the highlighted item from the list"},
    {M::kList, "List of known height differences"},
}};

}  // namespace

CMeanHeightDlg::CMeanHeightDlg(CWnd* parent, std::span<MeanHeightObservation> observations)
    : CHeightDifferenceListDlg(kTemplate, parent, "Mean_Heighting_Dialog.htm", kTips),
      m_observations(observations) {}

// Gives back the name held in the record that was found, not the text as typed.
std::optional<std::string> CMeanHeightDlg::ListedName(const char* typed) {
    SURVCOORD known{};
    if (surveyHeightingLookUp(typed, known) == 0) {
        ErrorMessage("Target point not found", surveyFieldBookOwner());
        return std::nullopt;
    }
    return known.name;
}

void CMeanHeightDlg::OnOK() {
    char name[17];
    surveyHeightingName(FirstField(), name);
    heightingCommandSettings().baseStation = name;
    SURVCOORD base{};
    const unsigned baseRef = surveyHeightingLookUp(name, base);
    // An unknown base station ends the dialog as cancelled before any observation is written, but
    // its name is already in the command settings.
    if (baseRef == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    int count = 0;
    for (HeightDifferenceLine& line : Lines(static_cast<int>(m_observations.size()))) {
        SURVCOORD rec{};
        const unsigned ref = surveyHeightingLookUp(line.name, rec);
        if (ref == 0)
            continue;
        // Entries are packed: if the second of three lines is not found, the first and third go to
        // slots 0 and 1, and count ends at 2.
        MeanHeightObservation& o = m_observations[count++];
        o.ref = ref;
        o.difference = line.difference;
        o.distance = surveyPlanDistance(base.y, base.x, rec.y, rec.x);
    }
    // With no usable line the dialog stays open and m_input is not touched.
    if (count == 0)
        return;
    m_input = {baseRef, count};
    CHeightDifferenceListDlg::OnOK();
}
