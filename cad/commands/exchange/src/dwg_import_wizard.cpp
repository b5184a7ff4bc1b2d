/*
 * Runs a two-page wizard that sets up a DWG import and reports whether it was finished. The first
 * page turns the drawing's extents and view twist into a suggested scale, units and coordinate
 * system, and writes the choices into the caller's settings bytes and the shared import checks
 * when it loses activation. The second page edits a font map kept in an INI list, which also holds
 * the pen map of the first page. A callback registered at program start builds the wizard, so the
 * import driver needs no direct call to it.
 */
#include "cad/exchange/dwg_import_wizard.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/exchange/dxf_settings_dlg.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "core/ini_list.h"
#include "platform/ui/controls.h"

namespace {

using D = DrawingDefaultsLayout;
constexpr double kPi = 3.14159265358979323846;
constexpr int kMeter = 1;
constexpr int kFontRows = 100, kFontCells = 32;

// The order is the units code itself: the combo is filled in this order, its selection index is
// stored as kUnitsCode, and the same index picks a factor in kUnitFactors. Reordering one table
// alone would change the meaning of stored settings.
const char* const kUnitNames[9] = {"mm",   "meter", "inches", "user defined", "feet inches",
                                   "feet", "yard",  "km",     "mile"};
// Length of one unit in 1/100000 mm, so mm is 100000 and an inch 2540000 (25.4 mm). Feet inches
// and feet share a factor, and user defined counts as metres.
const double kUnitFactors[9] = {100000,   100000000, 2540000,      100000000,   30480000,
                                30480000, 91440000,  100000000000, 160934400000};
// Sheets of the papers 0 to 14 (short side, long side, mm).
const double kSheets[15][2] = {{863.6, 1117.6}, {558.8, 863.6},  {431.8, 558.8}, {279.4, 431.8},
                               {215.9, 279.4},  {215.9, 355.6},  {711.2, 1016},  {457.2, 609.6},
                               {609.6, 914.4},  {914.4, 1219.2}, {841, 1189},    {594, 841},
                               {420, 594},      {297, 420},      {210, 297}};

const DlgTemplate kPage0{
    CDWGImportPage0::IDD,
    "DWG Import : Coordinate system, Scaling and Pen Mappings",
    {
        {CDWGImportPage0::kStatus, DlgKind::Static, "Drawing extents set", "status"},
        {1, DlgKind::Static, "Paper Size", "paper"},
        {CDWGImportPage0::kPaper, DlgKind::ComboDropList, "", "paper"},
        {2, DlgKind::Static, "Scale Ratio 1:", "scale"},
        {CDWGImportPage0::kScale, DlgKind::Edit, "", "scale"},
        {CDWGImportPage0::kUnitsLabel, DlgKind::Static, "AutoCAD units", "units"},
        {CDWGImportPage0::kUnits, DlgKind::ComboDropList, "", "units"},
        {CDWGImportPage0::kCentre, DlgKind::CheckBox, "Centre Drawing on Paper", "checks"},
        {CDWGImportPage0::kNegate, DlgKind::CheckBox, "Negate Survey Coordinates", "checks"},
        {3, DlgKind::GroupBox, "Coordinate System", "system"},
        {CDWGImportPage0::kCartesian, DlgKind::RadioButton, "&Cartesian", "system"},
        {4, DlgKind::Static, "&Surveyor", "system"},
        {CDWGImportPage0::kNorthern, DlgKind::RadioButton, "No&rthern Hemisphere", "system"},
        {CDWGImportPage0::kSouthern, DlgKind::RadioButton, "So&uthern Hemisphere", "system"},
        {5, DlgKind::Static, "From  ------------->  To", "pens"},
        {CDWGImportPage0::kPens, DlgKind::Static, "", "pens"},
    },
};

const DlgTemplate kPage1{
    CDWGImportPage1::IDD,
    "DWG Import : Font Mappings",
    {{CDWGImportPage1::kFonts, DlgKind::Static, "", "fonts"}},
};

std::int16_t Get16(const std::uint8_t* s, std::int32_t at) {
    return cadGet<std::int16_t>(s, at);
}

void Enable(CWnd& page, int id, bool on) {
    if (CWnd* control = page.GetDlgItem(id))
        control->EnableWindow(on ? TRUE : FALSE);
}

// Unlike Enable, this leaves the null check to the caller, so the id must be a combo box that
// exists on the page.
CComboBox* Combo(CWnd& page, int id) {
    return static_cast<CComboBox*>(page.GetDlgItem(id));
}

}  // namespace

