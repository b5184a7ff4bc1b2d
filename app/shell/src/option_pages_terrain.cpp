// The terrain pages: "Terrain", "Spreadsheets", "Pens" and "View 3D".

#include <string>

#include "option_pages.h"
#include "shell/option_settings.h"

namespace {

using K = OptionKind;

// The road pages use the same names, such as kHelp, kSpreadFields and PensTemplate, for different
// contents. The unnamed namespace keeps the two sets apart, so these definitions must stay inside
// it. The prefix comes first because the strings below are built from it in order of definition.
const std::string kHelp = "Dialogs/Option_Settings_Dialog.htm#";
const std::string kTerrainHelp = kHelp + "Terrain";
const std::string kSpreadHelp = kHelp + "Terrain_Spreadsheets";
const std::string kPensHelp = kHelp + "Terrain_Pens";
const std::string kViewHelp = kHelp + "Terrain_View3D";

// Unnamed values count on from the one above, and some runs end right before the next fixed
// number: kFeatPrompt is 1660 and kMaxTache is 1661, so another id placed after kFeatPrompt
// without a value would clash. The same holds for the pens, where kAutoPen stands for 1671 to 1674
// and kErrorPen for 1675 to 1677, directly followed by kCutPen at 1678.
enum : int {
    kSeparator = 1651,
    kSuffix,
    kTacheExt,
    kBooker,
    kPrecLevel,
    kPolySnap,
    kSweep,
    kTerrace,
    kDispSuffix,
    kFeatPrompt,
    kMaxTache = 1661,
    kMaxCross,
    kMaxLevel,
    kMaxTraverse,
    kAutoPen = 1671,
    kErrorPen = 1675,
    kCutPen = 1678,
    kFillPen,
    kToePen,
    kBasePen,
    kWorkPen,
    kPerimPen,
    kDepthBuffer = 1691,
    kColourDepth,
    kFieldOfView,
    kContours,
    kMouseDrag,
    kSoftwareOnly,
};

// The order of the entries pairs each caption with the edit box that follows it; check boxes carry
// their own caption. Only entries with a real id take part in Exchange.
const DlgTemplate kTerrainTemplate{
    0,
    "Terrain",
    {
        {-1, DlgKind::Static, "Separator between degrees, minutes and seconds for printing"},
        {kSeparator, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Default point name suffix for Tache Reduction"},
        {kSuffix, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Additional file extension for Tache files"},
        {kTacheExt, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Field number of orientation station name in Booker files"},
        {kBooker, DlgKind::Edit, ""},
        {kPrecLevel, DlgKind::CheckBox, "4 decimal places in Level Reduction"},
        {-1, DlgKind::Static, "Percentage of screen size for polygon auto-close snap"},
        {kPolySnap, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Rotation angle about eye position for Line of Sight sweep"},
        {kSweep, DlgKind::Edit, ""},
        {kTerrace, DlgKind::CheckBox, "Display lines for terrace surface only during terrace selection"},
        {kDispSuffix, DlgKind::CheckBox, "Display autosuffix together with point name"},
        {kFeatPrompt, DlgKind::CheckBox, "Prompt for confirmation for breaklines over feature lines"},
    },
};

// For text the second limit is a length: 1 for the separator and the suffix, which are kept as
// single characters, and 3 for the extension, which LoadOptionSettings reads with a size of 4 to
// leave room for the terminator. For numbers the pair is a range, and the defaults used on loading
// lie within it, such as 10 for the snap percentage, which is also its upper limit.
const OptionField kTerrainFields[] = {
    {kSeparator, K::kText, 0, 1,
     "Single character to be displayed between the degree, minute and second portions of bearings when "
     "printing"},
    {kSuffix, K::kText, 0, 1,
     "Single character default to be added as a suffix to point names during Tache Reduction"},
    {kTacheExt, K::kText, 0, 3,
     "Extension to be used in addition to the standard DAT file extension when selecting Tache field books "
     "to load"},
    {kBooker, K::kInt, 1, 20,
     "Number of the field that contains the orientation station name in Booker tache files"},
    {kPrecLevel, K::kCheck, 0, 0,
     "Display levels to 4 decimal places rather than the standard 3 in Level Reduction"},
    {kPolySnap, K::kDouble, 1, 10,
     "Percentage of the current screen size to automatically close an indicated polygon"},
    {kSweep, K::kDouble, 1, 10,
     "Angle in degrees by which to increment rotation when doing Line-of-Sight calculations"},
    {kTerrace, K::kCheck, 0, 0,
     "Wnen displaying terraces, temporarily switch off the display of all other lines"},
    {kDispSuffix, K::kCheck, 0, 0,
     "Display any defined autosuffix as part of the point name in the screen display"},
    {kFeatPrompt, K::kCheck, 0, 0,
     "Prompt for confirmation when defining a break line (low importance) over a feature line (high "
     "importance)"},
};

// These counts are starting sizes for a blank sheet that can grow, whereas the road page of the
// same title sets fixed maximums. Keep the two notes distinct when editing either text.
const DlgTemplate kSpreadTemplate{
    0,
    "2Spreadsheets",
    {
        {-1, DlgKind::GroupBox, "Minimum number of spreadsheet rows for ...", "rows"},
        {-1, DlgKind::Static, "Tache reduction", "rows"},
        {kMaxTache, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Tache Cross section reduction", "rows"},
        {kMaxCross, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Level reduction", "rows"},
        {kMaxLevel, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static, "Traverse reduction", "rows"},
        {kMaxTraverse, DlgKind::Edit, "", "rows"},
        {-1, DlgKind::Static,
         "Note: In all cases these are the number of rows in a blank spreadsheet. Should a data file be "
         "loaded that "
         "requires more rows, the spreadsheet will automatically grow to accomodate it. The minimum row "
         "count is 100, "
         "and the maximum 16384."},
    },
};

// The limits have to agree with the note in the template above. LoadOptionSettings clamps the road
// row counts but reads these four as they are stored, so for them the range is given only on this
// page.
const OptionField kSpreadFields[] = {
    {kMaxTache, K::kInt, 100, 16384, "Length of spreadsheet in Tache Reduction fieldbook view"},
    {kMaxCross, K::kInt, 100, 16384,
     "Length of spreadsheet in Tache Cross Sections Reduction fieldbook view"},
    {kMaxLevel, K::kInt, 100, 16384, "Length of spreadsheet in Levels Reduction fieldbook view"},
    {kMaxTraverse, K::kInt, 100, 16384, "Length of spreadsheet in Traverse Reduction fieldbook view"},
};

// Builds two columns, at 7 and 152, by passing the position returned for one group on to the next
// one in the same column. The left column ends with a note and the right one with the perimeter
// group.
DlgTemplate PensTemplate() {
    DlgTemplate t{0, "2Pens", {}, 295, 180};
    int left = AddPenGroup(
        t.controls, "Intelli-Lines", 7, 4,
        {{"Pass 1", kAutoPen}, {"Pass 2", kAutoPen + 1}, {"Pass 3", kAutoPen + 2}, {"Pass 4", kAutoPen + 3}});
    // The position below this group is kept for the note, so the note moves down by itself if
    // either group on the left gains a pen.
    const int below = AddPenGroup(t.controls, "Graphical Error Figure", 7, left,
                                  {{"Inward sighting", kErrorPen},
                                   {"Outward sighting", kErrorPen + 1},
                                   {"Distance only", kErrorPen + 2}});
    int right =
        AddPenGroup(t.controls, "Banks", 152, 4, {{"Cut", kCutPen}, {"Fill", kFillPen}, {"Toe", kToePen}});
    // The old position is read as an argument before the new one is assigned, which is what lets
    // one variable walk down the column.
    right = AddPenGroup(t.controls, "DTM", 152, right,
                        {{"Base surface", kBasePen}, {"Design surface", kWorkPen}});
    AddPenGroup(t.controls, "Perimeters", 152, right, {{"Indicator", kPerimPen}});
    // The note starts at 7 and is 136 wide, so it ends at 143 and stays clear of the right column
    // at 152. Its line breaks are fixed in the text and give four lines; at 8 dialog units each
    // they need 32 of the 34 units of height. A longer text needs a larger height here and perhaps
    // a taller page.
    t.controls.push_back({-1, DlgKind::Static,
                          "For certain functions this pen\nis only read at program start\nand will require a "
                          "program exit\nand restart after a change.",
                          nullptr, 7, below, 136, 34});
    return t;
}

const DlgTemplate kPensTemplate = PensTemplate();

// Pens of one group share a hint, so the text is kept once and the rows below point to it. The
// arrays have static storage, which keeps those pointers valid.
constexpr char kAutoTip[] = "Set indicator colours for the four Intelli-Lines processing passes";
constexpr char kErrorTip[] = "Set indicator colours for the various elements in a Graphical Error Figure";
constexpr char kBanksTip[] =
    "Set indicator colours for the various elements in banks during Terrace Banks generation";
constexpr char kDtmTip[] = "Set indicator colours for the various elements in DTM Grid generation";

// Pens have no range; the two zeros are there because the hint is the fifth value in a row and the
// values are matched by position.
const OptionField kPensFields[] = {
    {kAutoPen, K::kPen, 0, 0, kAutoTip},
    {kAutoPen + 1, K::kPen, 0, 0, kAutoTip},
    {kAutoPen + 2, K::kPen, 0, 0, kAutoTip},
    {kAutoPen + 3, K::kPen, 0, 0, kAutoTip},
    {kErrorPen, K::kPen, 0, 0, kErrorTip},
    {kErrorPen + 1, K::kPen, 0, 0, kErrorTip},
    {kErrorPen + 2, K::kPen, 0, 0, kErrorTip},
    {kCutPen, K::kPen, 0, 0, kBanksTip},
    {kFillPen, K::kPen, 0, 0, kBanksTip},
    {kToePen, K::kPen, 0, 0, kBanksTip},
    {kBasePen, K::kPen, 0, 0, kDtmTip},
    {kWorkPen, K::kPen, 0, 0, kDtmTip},
    {kPerimPen, K::kPen, 0, 0,
     "Set the indicator colour of the perimeter polygon when selecting various items"},
};

// The two drop lists take their values from kBits through Choice, while the other controls are
// plain edit boxes and check boxes.
const DlgTemplate kViewTemplate{
    0,
    "2View 3D",
    {
        {-1, DlgKind::Static, "Depth buffer bits"},
        {kDepthBuffer, DlgKind::ComboDropList, ""},
        {-1, DlgKind::Static, "Colour depth bits"},
        {kColourDepth, DlgKind::ComboDropList, ""},
        {-1, DlgKind::Static, "Field of view"},
        {kFieldOfView, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Contour separation"},
        {kContours, DlgKind::Edit, ""},
        {kMouseDrag, DlgKind::CheckBox, "Enable mouse dragging"},
        {kSoftwareOnly, DlgKind::CheckBox, "Ignore video driver acceleration"},
    },
};

// The field of view is kept between 15 and 45 degrees and loads as 30 if nothing is stored. A
// contour separation of 0 is allowed and adds nothing to the contour heights.
const OptionField kViewFields[] = {
    {kDepthBuffer, K::kList, 0, 0, "Setting will depend on the capabilities of your graphics card"},
    {kColourDepth, K::kList, 0, 0,
     "Setting here should match the colour depth of your Windows Desktop for optimal results"},
    {kFieldOfView, K::kDouble, 15, 45,
     "Vertical field of view in degrees to generate the correct perspective view. See Help for calculation"},
    {kContours, K::kDouble, 0, 50,
     "Value in metres to be added to contour heights in order to prevent contours disappearing"},
    {kMouseDrag, K::kCheck, 0, 0, "Allow mouse dragging to change the view parameters"},
    {kSoftwareOnly, K::kCheck, 0, 0, "Setting will depend on the capabilities of your graphics card"},
};

// Choice is given a position in this array as its last argument, so the order matters: position 1
// is 24 and position 2 is 32. A new value also has to be added to the lists that
// SaveOptionSettings passes to Listed, or it would be replaced when saved.
constexpr int kBits[] = {16, 24, 32};

}  // namespace

CTerrainPage::CTerrainPage(OptionSettings* settings)
    : COptionPage(kTerrainTemplate, kTerrainFields, kTerrainHelp.c_str(), settings) {}

// Runs in both directions according to store. The helper has to suit the type of the member as
// well as the kind in kTerrainFields: Char for single characters, Text for strings and Double for
// the two fractional values.
void CTerrainPage::Exchange(bool store) {
    OptionsTerrain& t = m_settings->terrain;
    Char(kSeparator, t.DMSSeparator, store);
    Char(kSuffix, t.TacheSuffix, store, true);
    Text(kTacheExt, t.TacheExt, store);
    Int(kBooker, t.BookerOrient, store);
    Check(kPrecLevel, t.PrecLevel, store);
    Double(kPolySnap, t.PolySnap, store);
    Double(kSweep, t.Sweep, store);
    Check(kTerrace, t.TerraceLineOnly, store);
    Check(kDispSuffix, t.DispSuffix, store);
    Check(kFeatPrompt, t.FeatPrompt, store);
}

CTerrainSpreadPage::CTerrainSpreadPage(OptionSettings* settings)
    : COptionPage(kSpreadTemplate, kSpreadFields, kSpreadHelp.c_str(), settings) {}

// Covers only the four row counts; the other terrain pages work on different members of the same
// settings, so the order in which pages are exchanged does not matter.
void CTerrainSpreadPage::Exchange(bool store) {
    OptionsTerrain& t = m_settings->terrain;
    Int(kMaxTache, t.MaxTacheObs, store);
    Int(kMaxCross, t.MaxCrossObs, store);
    Int(kMaxLevel, t.MaxLevelObs, store);
    Int(kMaxTraverse, t.MaxTravObs, store);
}

CTerrainPensPage::CTerrainPensPage(OptionSettings* settings)
    : COptionPage(kPensTemplate, kPensFields, kPensHelp.c_str(), settings) {}

// Array pens are matched by offset: AutoPens[0] belongs to control 1671, labelled "Pass 1", and
// AutoPens[3] to 1674, labelled "Pass 4". The loop bounds must equal both the array sizes and the
// number of labels in PensTemplate. The remaining pens are separate members with ids of their own.
void CTerrainPensPage::Exchange(bool store) {
    OptionsTerrain& t = m_settings->terrain;
    for (int i = 0; i < 4; ++i)
        Pen(kAutoPen + i, t.AutoPens[i], store);
    for (int i = 0; i < 3; ++i)
        Pen(kErrorPen + i, t.ErrorPens[i], store);
    Pen(kCutPen, t.CutPen, store);
    Pen(kFillPen, t.FillPen, store);
    Pen(kToePen, t.ToePen, store);
    Pen(kBasePen, t.DTMBasePen, store);
    Pen(kWorkPen, t.DTMWorkPen, store);
    Pen(kPerimPen, t.PerimPen, store);
}

CView3DPage::CView3DPage(OptionSettings* settings)
    : COptionPage(kViewTemplate, kViewFields, kViewHelp.c_str(), settings) {}

// The view options have a page of their own but are stored in the terrain settings, next to the
// values of the other three pages.
void CView3DPage::Exchange(bool store) {
    OptionsTerrain& t = m_settings->terrain;
    // The last argument picks the fallback entry of kBits, here 32 bits and 24 for the colour
    // depth below. These are also the defaults on loading and the values Listed falls back to on
    // saving, so the three places must agree.
    Choice(kDepthBuffer, t.DepthBuffer, store, kBits, 2);
    Choice(kColourDepth, t.ColourDepth, store, kBits, 1);
    Double(kFieldOfView, t.FOV, store);
    Double(kContours, t.ContourSeparation, store);
    Check(kMouseDrag, t.MouseDrag, store);
    Check(kSoftwareOnly, t.SoftwareOnly, store);
}
