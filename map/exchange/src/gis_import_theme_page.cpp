/*
 * Derives, shows, checks and keeps the new theme's names, type and coordinate format. Each time
 * the page is shown, OnSetActive works them all out afresh from the file and type handed over by
 * the earlier pages, so edits made before going back are replaced. Typing in the theme name box
 * renames both tables in the controls alone; the members follow when DoDataExchange(true) reads
 * the controls as the page is left. OnWizardFinish runs that same leaving step before its own
 * checks, so the names it tests are the ones in the boxes.
 */
#include "gis_import_theme_page.h"

#include <shapefil.h>

#include <array>
#include <cmath>

#include "core/messages.h"
#include "import_wizard_types.h"
#include "map/database/map_app.h"
#include "map/database/map_tolerance.h"
#include "map/database/vl_database.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/paths.h"

namespace {

using P = CGisImportThemePage;

// The file box is disabled because it only shows what the file page chose. The type list starts
// disabled too, and ShowThemeKind opens it for a kind that leaves the choice to the user.
const DlgTemplate kTable{
    P::IDD,
    "Import Theme",
    {
        {-1, DlgKind::GroupBox, "Input", nullptr, 7, 7, 206, 63},
        {-1, DlgKind::Static, "Table", nullptr, 13, 17, 40, 8},
        {P::kImportFile, DlgKind::Edit, "", nullptr, 13, 28, 194, 14, WS_DISABLED},
        {-1, DlgKind::Static, "Coordinate format:", nullptr, 13, 52, 64, 8},
        {P::kMetres, DlgKind::RadioButton, "Metres", "format", 81, 53, 46, 10},
        {P::kLatLong, DlgKind::RadioButton, "Latitude/Longitude", "format", 131, 53, 76, 10},
        {-1, DlgKind::GroupBox, "Output", nullptr, 7, 73, 206, 83},
        {-1, DlgKind::Static, "Theme name", nullptr, 15, 87, 82, 8},
        {P::kThemeName, DlgKind::Edit, "", nullptr, 15, 99, 82, 14},
        {-1, DlgKind::Static, "Theme type", nullptr, 109, 87, 82, 8},
        {P::kThemeType, DlgKind::ComboDropList, nullptr, nullptr, 109, 100, 48, 60, WS_DISABLED},
        {-1, DlgKind::Static, "Attribute table name", nullptr, 15, 123, 82, 8},
        {P::kAttribTable, DlgKind::Edit, "", nullptr, 15, 136, 82, 14},
        {-1, DlgKind::Static, "Coordinate table name", nullptr, 109, 123, 82, 8},
        {P::kCoordTable, DlgKind::Edit, "", nullptr, 109, 136, 82, 14},
    },
    220,
    162};

constexpr std::array<MapToolTip, 7> kTips{{
    {P::kImportFile, "Displays the name of the file being imported"},
    {P::kAttribTable, "Enter the name of the attribute table for the theme"},
    {P::kCoordTable, "Enter the name of the coordinate table for the theme"},
    {P::kThemeName, "Enter the name of the theme to be created"},
    {P::kThemeType, "Select the type of theme to be created"},
    {P::kMetres, "Select this option if the file to import is in LO coordinates"},
    {P::kLatLong, "Select this option if the file to import is in geographical coordinates"},
}};

// The file's name without its folder (either separator) or extension.
std::string BaseName(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // The folder is cut off first, so a dot in a folder's name is not taken for the extension's.
    // Only the last dot counts and a leading one starts no extension: "/data/roads.v2.shp" gives
    // "roads.v2", while ".dbf" stays ".dbf".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string Underscored(std::string name) {
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

bool WithinDegrees(double x, double y) {
    // Both axes are held to the same 180 degrees, widened by the tolerance for a value of that
    // size, so a corner on the limit still passes after rounding.
    const double limit = 180 + mapTolerance(180);
    return std::fabs(x) <= limit && std::fabs(y) <= limit;
}

// Longitudes and latitudes when a corner of the shapefile's extents could
// be one; map coordinates when it cannot, or the file does not open.
GisImportFormat ShapefileFormat(const std::string& file) {
    SHPHandle shapes = SHPOpen(winLocalPath(file).c_str(), "rb");
    if (shapes == nullptr)
        return GisImportFormat::Metres;
    int count = 0, type = 0;
    double least[4] = {}, most[4] = {};
    // The bounds come back in the order x, y, z, m, and only the first two are used. Extents from
    // (18.3, -34.2) to (19.1, -33.5) give LatLong, those from (-52000, -3760000) to (-48000,
    // -3740000) give Metres. One corner within the limit is enough.
    SHPGetInfo(shapes, &count, &type, least, most);
    SHPClose(shapes);
    return WithinDegrees(least[0], least[1]) || WithinDegrees(most[0], most[1]) ? GisImportFormat::LatLong
                                                                                : GisImportFormat::Metres;
}

}  // namespace

CGisImportThemePage::CGisImportThemePage() : CGisImportPage(kTable, "Data_Converter_Dialog.htm", kTips) {}

BOOL CGisImportThemePage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    auto* types = static_cast<CComboBox*>(GetDlgItem(kThemeType));
    // The position in the list is the theme type itself: 0, 1 and 2 are what the kind's themeType,
    // OnKillActive and the wizard's Choice count on, so the order must stay as it is.
    for (const char* type : {"Point", "Line", "Region"})
        types->AddString(type);
    return TRUE;
}