// An index outside 0 to 8, such as the -1 of an empty selection, falls back to the mm factor.
double cadDwgUnitsFactor(int index) {
    return index >= 0 && index < 9 ? kUnitFactors[index] : kUnitFactors[0];
}

// Suggests the N of a 1:N scale that fits the drawing on the sheet, rounded to one significant
// digit. The sides are in drawing units, the short one first, to match the rows of kSheets. A
// paper outside 0 to 14, including -1 for no selection, is treated as paper 10 (841 x 1189 mm).
double cadSuggestDwgScale(int paper, double shortSide, double longSide, int units) {
    if (paper < 0 || paper > 14)
        paper = 10;
    // Averages the ratios of the two sides, then converts drawing units to mm. With paper 10 and
    // metres, 2186.6 x 3091.4 gives 2.6 for both sides, and 2.6 * 1000 = 2600.
    double s = (shortSide / kSheets[paper][0] + longSide / kSheets[paper][1]) / 2;
    s *= cadDwgUnitsFactor(units) / 100000;
    // Written as a negation so that NaN also ends here; drawings smaller than the sheet stay at
    // 1:1 and are not enlarged.
    if (!(s > 1))
        return 1;
    int n = 1;
    // Counts the digits before the decimal point. For s = 2600 the loop stops at n = 4, the unit
    // is 1000, and 2600 / 1000 rounds to 3, giving 3000. The limit of 300 ends the loop for an
    // infinite s.
    while (std::pow(10.0, n) <= s && n < 300)
        ++n;
    const double unit = std::pow(10.0, n - 1);
    return unit * std::round(s / unit);
}

CDWGImportPage0::CDWGImportPage0() : CPropertyPage(kPage0) {}

// Only stores the values; the controls do not exist yet. It has to run before the sheet is shown,
// because OnInitDialog and OnSetActive read these members. The settings, window and INI pointers
// are kept as given, so they must outlive the page.
void CDWGImportPage0::Setup(std::uint8_t* settings, tDrawingDocument* window, const tDwgExtents& extents,
                            bool editable, double twist, bool noCartesian, INI_LIST* ini) {
    m_settings = settings;
    m_window = window;
    m_extents = extents;
    m_editable = editable;
    m_twist = twist;
    m_noCartesian = noCartesian;
    m_ini = ini;
}

// Compares with a tolerance of about 4e-12 radians, so only a twist of pi itself, give or take
// rounding, counts. A twist of -pi does not.
bool CDWGImportPage0::TwistIs180() const {
    return std::fabs(m_twist - kPi) <= 1e-12 * kPi + 1e-12;
}

// Gives the selected units index, with 0 (mm) when the combo is missing or has no selection. The
// const_casts are there because the control lookup needs a non-const page.
int CDWGImportPage0::Units() const {
    const int u = const_cast<CDWGImportPage0*>(this)->GetDlgItem(kUnits) != nullptr
                      ? Combo(*const_cast<CDWGImportPage0*>(this), kUnits)->GetCurSel()
                      : 0;
    return u < 0 ? 0 : u;
}

