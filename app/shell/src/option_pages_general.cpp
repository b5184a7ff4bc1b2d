// The general, axis-label, survey, plot and report-window pages.

#include <cstdlib>
#include <string>

#include "database/points/names_table.h"
#include "option_pages.h"
#include "platform/ui/message_box.h"
#include "shell/option_settings.h"

namespace {

using K = OptionKind;

constexpr char kHelp[] = "Dialogs/Option_Settings_Dialog.htm";
// A page keeps a bare pointer to its anchor, so the joined strings are constants of the whole file
// and stay alive. This one reads Dialogs/Option_Settings_Dialog.htm#General.
const std::string kGeneralHelp = std::string(kHelp) + "#General";
const std::string kSouthHelp = std::string(kHelp) + "#South";
const std::string kNorthHelp = std::string(kHelp) + "#North";
const std::string kSurveyHelp = std::string(kHelp) + "#Survey";
const std::string kPlotHelp = std::string(kHelp) + "#Plot";
const std::string kOutputHelp = std::string(kHelp) + "#Output_Window";

// An id ties three places together: the template that creates the control, the field row that sets
// it up and the Exchange line that moves its value. Ids run on by one within a group, so kToolTips
// is 1605 and kLongZ is 1616.
enum : int {
    kDtmRam = 1601,
    kRoadWindow,
    kDelimiter,
    kDefaultPen,
    kToolTips,
    kShortH = 1611,
    kShortV,
    kShortZ,
    kLongH,
    kLongV,
    kLongZ,
    kRadius = 1621,
    kMossCols,
    kNamesListMax,
    kNamesListNum,
    kLongLines = 1631,
    kInterp,
    kIgnoreZeros,
    kSplitHeights,
    // Stands for five ids, 1641 to 1645, written as kMaxLines to kMaxLines + 4. The last four have
    // no names, so a new name put straight after this one would collide with them.
    kMaxLines = 1641,
    kFontSize = 1646,
    kRightMargin,
};

// The controls here carry explicit coordinates, unlike those of the other templates below. Labels
// have the id -1, as no code looks them up. The pen is declared as an owner-drawn push button, and
// OnInitDialog puts a CColourButton on it.
const DlgTemplate kGeneralTemplate{
    0,
    "General",
    {
        {-1, DlgKind::Static, "Percentage RAM allocated to DTM *", nullptr, 7, 9, 150, 8},
        {kDtmRam, DlgKind::Edit, "", nullptr, 160, 7, 40, 12},
        {-1, DlgKind::Static, "(Min. 25%, Max 75%)", nullptr, 206, 9, 85, 8},
        {kRoadWindow, DlgKind::CheckBox, "Permanent Road window *", nullptr, 7, 26, 200, 10},
        {-1, DlgKind::Static, "Delimiter", nullptr, 7, 44, 150, 8},
        {kDelimiter, DlgKind::Edit, "", nullptr, 160, 42, 40, 12},
        {-1, DlgKind::Static, "Default pen *", nullptr, 7, 61, 150, 8},
        {kDefaultPen, DlgKind::PushButton, "", nullptr, 160, 59, 40, 12, BS_OWNERDRAW},
        {kToolTips, DlgKind::CheckBox, "Display dialog tooltips*", nullptr, 7, 78, 200, 10},
        {-1, DlgKind::Static, kStartNote, nullptr, 7, 150, 281, 24},
    },
    295,
    180,
};

// Number rows give the range handed to their edit; check and pen rows leave it at 0, where it is
// not used. The delimiter is edited as a character code, not as the character: 44 stands for a
// comma and 9 for a tab.
const OptionField kGeneralFields[] = {
    {kDtmRam, K::kInt, 25, 75,
     "Enter the percentage of physical RAM (from 25 to 75 percent) that must be allocated for DTM point "
     "caching"},
    {kRoadWindow, K::kCheck, 0, 0, "Check this option to have the Road window permanently displayed"},
    {kDelimiter, K::kInt, 0, 255,
     "Enter the ASCII code of the delimiter to be used during some DTM export functions"},
    {kDefaultPen, K::kPen, 0, 0,
     "Click this button to set the CAD pen colour for drawing all design items that do not have an "
     "associated pen"},
    {kToolTips, K::kCheck, 0, 0,
     "Check this option to display tips when you hover your cursor over dialog controls"},
};

// Builds the page of either hemisphere with the same ids, which lets one Exchange serve both. The
// ids do not clash, since each page looks controls up in its own dialog. The names "short" and
// "long" are shared by a group box and the controls that belong with it.
DlgTemplate LabelsTemplate(const char* title) {
    return DlgTemplate{
        0,
        title,
        {
            {-1, DlgKind::Static, "Axis labels"},
            {-1, DlgKind::GroupBox, "Short", "short"},
            {-1, DlgKind::Static, "Horizontal", "short"},
            {kShortH, DlgKind::Edit, "", "short"},
            {-1, DlgKind::Static, "Vertical", "short"},
            {kShortV, DlgKind::Edit, "", "short"},
            {-1, DlgKind::Static, "Heights", "short"},
            {kShortZ, DlgKind::Edit, "", "short"},
            {-1, DlgKind::GroupBox, "Long", "long"},
            {-1, DlgKind::Static, "Horizontal", "long"},
            {kLongH, DlgKind::Edit, "", "long"},
            {-1, DlgKind::Static, "Vertical", "long"},
            {kLongV, DlgKind::Edit, "", "long"},
            {-1, DlgKind::Static, "Heights", "long"},
            {kLongZ, DlgKind::Edit, "", "long"},
        },
    };
}

const DlgTemplate kSouthTemplate = LabelsTemplate("2Southern Hemisphere");
const DlgTemplate kNorthTemplate = LabelsTemplate("2Northern Hemisphere");

// In text rows the second number is the length limit set by OnInitDialog. It is 1 for a short
// label, because Char keeps a single character, and 256 for a long one.
const OptionField kSouthFields[] = {
    {kShortH, K::kText, 0, 1,
     "Enter a single character value to be used to label the Horizontal axis for Southern Hemisphere "
     "projects"},
    {kShortV, K::kText, 0, 1,
     "Enter a single character value to be used to label the Vertical axis for Southern Hemisphere projects"},
    {kShortZ, K::kText, 0, 1,
     "Enter a single character value to be used to label the Heights for Southern Hemisphere projects"},
    {kLongH, K::kText, 0, 256,
     "Enter a name to be used to label the Horizontal axis for Southern Hemisphere projects"},
    {kLongV, K::kText, 0, 256,
     "Enter a name to be used to label the Vertical axis for Southern Hemisphere projects"},
    {kLongZ, K::kText, 0, 256,
     "Enter a name to be used to label the Heights for Southern Hemisphere projects"},
};
// Ids and limits have to match the southern rows, because both pages share one Exchange; the tips
// are what differs.
const OptionField kNorthFields[] = {
    {kShortH, K::kText, 0, 1,
     "Enter a single character value to be used to label the Horizontal axis for Northern Hemisphere "
     "projects"},
    {kShortV, K::kText, 0, 1,
     "Enter a single character value to be used to label the Vertical axis for Northern Hemisphere projects"},
    {kShortZ, K::kText, 0, 1,
     "Enter a single character value to be used to label the Heights for Northern Hemisphere projects"},
    {kLongH, K::kText, 0, 256,
     "Enter a name to be used to label the Horizontal axis for Northern Hemisphere projects"},
    {kLongV, K::kText, 0, 256,
     "Enter a name to be used to label the Vertical axis for Northern Hemisphere projects"},
    {kLongZ, K::kText, 0, 256,
     "Enter a name to be used to label the Heights for Northern Hemisphere projects"},
};

// The drop-down list is created empty; Choice adds its items when the page is first activated.
const DlgTemplate kSurveyTemplate{
    0,
    "Survey",
    {
        {-1, DlgKind::Static, "Screening radius for ASCII Serial import"},
        {kRadius, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Number of data columns for MOSS export"},
        {kMossCols, DlgKind::ComboDropList, ""},
        {-1, DlgKind::Static, "Number of entries in names list"},
        {kNamesListMax, DlgKind::Edit, ""},
        {kNamesListNum, DlgKind::CheckBox, "Include numerical names"},
    },
};

// The names limit is a text row, so its 5 counts characters, enough for 32000, and is no range.
// The value itself is tested in Validate, which keeps the page open instead of correcting the
// number.
const OptionField kSurveyFields[] = {
    {kRadius, K::kDouble, 0, 1000,
     "Radius in metres within which successive coordinates in a Serial file import will be screened out"},
    {kMossCols, K::kList, 0, 0, "Number of data columns to generated during a MOSS file export"},
    {kNamesListMax, K::kText, 0, 5, "Maximum limit of point names to be stored in the Names list"},
    {kNamesListNum, K::kCheck, 0, 0, "Include numerical names in the Names list"},
};

const DlgTemplate kPlotTemplate{
    0,
    "Plot",
    {
        {-1, DlgKind::Static, "Number of lines plotted/labelled in a long section and cross section"},
        {kLongLines, DlgKind::Edit, ""},
        {kInterp, DlgKind::CheckBox, "Interpolate long section level for 0 values"},
        {kIgnoreZeros, DlgKind::CheckBox, "Ignore 0 values when plotting Long Sections"},
        {kSplitHeights, DlgKind::CheckBox, "Split height labels into two at the decimal point"},
    },
};

// Of these rows just the line count gets an object in OnInitDialog; the check boxes are read and
// set by id alone.
const OptionField kPlotFields[] = {
    {kLongLines, K::kInt, 10, 100,
     "Enter the maximum number of lines that can be generated when plotting long- or cross sections"},
    {kInterp, K::kCheck, 0, 0,
     "Check this option to interpolate elevations for Zero elevations when plotting Longsections"},
    {kIgnoreZeros, K::kCheck, 0, 0,
     "Check this option to ignore all Zero elevations when plotting Long Sections"},
    {kSplitHeights, K::kCheck, 0, 0,
     "Check this option to split decimal heights into two text entities, with point at the origin"},
};

constexpr char kLinesTip[] =
    "Number of lines of output that should be retained at any time for the various output windows";

// The five line edits follow the order of MaxLines: DTM/Vazuv is element 0, Sewer 1, Storm 2,
// Water 3 and Map 4. Reordering the labels without the ids would show one limit under another's
// name.
const DlgTemplate kOutputTemplate{
    0,
    "Output Window",
    {
        {-1, DlgKind::GroupBox, "Number of lines retained in memory", "lines"},
        {-1, DlgKind::Static, "DTM/Vazuv", "lines"},
        {kMaxLines, DlgKind::Edit, "", "lines"},
        {-1, DlgKind::Static, "Sewer", "lines"},
        {kMaxLines + 1, DlgKind::Edit, "", "lines"},
        {-1, DlgKind::Static, "Storm", "lines"},
        {kMaxLines + 2, DlgKind::Edit, "", "lines"},
        {-1, DlgKind::Static, "Water", "lines"},
        {kMaxLines + 3, DlgKind::Edit, "", "lines"},
        {-1, DlgKind::Static, "Map", "lines"},
        {kMaxLines + 4, DlgKind::Edit, "", "lines"},
        {-1, DlgKind::Static,
         "NOTE: It is not advisable to set the line values too high as it consumes memory that should be "
         "used by "
         "the main program. Only set a value greater than the default 1000 if you have a very good reason "
         "for doing "
         "so.",
         "lines"},
        {-1, DlgKind::GroupBox, "Display/Print Font", "font"},
        {-1, DlgKind::Static, "Font size (points)", "font"},
        {kFontSize, DlgKind::Edit, "", "font"},
        {-1, DlgKind::Static, "Right margin marker at", "font"},
        {kRightMargin, DlgKind::Edit, "", "font"},
        {-1, DlgKind::Static, "characters", "font"},
        {-1, DlgKind::Static,
         "Note: All items are only read at program start. Changes made here will only be available after the "
         "program is exited and restarted."},
    },
};

// Each limit needs a row of its own, because set-up and tool tips match single ids. The common
// range of 100 to 10000 includes the default of 1000 that the page's note mentions.
const OptionField kOutputFields[] = {
    {kMaxLines, K::kInt, 100, 10000, kLinesTip},
    {kMaxLines + 1, K::kInt, 100, 10000, kLinesTip},
    {kMaxLines + 2, K::kInt, 100, 10000, kLinesTip},
    {kMaxLines + 3, K::kInt, 100, 10000, kLinesTip},
    {kMaxLines + 4, K::kInt, 100, 10000, kLinesTip},
    {kFontSize, K::kInt, 8, 24, "Display/print font size (in points)"},
    {kRightMargin, K::kInt, 0, 256, "The position at which a right margin marker should be displayed"},
};

// A position in this array is also the position in the list, so a change here must be matched by
// the fallback index passed in CSurveyPage::Exchange.
constexpr int kMossChoices[] = {3, 6};

}  // namespace

// The template and help string are built at program start, so a page must not be created while
// another file's globals are still being initialised.
CGeneralPage::CGeneralPage(OptionSettings* settings)
    : COptionPage(kGeneralTemplate, kGeneralFields, kGeneralHelp.c_str(), settings) {}

// One list of calls serves both directions: with store false each helper fills its control from g,
// with store true it writes the control's value back. A setting left out here would be neither
// shown nor saved.
void CGeneralPage::Exchange(bool store) {
    OptionsGlobal& g = m_settings->global;
    Int(kDtmRam, g.DTMRam, store);
    Check(kRoadWindow, g.RoadWindow, store);
    Int(kDelimiter, g.Delimiter, store);
    Pen(kDefaultPen, g.DefaultPen, store);
    Check(kToolTips, g.ToolTips, store);
}

CAxisLabelsPage::CAxisLabelsPage(const DlgTemplate& table, std::span<const OptionField> fields,
                                 const char* helpAnchor, OptionSettings* settings, bool southern)
    : COptionPage(table, fields, helpAnchor, settings), m_southern(southern) {}

void CAxisLabelsPage::Exchange(bool store) {
    OptionsGlobal& g = m_settings->global;
    // One array holds the three single-character labels of a hemisphere: element 0 is horizontal,
    // 1 vertical and 2 heights.
    char* labels = m_southern ? g.SHAxisLabel : g.NHAxisLabel;
    // With commaEmpty left at false a comma is a valid label, and an empty edit stores 0.
    Char(kShortH, labels[0], store);
    Char(kShortV, labels[1], store);
    Char(kShortZ, labels[2], store);
    // The choice yields the string inside the settings and not a copy, so Text can write to it
    // when storing.
    Text(kLongH, m_southern ? g.SHAxis : g.NHAxis, store);
    Text(kLongV, m_southern ? g.SVAxis : g.NVAxis, store);
    Text(kLongZ, m_southern ? g.SZAxis : g.NZAxis, store);
}

// The flag has to agree with the tables: with false, this page would edit the northern labels
// under the southern title.
CSouthLabelsPage::CSouthLabelsPage(OptionSettings* settings)
    : CAxisLabelsPage(kSouthTemplate, kSouthFields, kSouthHelp.c_str(), settings, true) {}

CNorthLabelsPage::CNorthLabelsPage(OptionSettings* settings)
    : CAxisLabelsPage(kNorthTemplate, kNorthFields, kNorthHelp.c_str(), settings, false) {}

CSurveyPage::CSurveyPage(OptionSettings* settings)
    : COptionPage(kSurveyTemplate, kSurveyFields, kSurveyHelp.c_str(), settings) {}

void CSurveyPage::Exchange(bool store) {
    OptionsSurvey& v = m_settings->survey;
    Double(kRadius, v.Radius, store);
    // The 1 is the index of 6 in kMossChoices: a column count other than 3 or 6 shows as 6 and is
    // saved as 6 when the page is left.
    Choice(kMossCols, v.MossCols, store, kMossChoices, 1);
    // The limit is a number but its edit is plain text, so it travels through a string: 500 is
    // shown as "500", and on storing the string is replaced by the edit's text before it is
    // converted.
    std::string names = std::to_string(v.NamesListMax);
    Text(kNamesListMax, names, store);
    // The conversion reports no errors and needs none: OnKillActive runs Validate first, so the
    // text is a whole number from 0 to 32000 here.
    if (store)
        v.NamesListMax = std::atoi(names.c_str());
    Check(kNamesListNum, v.NamesListNum, store);
}

// OnKillActive calls this before Exchange, so a refusal leaves all the survey settings as they
// were, the radius included.
bool CSurveyPage::Validate() {
    // The data exchange of an integer field: a whole number from 0 to 32000, or the page stays.
    std::string text;
    GetDlgItem(kNamesListMax)->GetWindowText(text);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The conversion must have used the whole text: "12a" stops at the a and is refused. Blanks
    // alone are refused too, because end then still points at the first blank.
    const bool whole = !text.empty() && end != nullptr && *end == 0;
    // A number such as 99999 fits the edit and converts, so it is this range test that turns it
    // away.
    if (whole && value >= 0 && value <= 32000)
        return true;
    MessageBox(m_hWnd, "Please enter an integer between 0 and 32000.", "Terravane",
               MB_OK | MB_ICONEXCLAMATION);
    // The focus is set after the message has been closed, which puts the user back in the edit to
    // correct it.
    GetDlgItem(kNamesListMax)->SetFocus();
    return false;
}

// Runs each time the page is left successfully, whether or not a value was changed.
void CSurveyPage::AfterStore() {
    // The names list follows the new limits when next asked for.
    dbfSetNamesOld(1);
}

CPlotPage::CPlotPage(OptionSettings* settings)
    : COptionPage(kPlotTemplate, kPlotFields, kPlotHelp.c_str(), settings) {}

// The line count goes through an edit with the range 10 to 100, while the three options are stored
// as 0 or 1.
void CPlotPage::Exchange(bool store) {
    OptionsPlot& p = m_settings->plot;
    Int(kLongLines, p.LongLines, store);
    Check(kInterp, p.InterpLSZeros, store);
    Check(kIgnoreZeros, p.IgnoreLSZeroVals, store);
    Check(kSplitHeights, p.SplitHgtDecimal, store);
}

COutputPage::COutputPage(OptionSettings* settings)
    : COptionPage(kOutputTemplate, kOutputFields, kOutputHelp.c_str(), settings) {}

void COutputPage::Exchange(bool store) {
    OptionsOutput& o = m_settings->output;
    // Relies on unbroken ids from kMaxLines on and on five elements in MaxLines: i = 3 ties id
    // 1644, the Water edit, to MaxLines[3].
    for (int i = 0; i < 5; ++i)
        Int(kMaxLines + i, o.MaxLines[i], store);
    Int(kFontSize, o.FontSize, store);
    Int(kRightMargin, o.RMargin, store);
}
