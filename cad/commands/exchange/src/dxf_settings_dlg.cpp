/*
 * Lets the user edit the font maps for both directions of DWG/DXF conversion, the target version
 * and the handling of survey coordinates. The dialog loads these from an INI list when it opens
 * and writes them back only on OK, so Cancel leaves the list as it was. The lists of DXF and
 * system fonts are static methods, which the import wizard uses too. System fonts are gathered by
 * a callback during enumeration and then sorted for the user's locale.
 */
#include "cad/exchange/dxf_settings_dlg.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <locale>

#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/window_services.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/input/cad_view.h"
#include "core/ini_list.h"
#include "platform/gdi/font_enum.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kTemplate{
    CDXFSettingsDlg::IDD,
    "DWG/DXF Conversion Settings",
    {
        {CDXFSettingsDlg::kGrid, DlgKind::Static, "", "grid"},
        {CDXFSettingsDlg::kVersionGroup, DlgKind::GroupBox, "Target DXF/DWG version", "version"},
        {CDXFSettingsDlg::kR12, DlgKind::RadioButton, "1&2", "version"},
        {CDXFSettingsDlg::kR13, DlgKind::RadioButton, "1&3", "version"},
        {CDXFSettingsDlg::kR14, DlgKind::RadioButton, "1&4", "version"},
        {CDXFSettingsDlg::kR2000, DlgKind::RadioButton, "200&0 - 2002", "version"},
        {CDXFSettingsDlg::kR2004, DlgKind::RadioButton, "200&4 - 2006", "version"},
        {CDXFSettingsDlg::kR2007, DlgKind::RadioButton, "200&7 - 2009", "version"},
        {CDXFSettingsDlg::kR2010, DlgKind::RadioButton, "20&10", "version"},
        {CDXFSettingsDlg::kSurveyGroup, DlgKind::GroupBox, "Survey Coordinates (Southern Hemisphere)",
         "survey"},
        {CDXFSettingsDlg::kDoNothing, DlgKind::RadioButton, "Do nothing", "survey"},
        {CDXFSettingsDlg::kNegate, DlgKind::RadioButton, "Negate Coordinates", "survey"},
        {CDXFSettingsDlg::kTwist, DlgKind::RadioButton, "Apply Twist", "survey"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// Pairs of stored version number and radio button, searched in both directions. Version 15 with
// kR2000 is left out on purpose of the lookups: it is their fallback, so an unknown value also
// ends up there.
const int kVersions[][2] = {{12, CDXFSettingsDlg::kR12},   {13, CDXFSettingsDlg::kR13},
                            {14, CDXFSettingsDlg::kR14},   {18, CDXFSettingsDlg::kR2004},
                            {21, CDXFSettingsDlg::kR2007}, {24, CDXFSettingsDlg::kR2010}};

// Called for each font the system reports; data carries the address of the name list. Enumeration
// with the default character set can report a face once per character set, so known names are
// skipped, ignoring case. A new face adds four entries, for example "Arial", "Arial.B", "Arial.I"
// and "Arial.B.I".
int FamilyFound(const LOGFONT* font, const TEXTMETRIC*, DWORD, LPARAM data) {
    auto& names = *reinterpret_cast<std::vector<std::string>*>(data);
    const std::string face = font->lfFaceName;
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& n) { return strcasecmp(n.c_str(), face.c_str()) == 0; })) {
        names.push_back(face);
        names.push_back(face + ".B");
        names.push_back(face + ".I");
        names.push_back(face + ".B.I");
    }
    // A nonzero result keeps the enumeration going.
    return 1;
}

}  // namespace

// A null list is replaced by the shared exchange list. The later null tests cover the case that
// this gives none either.
CDXFSettingsDlg::CDXFSettingsDlg(CWnd* parent, INI_LIST* ini)
    : CDialog(kTemplate, parent), m_ini(ini != nullptr ? ini : cadExchangeIni()) {}

int CDXFSettingsDlg::VersionRadio(int targetVersion) {
    for (const auto& v : kVersions)
        if (v[0] == targetVersion)
            return v[1];
    return kR2000;
}

// The reverse of VersionRadio: kR2004 gives 18, and a button not in the table, such as kR2000,
// gives 15.
int CDXFSettingsDlg::RadioVersion(int radio) {
    for (const auto& v : kVersions)
        if (v[1] == radio)
            return v[0];
    return 15;
}

const std::vector<std::string>& CDXFSettingsDlg::DxfFonts() {
    static const std::vector<std::string> fonts = {"TXT",     "MONOTXT", "ROMANS",  "ROMAND",  "ROMANC",
                                                   "ROMANT",  "ITALICC", "ITALICT", "SCRIPTS", "SCRIPTC",
                                                   "GREEKS",  "GREEKC",  "GOTHICE", "GOTHICG", "GOTHICI",
                                                   "SYASTRO", "SYMAP",   "SYMATH",  "SYMETEO", "SYMUSIC"};
    return fonts;
}