BOOL CDWGImportPage0::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Both combos are filled in table order and must stay unsorted, since selection indexes are
    // used as the units code and the paper number. The paper table ends at an empty name.
    for (const char* name : kUnitNames)
        Combo(*this, kUnits)->AddString(name);
    for (int i = 0; kCadPaperSizes[i][0] != '\0'; ++i)
        Combo(*this, kPaper)->AddString(kCadPaperSizes[i]);
    const tDwgImportChecks& checks = cadDwgImportChecks();
    CheckDlgButton(kCentre, checks.centre ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kNegate, checks.negate ? BST_CHECKED : BST_UNCHECKED);
    const bool cartesian = m_settings != nullptr && Get16(m_settings, D::kOriginSwitch) != 0;
    const bool southern = m_settings != nullptr && Get16(m_settings, D::kReverse) != 0;
    for (int id : {kPaper, kScale, kUnits})
        Enable(*this, id, m_editable);
    // An editable drawing leaves the choice of system open, with Cartesian barred when the caller
    // asked for that. Otherwise only the negate box can stay active, and just for southern
    // surveyor settings.
    if (m_editable) {
        Enable(*this, kCartesian, !m_noCartesian);
        Enable(*this, kNorthern, true);
        Enable(*this, kSouthern, true);
        if (m_settings != nullptr) {
            Enable(*this, kCentre, true);
            Enable(*this, kNegate, !cartesian);
            CheckDlgButton(kNegate, cartesian ? BST_UNCHECKED : BST_CHECKED);
        }
    } else {
        for (int id : {kCartesian, kNorthern, kSouthern, kCentre})
            Enable(*this, id, false);
        CheckDlgButton(kCentre, BST_UNCHECKED);
        const bool negate = !cartesian && southern;
        Enable(*this, kNegate, negate);
        CheckDlgButton(kNegate, negate ? BST_CHECKED : BST_UNCHECKED);
    }
    Enable(*this, kStatus, true);
    // The pen grid gets its window and its control before Load fills it from the INI list;
    // OnKillActive saves it back to the same list.
    m_pens.SetWindow(m_window, 1);
    m_pens.AttachGrid(this, kPens);
    m_pens.Load(m_ini);
    if (cadToolTips) {
        EnableToolTips(TRUE);
        const std::pair<int, const char*> tips[] = {
            {kPaper, "Select Draftmere paper size to use"},
            {kScale, "Input a ratio to scale the imported drawing by"},
            {kUnits, "Select the Draftmere drawing units to use"},
            {kCartesian, "Check this to use cartesian coordinates"},
            {kNorthern, "Check this to use Northern hemisphere surveyor coordinates"},
            {kSouthern, "Check this to use Southern hemisphere surveyor coordinates"},
            {kPens, "Map AutoCAD pens to Draftmere pens"}};
        for (const auto& [id, text] : tips)
            if (CWnd* control = GetDlgItem(id))
                control->SetToolTip(text);
    }
    return TRUE;
}

// Writes the southern surveyor setup straight into the settings: metres, scale 1:1000, reversed
// axes and no Cartesian origin. It does not test m_settings, so callers must have done so. The
// controls are untouched; OnSetActive brings them into line afterwards.
void CDWGImportPage0::SurveyPreset() {
    cadPut(m_settings, D::kScale, 1000.0);
    cadPut(m_settings, D::kOriginSwitch, std::int16_t{0});
    cadPut(m_settings, D::kCoordOrder, std::int16_t{0});
    cadPut(m_settings, D::kReverse, std::int16_t{1});
    cadPut(m_settings, D::kUnitsCode, static_cast<std::int16_t>(kMeter));
    cadPut(m_settings, D::kUnitsFactor, kUnitFactors[kMeter]);
}

void CDWGImportPage0::ShowExtentsText() {
    SetDlgItemText(kStatus, m_valid ? "Drawing extents set" : "Drawing extents not set");
}