void CGisImportThemePage::DoDataExchange(bool save) {
    auto* types = static_cast<CComboBox*>(GetDlgItem(kThemeType));
    if (save) {
        GetDlgItemText(kThemeName, m_themeName);
        GetDlgItemText(kAttribTable, m_attribTable);
        GetDlgItemText(kCoordTable, m_coordTable);
        // GetCurSel gives -1 while nothing is selected, and SetCurSel(-1) below clears the
        // selection, so a kind without a type of its own passes through both directions unchanged.
        m_themeType = types->GetCurSel();
        m_metres = IsDlgButtonChecked(kMetres) == BST_CHECKED ? 1 : 0;
        return;
    }
    SetDlgItemText(kImportFile, m_importFile.c_str());
    // The theme name first: its change notice names the tables, which are
    // then set as they are meant, blanks kept.
    SetDlgItemText(kThemeName, m_themeName.c_str());
    SetDlgItemText(kAttribTable, m_attribTable.c_str());
    SetDlgItemText(kCoordTable, m_coordTable.c_str());
    types->SetCurSel(m_themeType);
    CheckRadioButton(kMetres, kLatLong, m_metres != 0 ? kMetres : kLatLong);
}

BOOL CGisImportThemePage::OnSetActive() {
    ShowButtons(PSWIZB_BACK | PSWIZB_FINISH);
    m_themeName = BaseName(m_importFile);
    m_attribTable = m_themeName + "_Atr";
    m_coordTable = m_themeName + "_Crd";
    // Between the names and the exchange: it blanks the names just derived for a kind that asks
    // for none, and the controls must then show the result. For "roads.dbf" the names so far are
    // "roads", "roads_Atr" and "roads_Crd".
    ShowThemeKind();
    DoDataExchange(false);
    return CGisImportPage::OnSetActive();
}

void CGisImportThemePage::ShowThemeKind() {
    const GisImportThemeKind& kind = mapGisImportThemeKind(m_type);
    m_themeType = kind.themeType;
    GisImportFormat format = kind.format;
    // FromExtents is no format the two buttons could show, so it is settled here by opening the
    // file. For the other kinds the file is not touched.
    if (format == GisImportFormat::FromExtents)
        format = ShapefileFormat(m_importFile);
    m_metres = format == GisImportFormat::Metres ? 1 : 0;
    // Once the theme name is set to nothing, its change notice would leave "_Atr" and "_Crd" in
    // the table boxes; DoDataExchange sets those boxes afterwards and so empties them again.
    if (!kind.names)
        m_themeName = m_attribTable = m_coordTable = "";
    GetDlgItem(kThemeType)->EnableWindow(kind.listEnabled ? TRUE : FALSE);
    for (int id : {kMetres, kLatLong})
        GetDlgItem(id)->EnableWindow(kind.formatEnabled ? TRUE : FALSE);
    for (int id : {kThemeName, kAttribTable, kCoordTable})
        GetDlgItem(id)->EnableWindow(kind.names ? TRUE : FALSE);
}

BOOL CGisImportThemePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The notice comes for typing and for text set by DoDataExchange alike. "Main Roads" puts
    // "Main_Roads_Atr" and "Main_Roads_Crd" in the boxes, replacing a table name entered by hand;
    // to keep such a name, it has to be typed after the theme name.
    if (LOWORD(wParam) == kThemeName && HIWORD(wParam) == EN_CHANGE) {
        std::string name;
        GetDlgItemText(kThemeName, name);
        SetDlgItemText(kAttribTable, Underscored(name + "_Atr").c_str());
        SetDlgItemText(kCoordTable, Underscored(name + "_Crd").c_str());
        return TRUE;
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

BOOL CGisImportThemePage::OnKillActive() {
    DoDataExchange(true);
    // The members already hold the new values when this refuses. No selection (-1) is turned away
    // as well as point (0), since only line (1) and region (2) pass.
    if (m_type == kDosSegmentId && m_themeType != 1 && m_themeType != 2) {
        ErrorMessage("SEGMENT databases must be Line or Region themes", m_hWnd);
        return FALSE;
    }
    return CGisImportPage::OnKillActive();
}

BOOL CGisImportThemePage::OnWizardFinish() {
    if (!OnKillActive())
        return FALSE;
    // These two kinds have their name boxes disabled and blank, so the checks below would refuse
    // them every time.
    if (m_type != kRegisFeatures && m_type != kMapProject) {
        // The search finds nothing in an empty name just as in one made of blanks, so one test
        // covers both.
        if (m_themeName.find_first_not_of(' ') == std::string::npos) {
            ErrorMessage("You must enter a theme name", m_hWnd);
            GotoDlgCtrl(GetDlgItem(kThemeName));
            return FALSE;
        }
        const int taken = mapGetDatabase()->CheckIfNewThemeNamesAllowable(m_themeName.c_str(), m_coordTable.c_str(),
                                                                          m_attribTable.c_str(), 1);
        if (taken != 0) {
            // The answer's numbers follow the order of the names in the call: 1 theme, 2
            // coordinate table, 3 attribute table. Another non-zero answer still refuses Finish
            // but leaves the focus where it was.
            const int box = taken == 1 ? kThemeName : taken == 2 ? kCoordTable : taken == 3 ? kAttribTable : 0;
            if (box != 0)
                GotoDlgCtrl(GetDlgItem(box));
            return FALSE;
        }
    }
    return TRUE;
}
