#pragma once
// The dialog of a point fixed from known stations (intersection, resection,
// trilateration, arc-line, parallel point): the stations' names and the
// observations typed, each kept in its own slot of the calculation state,
// the new point's name and its destination surface. Every Process opens
// alike and ends with the first station's name selected; what is computed
// from the stations found in between is the derived dialog's Fix.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "survey/calculations/calc_stations.h"
#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_settings_calculations.h"

struct CalcFixingStation {
    int id;
    std::string SurveyCalcState::*name;
    // Told over the main window when the station is not found.
    const char* notFound;
};

// A direction in D.MMSS, kept in radians; a distance from 0.001 to 100000
// metres; an offset to either side of a line, up to 100000 metres.
enum class CalcObservedKind { kDirection, kDistance, kOffset };

struct CalcFixingObservation {
    int id;
    CalcObservedKind kind;
    double SurveyCalcState::*value;
};

// The fields in the order they are set up and read.
struct CalcFixingLayout {
    std::span<const CalcFixingStation> stations;
    std::span<const CalcFixingObservation> observations;
    int target;
    int surface;
};

// A field of a fixing dialog's table: its label's text and its edit, of id,
// in column 0 (names) or 1 (observations), the edit's top at y in dialog units.
struct CalcFixingField {
    const char* label;
    int id;
    int column;
    int y;
};

// The new point's name under the fields: its label's text and width and its
// edit's top; its destination surface, "Process" and "Close" under it.
struct CalcFixingFoot {
    const char* label;
    int labelWidth;
    int y;
};

// The table of a fixing dialog: the fields in their tab order, then the foot
// with the layout's target and surface.
DlgTemplate surveyCalcFixingTemplate(int id, const char* caption,
                                     std::initializer_list<CalcFixingField> fields,
                                     const CalcFixingFoot& foot, const CalcFixingLayout& layout);

class CCalcFixingDlg : public CSurveyDialog {
public:
    ~CCalcFixingDlg() override;

    // Every field shown from the state, the surface from its destination.
    BOOL OnInitDialog() override;
    // Process: the observations read in turn (one out of range is put back
    // and told, and the Process stops so that the user sees it), the surface
    // taken, the names and observations kept in the state and the stations
    // looked up in turn; once all are found, Fix; then the focus on the
    // first station's name with its whole text selected.
    void OnOK() final;

protected:
    // layout, like table and tips, must outlive the dialog.
    CCalcFixingDlg(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const DbfToolTip> tips,
                   const CalcFixingLayout& layout);

    // The point fixed from the stations found, in the layout's order, and the
    // observations and names the state now holds.
    virtual void Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) = 0;

private:
    // The stations found; none when the Process stops.
    std::vector<CalcStation> TakeFixing();

    struct Fields;
    CalcFixingLayout m_layout;
    std::unique_ptr<Fields> m_fields;
};