// Brings the controls into line with the settings each time the page is shown. For an editable
// drawing it first adjusts the settings from the extents and the twist, so the steps run in this
// order: presets, radio buttons and units code, combos, and last the scale.
BOOL CDWGImportPage0::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    if (m_settings == nullptr)
        return TRUE;
    if (m_editable) {
        m_valid = cadDwgExtentsValid(m_extents);
        if (m_valid) {
            // Both maxima beyond a million are taken as survey coordinates. A drawing with maxX
            // 2500000 and maxY 6800000 gets the preset, while one with maxY 900000 does not.
            if (std::fabs(m_extents.maxX) > 1000000 && std::fabs(m_extents.maxY) > 1000000)
                SurveyPreset();
            const double w = std::fabs(m_extents.maxX - m_extents.minX),
                         h = std::fabs(m_extents.maxY - m_extents.minY);
            // The sides are sorted to match the short-long order of the paper table; the
            // orientation lost that way is kept in kPortrait. A square drawing counts as
            // landscape.
            m_shortSide = std::min(w, h);
            m_longSide = std::max(w, h);
            cadPut(m_settings, D::kPortrait, static_cast<std::int16_t>(h > w ? 1 : 0));
        }
        ShowExtentsText();
        // A half-turn twist forces the survey preset whatever the extents say, and switches
        // negation off and locks it. It comes after ShowExtentsText because its own status text
        // has to replace that one.
        if (TwistIs180()) {
            SurveyPreset();
            cadDwgImportChecks().negate = 0;
            Enable(*this, kNegate, false);
            CheckDlgButton(kNegate, BST_UNCHECKED);
            cadDwgImportChecks().centre = 0;
            Enable(*this, kCentre, true);
            CheckDlgButton(kCentre, BST_UNCHECKED);
            SetDlgItemText(kStatus, "Drawing has a view twist angle of 180\u00B0");
        }
        // The units code follows the coordinate system: 0 (mm) for Cartesian, 1 (metres) for
        // surveyor. After a 180 degree twist the preset has cleared kOriginSwitch, so the surveyor
        // branch is taken and must repeat the twist test to keep negation off.
        if (Get16(m_settings, D::kOriginSwitch) != 0) {
            cadPut(m_settings, D::kUnitsCode, std::int16_t{0});
            CheckRadioButton(kCartesian, kSouthern, kCartesian);
            Enable(*this, kNegate, false);
            CheckDlgButton(kNegate, BST_UNCHECKED);
        } else {
            cadPut(m_settings, D::kUnitsCode, static_cast<std::int16_t>(kMeter));
            Enable(*this, kNegate, !TwistIs180());
            CheckDlgButton(kNegate, TwistIs180() ? BST_UNCHECKED : BST_CHECKED);
            CheckRadioButton(kCartesian, kSouthern,
                             Get16(m_settings, D::kReverse) != 0 ? kSouthern : kNorthern);
        }
    } else {
        const int radio = Get16(m_settings, D::kOriginSwitch) != 0 ? kCartesian
                          : Get16(m_settings, D::kReverse) != 0    ? kSouthern
                                                                   : kNorthern;
        CheckRadioButton(kCartesian, kSouthern, radio);
        SetDlgItemText(kStatus, "Loading drawing: can't edit drawing settings.");
    }
    // Has to follow the branches above, which may have changed the units code, and to precede
    // SuggestScale, which reads the units from this combo and not from the settings.
    Combo(*this, kUnits)->SetCurSel(Get16(m_settings, D::kUnitsCode));
    Combo(*this, kPaper)->SetCurSel(Get16(m_settings, D::kPaperSize));
    // A suggestion needs the sides measured above, so without valid extents, or for a drawing that
    // can't be edited, the stored scale is shown instead.
    if (m_editable && m_valid) {
        SuggestScale(Get16(m_settings, D::kPaperSize));
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "%.3lf", cadGet<double>(m_settings, D::kScale));
        SetDlgItemText(kScale, text);
    }
    return TRUE;
}

void CDWGImportPage0::SuggestScale(int paper) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", cadSuggestDwgScale(paper, m_shortSide, m_longSide, Units()));
    SetDlgItemText(kScale, text);
}

// Reads the typed scale and holds it between 0.001 and 1e30. Empty or non-numeric text gives 0
// from atof and so becomes 0.001, which keeps a zero scale out of the settings.
double CDWGImportPage0::ScaleShown() const {
    std::string text;
    GetDlgItemText(kScale, text);
    const double v = std::atof(text.c_str());
    return std::fmin(std::fmax(v, 0.001), 1e30);
}