// Enumerates the fonts afresh on each call, so newly installed ones appear. An empty face name in
// the request asks for all families.
std::vector<std::string> CDXFSettingsDlg::DrawingFonts() {
    std::vector<std::string> names;
    LOGFONT all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(nullptr, &all, FamilyFound, reinterpret_cast<LPARAM>(&names), 0);
    const std::locale locale("");
    const auto& collate = std::use_facet<std::collate<char>>(locale);
    // Sorts by the rules of the user's locale rather than by byte values, so that accented and
    // lower-case names fall where a reader expects them.
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
    });
    return names;
}

// Loads the INI values into the controls. The font list is built first, as one string with a line
// per name, because both sheets of the grid are given it when they are filled.
BOOL CDXFSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_fontList.clear();
    for (const std::string& name : DrawingFonts())
        m_fontList += name + "\n";
    m_grid.AttachGrid(this, kGrid);
    m_grid.SetSH_Width(0);
    m_grid.SetNumberSheets(2);
    m_grid.AddTab("From DXF/DWG", 0);
    m_grid.AddTab("To DXF/DWG", 1);
    m_grid.SetTabWidth(300);
    m_grid.FillSheet(0, m_ini, "FromDXFFonts", true, m_fontList);
    m_grid.FillSheet(1, m_ini, "ToDXFFonts", false, m_fontList);
    m_grid.SetSheetNumber(0);
    // Without an INI list or a stored value, the version is 15 and the survey coordinates are left
    // alone.
    m_targetVersion = m_ini != nullptr ? m_ini->GetInt("DXFFlags", "TargetVersion", 15) : 15;
    m_surveySwap = m_ini != nullptr ? m_ini->GetInt("DXFFlags", "SurveyCoordSwap", 0) : 0;
    m_radio = VersionRadio(m_targetVersion);
    CheckRadioButton(kR12, kR2010, m_radio);
    // Stored 1 means negate and 2 means twist; any other number selects doing nothing. OnOK uses
    // the same numbers.
    CheckRadioButton(kDoNothing, kTwist,
                     m_surveySwap == 1   ? kNegate
                     : m_surveySwap == 2 ? kTwist
                                         : kDoNothing);
    cadCentreWindow(0, this);
    if (cadToolTips) {
        EnableToolTips(TRUE);
        const char* const tips[][2] = {{"112", "Import/export as AutoCAD R12 drawing"},
                                       {"113", "Import/export as AutoCAD R13 drawing"},
                                       {"114", "Import/export as AutoCAD R14 drawing"},
                                       {"115", "Import/export as AutoCAD 2000-2 drawing"},
                                       {"116", "Import/export as AutoCAD 2004-6 drawing"},
                                       {"117", "Import/export as AutoCAD 2007 drawing"},
                                       {"2512", "Map Draftmere fonts to AutoCAD fonts"}};
        for (const auto& tip : tips)
            if (CWnd* control = GetDlgItem(std::atoi(tip[0])))
                control->SetToolTip(tip[1]);
        for (int id : {kR2010, kDoNothing, kNegate, kTwist})
            if (CWnd* control = GetDlgItem(id))
                control->SetToolTip("Import/export as AutoCAD 2000 drawing");
    }
    return TRUE;
}

// Stores the dialog's state. The sections are deleted before the sheets are saved, so that pairs
// removed from a grid don't survive in the list.
void CDXFSettingsDlg::OnOK() {
    if (m_ini != nullptr) {
        for (const char* section : {"DXFFonts", "ToDXFFonts", "FromDXFFonts", "CADtoDXFFonts"})
            m_ini->DeleteSection(section);
        m_grid.SaveSheet(0, m_ini, "FromDXFFonts", true);
        m_grid.SaveSheet(1, m_ini, "ToDXFFonts", false);
        int version = 15;
        // Walks the ids from kR12 to kR2010, which therefore must form one unbroken range of
        // version buttons. If none is checked, 15 remains.
        for (int radio = kR12; radio <= kR2010; ++radio)
            if (IsDlgButtonChecked(radio))
                version = RadioVersion(radio);
        const int swap = IsDlgButtonChecked(kNegate) ? 1 : IsDlgButtonChecked(kTwist) ? 2 : 0;
        m_ini->SetInt("DXFFlags", "TargetVersion", version);
        m_ini->SetInt("DXFFlags", "SurveyCoordSwap", swap);
    }
    // Comes last because it closes the dialog, and the controls have to be read before that.
    CDialog::OnOK();
}

BOOL CDXFSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/DXF_DWG_Conversion_Settings_Dialog.htm");
    return TRUE;
}

// Shows the dialog as a command. While a macro has input pending it does nothing, and the result
// is 0 in either case. Focus goes back to the drawing's window, if there is one, after OK and
// Cancel alike.
std::int32_t cadShowDxfSettings(tDrawingDocument& engine) {
    if (cadMacroState().InputPending())
        return 0;
    tCadView* window = cadViewOf(engine);
    CDXFSettingsDlg dialog(cadParentWindow(window));
    dialog.DoModal();
    if (window != nullptr)
        window->HostWindow().SetFocus();
    return 0;
}
