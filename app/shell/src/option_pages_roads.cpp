// The road pages: "Vazuv", "Spreadsheets" and "Pens".

#include <string>

#include "core/defaults.h"
#include "option_pages.h"
#include "shell/option_settings.h"

namespace {

using K = OptionKind;

// These strings are built during static initialisation in the order they are written, so the
// shared prefix has to stay above the three that append to it. Each result is the help page plus
// an anchor, for example "Dialogs/Option_Settings_Dialog.htm#Roads_Pens".
const std::string kHelp = "Dialogs/Option_Settings_Dialog.htm#";
const std::string kRoadsHelp = kHelp + "Vazuv";
const std::string kSpreadHelp = kHelp + "Roads_Spreadsheets";
const std::string kPensHelp = kHelp + "Roads_Pens";

// Control ids tie each control in a template to its row in a field table and its call in Exchange.
// Names without a value count on from the one above, so kWizard is 1702 and kCardsExt is 1709. Pen
// groups are addressed as base plus index, so the ids after a base are taken even though they have
// no name: kVertPen covers 1722 and 1723, kPipePen 1724 to 1726. Widening a group means moving the
// ids that follow it.
enum : int {
    kMaxRoads = 1701,
    kWizard,
    kTrh,
    kHorizontal,
    kVertical,
    kShowVpi,
    kTextSize,
    kBoxOut,
    kCardsExt,
    kMaxHor = 1711,
    kMaxVer,
    kEdge,
    kMaxPipe,
    kEdgeFocus,
    kVertFocus,
    kPipeFocus,
    kCentreline = 1721,
    kVertPen = 1722,
    kPipePen = 1724,
    kIntersectionPen = 1727,
    kTempPen = 1730,
    kLayerPen = 1732,
    kKerbPen = 1733,
};

// Captions and notes have the id -1 because no field row or Exchange call refers to them. A
// control the user can change needs its own id here, a row in kRoadsFields and a call in
// CRoadsPage::Exchange, all of the same kind.
const DlgTemplate kRoadsTemplate{
    0,
    "Vazuv",
    {
        {-1, DlgKind::Static, "Maximum number of road files*   (min. 100, max. 250)"},
        {kMaxRoads, DlgKind::Edit, ""},
        {kWizard, DlgKind::CheckBox, "Use Interactive Road Expert"},
        {kTrh, DlgKind::CheckBox, "Use TRH format when slaving Edge Control"},
        {kHorizontal, DlgKind::CheckBox,
         "Use element entry for horizontal alignment instead of PIs and radii"},
        {kVertical, DlgKind::CheckBox, "Use element entry for vertical alignment instead of VPIs"},
        {kShowVpi, DlgKind::CheckBox, "Display VPI names when editing a vertical alignment"},
        {-1, DlgKind::Static, "Text Size for Horizontal PI Names and Warnings"},
        {kTextSize, DlgKind::Edit, ""},
        {kBoxOut, DlgKind::CheckBox, "Box out"},
        {-1, DlgKind::Static, "Extension to use when importing CARDS cross section files"},
        {kCardsExt, DlgKind::Edit, ""},
        {-1, DlgKind::Static, kStartNote},
    },
};

// The two numbers in a row are limits whose meaning follows the kind: lowest and highest value for
// a number, while for text the second is the longest length. Thus the extension may have 3
// characters, which agrees with the size of 4, terminator included, that LoadOptionSettings uses
// to read CardsExt. Check boxes have no limits and carry 0, 0 just to reach the hint.
const OptionField kRoadsFields[] = {
    {kMaxRoads, K::kInt, 100, 250, "Specify the maximum numbers of roads per project (100 - 250)"},
    {kWizard, K::kCheck, 0, 0, "Check this button to enable the Interactive Vazuv Expert"},
    {kTrh, K::kCheck, 0, 0,
     "If this option is checked then the distance given for the development length will be applied from the "
     "stage "
     "where the grade is 0 (flat) until it is fully developed"},
    {kHorizontal, K::kCheck, 0, 0,
     "Check this option to enter horizontal alignments by element (straights and curves) rather than by PI "
     "(with "
     "associated curve radius)"},
    {kVertical, K::kCheck, 0, 0,
     "Check this option to enter vertical alignments by element (grades) rather than by VPI (with associated "
     "curve "
     "length)"},
    {kShowVpi, K::kCheck, 0, 0,
     "Check this option to have VPI names displayed during graphical editing of vertical alignments"},
    {kTextSize, K::kInt, 0, 500, "Enter the text size for the HPI names and warnings"},
    {kBoxOut, K::kCheck, 0, 0, "Check this option to box out the HPI names and warnings"},
    {kCardsExt, K::kText, 0, 3,
     "Enter the default extension to be used when selecting data files for CARDS cross section import"},
};

const DlgTemplate kSpreadTemplate{
    0,
    "2Spreadsheets",
    {
        {-1, DlgKind::GroupBox, "Maximum number of spreadsheet rows for ...", "rows"},
        {-1, DlgKind::Static, "Horizontal alignment", "rows"},
        {kMaxHor, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Vertical alignment", "rows"},
        {kMaxVer, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Edge control", "rows"},
        {kEdge, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Pipes", "rows"},
        {kMaxPipe, DlgKind::Edit, "", "rows"},
        {kEdgeFocus, DlgKind::CheckBox, "Focus to Spreadsheet on Edit Super"},
        {kVertFocus, DlgKind::CheckBox, "Focus to Spreadsheet on Vertical Edit"},
        {kPipeFocus, DlgKind::CheckBox, "Focus to Spreadsheet on Pipe Edit"},
        {-1, DlgKind::Static,
         "Note: In all cases these are the number of rows in any spreadsheet. Should a data file be loaded "
         "that "
         "requires more rows, an error will be given due to memory constraints. The minimum row count is "
         "100, and "
         "the maximum 16384."},
    },
};

// The limits 100 and 16384 are repeated in the note of the template above and in the clamping that
// LoadOptionSettings applies to the same four row counts. Change all three together, or a value
// accepted on the page will come back altered after the next load.
const OptionField kSpreadFields[] = {
    {kMaxHor, K::kInt, 100, 16384, "Enter the maximum number of Horizontal Alignment spreadsheet rows"},
    {kMaxVer, K::kInt, 100, 16384, "Enter the maximum number of Vertical Alignment spreadsheet rows"},
    {kEdge, K::kInt, 100, 16384, "Enter the maximum number of Edge Control spreadsheet rows"},
    {kMaxPipe, K::kInt, 100, 16384, "Enter the maximum number of Pipe Alignment spreadsheet rows"},
    {kEdgeFocus, K::kCheck, 0, 0,
     "Check this options to set the input focus to the spreadsheet window when running Edit Super"},
    {kVertFocus, K::kCheck, 0, 0,
     "Check this options to set the input focus to the spreadsheet window when running Vertical Edit"},
    {kPipeFocus, K::kCheck, 0, 0,
     "Check this options to set the input focus to the spreadsheet window when running Pipe Edit"},
};

// Lays out the pen groups in two columns, starting at 7 and 152. AddPenGroup appends a group's
// controls and returns the position at which the next group in that column starts, so the groups
// must be added from top to bottom.
DlgTemplate PensTemplate() {
    DlgTemplate t{0, "2Pens", {}, 295, 160};
    int left = AddPenGroup(t.controls, "Horizontal alignment", 7, 4, {{"Centreline", kCentreline}});
    left = AddPenGroup(t.controls, "Vertical alignment Carriageways", 7, left,
                       {{"Left", kVertPen}, {"Right", kVertPen + 1}});
    AddPenGroup(t.controls, "Pipeline", 7, left,
                {{"Pipe", kPipePen}, {"Ground", kPipePen + 1}, {"Invert", kPipePen + 2}});
    // The right column starts again from 4 and keeps its own running position, so its groups do
    // not depend on the height of those on the left.
    const int right = AddPenGroup(t.controls, "Intersection", 152, 4,
                                  {{"Centreline", kIntersectionPen},
                                   {"Geometry", kIntersectionPen + 1},
                                   {"Edge", kIntersectionPen + 2}});
    AddPenGroup(
        t.controls, "Template Editor", 152, right,
        {{"Ground", kTempPen}, {"Template", kTempPen + 1}, {"Layerworks", kLayerPen}, {"Kerbs", kKerbPen}});
    return t;
}

const DlgTemplate kPensTemplate = PensTemplate();

// One row per pen control made in PensTemplate, using the same base plus index ids. A pen added to
// a group there needs a row here and a call in CRoadPensPage::Exchange as well.
const OptionField kPensFields[] = {
    {kCentreline, K::kPen},
    {kVertPen, K::kPen},
    {kVertPen + 1, K::kPen},
    {kPipePen, K::kPen},
    {kPipePen + 1, K::kPen},
    {kPipePen + 2, K::kPen},
    {kIntersectionPen, K::kPen},
    {kIntersectionPen + 1, K::kPen},
    {kIntersectionPen + 2, K::kPen},
    {kTempPen, K::kPen},
    {kTempPen + 1, K::kPen},
    {kLayerPen, K::kPen},
    {kKerbPen, K::kPen},
};

// The road library's own defaults for the two keys the page keeps itself.
constexpr int kLayerPenDefault = 1;
constexpr int kKerbPenDefault = 8;

}  // namespace

// The template, the field table and the help string all have static storage, and the string is
// const, so the pointer from c_str() stays valid for as long as any page exists.
CRoadsPage::CRoadsPage(OptionSettings* settings)
    : COptionPage(kRoadsTemplate, kRoadsFields, kRoadsHelp.c_str(), settings) {}

// The same list of calls serves both directions, with store passed on to each helper to choose
// between them. A setting added here is therefore both shown and taken back.
void CRoadsPage::Exchange(bool store) {
    // This has to be a reference: the helpers change the sheet's shared settings through it, and
    // edits made to a copy would be lost on return. The settings pointer must not be null.
    OptionsRoads& r = m_settings->roads;
    Int(kMaxRoads, r.MaxRoads, store);
    Check(kWizard, r.WizardPrompt, store);
    Check(kTrh, r.TRHFormat, store);
    Check(kHorizontal, r.Horizontal, store);
    Check(kVertical, r.Vertical, store);
    Check(kShowVpi, r.ShowVPI, store);
    Int(kTextSize, r.PITextSize, store);
    Check(kBoxOut, r.PITextBox, store);
    Text(kCardsExt, r.CardsExt, store);
}

CRoadsSpreadPage::CRoadsSpreadPage(OptionSettings* settings)
    : COptionPage(kSpreadTemplate, kSpreadFields, kSpreadHelp.c_str(), settings) {}

// Works on the same roads settings as CRoadsPage but touches none of the same members, so the two
// pages cannot overwrite each other's values.
void CRoadsSpreadPage::Exchange(bool store) {
    OptionsRoads& r = m_settings->roads;
    Int(kMaxHor, r.MaxHorCurve, store);
    Int(kMaxVer, r.MaxVerCurve, store);
    Int(kEdge, r.EdgeControl, store);
    Int(kMaxPipe, r.MaxPipe, store);
    Check(kEdgeFocus, r.EdgeSpreadFocus, store);
    Check(kVertFocus, r.VertSpreadFocus, store);
    Check(kPipeFocus, r.PipeSpreadFocus, store);
}

CRoadPensPage::CRoadPensPage(OptionSettings* settings)
    : COptionPage(kPensTemplate, kPensFields, kPensHelp.c_str(), settings) {}

BOOL CRoadPensPage::OnSetActive() {
    // The keys are read on the first activation only. If the user picks kerb pen 3, looks at
    // another page and comes back, a second read would replace the 3 with the value still in the
    // defaults store.
    if (!m_keysRead) {
        m_layerPen = coreGetDefaultInt("Vazuv", "LayerPen", kLayerPenDefault);
        m_kerbPen = coreGetDefaultInt("Vazuv", "KerbPen", kKerbPenDefault);
        m_keysRead = true;
    }
    // The base class is called last so that both members already hold their values when it
    // activates the page.
    return COptionPage::OnSetActive();
}

void CRoadPensPage::Exchange(bool store) {
    OptionsRoads& r = m_settings->roads;
    Pen(kCentreline, r.CLPen, store);
    // Index 0 is the left carriageway and 1 the right, matching the order of the labels in
    // PensTemplate.
    for (int i = 0; i < 2; ++i)
        Pen(kVertPen + i, r.VertPens[i], store);
    // Pipe and intersection pens share a loop only because both groups have three entries; if one
    // grows, they need separate loops.
    for (int i = 0; i < 3; ++i) {
        Pen(kPipePen + i, r.PipePens[i], store);
        Pen(kIntersectionPen + i, r.IntersectionPens[i], store);
    }
    for (int i = 0; i < 2; ++i)
        Pen(kTempPen + i, r.TempPens[i], store);
    // These two pens go to members of the page, since LoadOptionSettings and SaveOptionSettings do
    // not handle their keys.
    Pen(kLayerPen, m_layerPen, store);
    Pen(kKerbPen, m_kerbPen, store);
}

// Writes the members, not the controls, so it relies on OnSetActive having read the keys and on
// Exchange having stored the user's choices.
void CRoadPensPage::OnOK() {
    // Kept with the sheet's other settings: nothing is written unless OK is pressed.
    coreSetDefaultInt("Vazuv", "LayerPen", m_layerPen);
    coreSetDefaultInt("Vazuv", "KerbPen", m_kerbPen);
    // SaveOptionSettings flushes after its own writes, but these two keys are not among them, so
    // the page flushes for itself and need not care which of the two runs first.
    coreFlushDefault();
}