// Keeps the controls consistent while the user works. Nothing is written to the settings here;
// OnKillActive collects the final state.
BOOL CDWGImportPage0::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // A new paper or unit replaces the scale shown, including one typed by hand, as long as the
    // extents are valid.
    if ((id == kPaper || id == kUnits) && code == CBN_SELCHANGE) {
        if (m_valid)
            SuggestScale(Combo(*this, kPaper)->GetCurSel());
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id) {
        case kCartesian:
            Enable(*this, kCentre, true);
            CheckDlgButton(kCentre, BST_CHECKED);
            Enable(*this, kNegate, false);
            CheckDlgButton(kNegate, BST_UNCHECKED);
            CheckRadioButton(kCartesian, kSouthern, kCartesian);
            ShowExtentsText();
            return TRUE;
        case kNorthern:
            Enable(*this, kCentre, true);
            CheckDlgButton(kCentre, BST_UNCHECKED);
            Enable(*this, kNegate, false);
            CheckDlgButton(kNegate, BST_UNCHECKED);
            CheckRadioButton(kCartesian, kSouthern, kNorthern);
            ShowExtentsText();
            return TRUE;
        case kSouthern: {
            // Southern coordinates go with metres. A selection set from code sends no
            // CBN_SELCHANGE in Win32, so the scale has to be suggested again explicitly.
            if (Units() != kMeter) {
                Combo(*this, kUnits)->SetCurSel(kMeter);
                if (m_valid)
                    SuggestScale(Combo(*this, kPaper)->GetCurSel());
            }
            if (TwistIs180()) {
                Enable(*this, kNegate, false);
                CheckDlgButton(kNegate, BST_UNCHECKED);
                SetDlgItemText(kStatus, "Drawing has a view twist angle of 180\u00B0");
            } else {
                // Must be read before the box is cleared two lines below; it decides which status
                // text appears.
                const bool was = IsDlgButtonChecked(kNegate) == BST_CHECKED;
                Enable(*this, kNegate, true);
                CheckDlgButton(kNegate, BST_UNCHECKED);
                if (was)
                    SetDlgItemText(kStatus, "Negate drawing coordinates for southern hemisphere");
                else
                    ShowExtentsText();
            }
            Enable(*this, kCentre, true);
            CheckDlgButton(kCentre, BST_UNCHECKED);
            CheckRadioButton(kCartesian, kSouthern, kSouthern);
            return TRUE;
        }
        default:
            return CPropertyPage::OnCommand(wParam, lParam);
    }
}

// Writes the page into the settings when the user leaves it or finishes. Units code and factor are
// stored together so that they can't disagree. The pen map is saved even when there are no
// settings.
BOOL CDWGImportPage0::OnKillActive() {
    if (m_settings != nullptr) {
        const int units = Units();
        cadPut(m_settings, D::kUnitsCode, static_cast<std::int16_t>(units));
        cadPut(m_settings, D::kUnitsFactor, cadDwgUnitsFactor(units));
        const int paper = Combo(*this, kPaper)->GetCurSel();
        // Without a selection the combo gives -1, and the stored paper size is kept.
        if (paper >= 0)
            cadPut(m_settings, D::kPaperSize, static_cast<std::int16_t>(paper));
        cadPut(m_settings, D::kScale, ScaleShown());
        // Searches the id range from kCartesian to kSouthern, so kNorthern must lie between them.
        // A result of 0 means no button is checked and is stored as Cartesian.
        const int radio = GetCheckedRadioButton(kCartesian, kSouthern);
        cadPut(m_settings, D::kOriginSwitch,
               static_cast<std::int16_t>(radio == kCartesian || radio == 0 ? 1 : 0));
        cadPut(m_settings, D::kReverse, static_cast<std::int16_t>(radio == kSouthern ? 1 : 0));
        cadDwgImportChecks().centre = IsDlgButtonChecked(kCentre) == BST_CHECKED ? 1 : 0;
        cadDwgImportChecks().negate = IsDlgButtonChecked(kNegate) == BST_CHECKED ? 1 : 0;
    }
    m_pens.Save(m_ini);
    return TRUE;
}

CDWGImportPage1::CDWGImportPage1() : CPropertyPage(kPage1) {}

// Fills the font grid: column 1 offers the DXF font names, column 2 the fonts found on the system.
// Existing pairs from the INI list then go into the rows from 1 on.
BOOL CDWGImportPage1::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_fonts.AttachGrid(this, kFonts);
    m_fonts.SetSH_Width(0);
    m_fonts.SetTabWidth(300);
    m_fonts.SetNumberCols(2);
    m_fonts.SetNumberRows(kFontRows);
    m_fonts.SetColumn(1, GRIDCOL_TEXT, kFontCells, "DXF/DWG Font");
    m_fonts.SetColumn(2, GRIDCOL_TEXT, kFontCells, "Draftmere Font");
    for (const std::string& name : CDXFSettingsDlg::DxfFonts())
        m_fonts.SetColBuffer(1, name.c_str());
    m_fonts.SetColBufferDone(1);
    std::string list;
    for (const std::string& name : CDXFSettingsDlg::DrawingFonts())
        list += name + "\n";
    m_fonts.SetColBuffer(2, list.c_str());
    m_fonts.SetColBufferDone(2);
    m_fonts.FitToWindow(0, 1);
    long row = 1;
    int first = 0, last = 0;
    // The entries are read from the line after first up to and including last. Rows are numbered
    // from 1 and the loop stops before kFontRows, so at most 99 pairs are shown.
    if (m_ini != nullptr && m_ini->GetSectionLimits("FromDXFFonts", &first, &last))
        for (int i = first + 1; i <= last && row < kFontRows; ++i) {
            const INI_LINE* line = m_ini->Get(i);
            // Lines without a key or a value are passed over without using up a row, which keeps
            // the pairs contiguous as SaveFonts expects.
            if (line == nullptr || line->GetData() == nullptr || *line->GetKey() == '\0' ||
                *line->GetData() == '\0')
                continue;
            // The extension is cut at the first dot, so "romans.shx" is shown as "romans".
            // SaveFonts does the same on the way out.
            std::string key = line->GetKey();
            if (const auto dot = key.find('.'); dot != std::string::npos)
                key = key.substr(0, dot);
            m_fonts.SetTextRC(row, 1, key.c_str());
            m_fonts.SetTextRC(row, 2, line->GetData());
            ++row;
        }
    m_fonts.SetActiveCell(1, 1);
    if (cadToolTips) {
        EnableToolTips(TRUE);
        if (CWnd* control = GetDlgItem(kFonts))
            control->SetToolTip("Select the font to use to display the AutoCAD 'Standard' font");
    }
    return TRUE;
}

// Replaces the stored map with the grid's contents. The old sections are deleted first, so pairs
// removed from the grid also vanish from the INI list, and saving twice gives the same result.
void CDWGImportPage1::SaveFonts() {
    if (m_ini == nullptr)
        return;
    m_ini->DeleteSection("DXFFonts");
    m_ini->DeleteSection("FromDXFFonts");
    for (long row = 1; row < kFontRows; ++row) {
        std::string dxf = m_fonts.GetTextRC(row, 1).substr(0, kFontCells);
        const std::string font = m_fonts.GetTextRC(row, 2).substr(0, kFontCells);
        // The first row with an empty cell marks the end of the map; rows below it are not read.
        if (dxf.empty() || font.empty())
            break;
        if (const auto dot = dxf.find('.'); dot != std::string::npos)
            dxf = dxf.substr(0, dot);
        m_ini->SetString("FromDXFFonts", dxf.c_str(), font.c_str());
    }
}

BOOL CDWGImportPage1::OnKillActive() {
    SaveFonts();
    return TRUE;
}

BOOL CDWGImportPage1::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CDWGImportPage1::OnWizardFinish() {
    // Finish: the font map as left on the page.
    SaveFonts();
    return TRUE;
}

// Falls back to the shared exchange INI list when none is passed, and gives both pages the same
// one. The pages are members added by address, so they live exactly as long as the sheet. Their
// Setup calls come before the sheet can be shown.
CDWGImportWiz::CDWGImportWiz(std::uint8_t* settings, tDrawingDocument* window, const tDwgExtents& extents,
                             bool editable, double twist, bool noCartesian, INI_LIST* ini)
    : CPropertySheet("Wizard") {
    INI_LIST* settingsFile = ini != nullptr ? ini : cadExchangeIni();
    page0.Setup(settings, window, extents, editable, twist, noCartesian, settingsFile);
    page1.Setup(settingsFile);
    AddPage(&page0);
    AddPage(&page1);
    SetWizardMode();
}

// Reduces the dialog result to two values, so that everything except Finish counts as a cancel.
int CDWGImportWiz::Run() {
    return DoModal() == ID_WIZFINISH ? ID_WIZFINISH : IDCANCEL;
}

namespace {

// The driver shows this wizard.
const bool kRegistered = [] {
    cadSetDwgImportWizard([](tDrawingDocument& engine, std::uint8_t* settings, const tDwgExtents& extents,
                             bool editable, double twist, bool noCartesian) {
        CDWGImportWiz wizard(settings, &engine, extents, editable, twist, noCartesian);
        return wizard.Run() == ID_WIZFINISH;
    });
    return true;
}();

}  // namespace
