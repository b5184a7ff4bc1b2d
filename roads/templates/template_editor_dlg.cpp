/*
 * Runs the template editor: a dialog holding a sheet of two pages, a data page where a road
 * template is typed in and a view page over the same state. The editor owns that state, and the
 * pages and the grid point into it, so its record is overwritten in place and not replaced. A load
 * goes from the file through a temporary record into the state, then to the fields and sheets; a
 * save goes back the same way, past a check of the ranges. The file name lies in the road module's
 * shared values. Edits are marked twice, by m_changed and by the grid's own flag, and m_filling
 * keeps the code's own writes from counting.
 */
#include "templates/template_editor_dlg.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/data_folders.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/site_display.h"
#include "database/road/kerb_group.h"
#include "output/output_wnd.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "runners/module_state_switch.h"
#include "shell/dialog_fields.h"
#include "shell/road_state.h"
#include "templates/kerb_settings_dlg.h"
#include "templates/template_files.h"
#include "templates/template_listing.h"
#include "templates/template_pictures.h"

namespace {

using P = CTemplateDataPage;
using E = CTemplateEditorDlg;

constexpr DWORD kControlParent = 0x00010000;  // the extended style of a window holding controls
// The length limit handed to coreAbbreviateFileName for the path shown in the caption.
constexpr int kCaptionPath = 50;
constexpr const char* kNewCaption = "Template Editor - (New)";
// Stands in the shared file name while a template has no file of its own; SaveTemplate then asks
// for a name even on a plain save.
constexpr const char* kUntitled = "untitled";

// Labels of the value rows, hidden with their fields.
constexpr int kWidthLabel = 1760, kPivotLabel = 1761, kPivotShoulderLabel = 1762, kPivotMedianLabel = 1763;

// The value fields: control, least, greatest, default.
struct ValueField {
    int id;
    double minimum, maximum, value;
};
// Indexes of both m_fields and kValueFields. The order here and the rows of the table must match
// one for one, because OnInitDialog and NewTemplate walk the two side by side.
enum : int {
    kLeftWidthField,
    kRightWidthField,
    kLeftToPivotField,
    kRightToPivotField,
    kLeftPivotShoulderField,
    kRightPivotShoulderField,
    kLeftPivotMedianField,
    kRightPivotMedianField,
    kLeftCrossfallField,
    kRightCrossfallField,
    kLeftOffsetField,
    kRightOffsetField,
    kFieldCount
};
// Row n belongs to enumerator n: kLeftToPivotField is 2, so the third row gives it the range -100
// to 1000 and the default 6.45. The ids also tell OnCommand which edit controls count as template
// values.
constexpr ValueField kValueFields[kFieldCount] = {
    {P::kLeftWidth, 0, 1000, 3.4},           {P::kRightWidth, 0, 1000, 3.4},
    {P::kLeftToPivot, -100, 1000, 6.45},     {P::kRightToPivot, -100, 1000, 6.45},
    {P::kLeftPivotShoulder, 0, 1000, 1.85},  {P::kRightPivotShoulder, 0, 1000, 1.85},
    {P::kLeftPivotMedian, -100, 1000, 1.85}, {P::kRightPivotMedian, -100, 1000, 1.85},
    {P::kLeftCrossfall, -1000, 1000, -2},    {P::kRightCrossfall, -1000, 1000, -2},
    {P::kLeftOffset, -1000, 1000, 1},        {P::kRightOffset, -1000, 1000, 1},
};

// ShowCarriagewayFields shows one of these two lists and hides the other. A control belonging to
// one type must be listed here, or it stays visible over the fields of the other type.
constexpr int kSingleOnly[] = {P::kLeftWidth, P::kRightWidth, kWidthLabel, P::kSinglePictureControl};
constexpr int kDualOnly[] = {P::kLeftToPivot,        P::kRightToPivot,       P::kLeftPivotShoulder,
                             P::kRightPivotShoulder, P::kLeftPivotMedian,    P::kRightPivotMedian,
                             kPivotLabel,            kPivotShoulderLabel,    kPivotMedianLabel,
                             P::kDualPictureControl};

// Both pictures take the same place, in dialog units, since one of them at a time is shown.
constexpr int kPictureX = 118, kPictureY = 4, kPictureW = 248, kPictureH = 62;

// The single and dual rows overlap on purpose: the width row and the pivot row both sit at height
// 82 to 84. The dual ones start hidden, which agrees with the Single button that OnInitDialog
// checks.
const DlgTemplate kPageTemplate{
    P::kResourceId,
    "Data",
    {
        {-1, DlgKind::GroupBox, "Template Type", nullptr, 7, 4, 105, 40},
        {P::kSingle, DlgKind::RadioButton, "Single carriageway", "type", 14, 16, 92, 10},
        {P::kDual, DlgKind::RadioButton, "Dual carriageway", "type", 14, 28, 92, 10},
        {P::kSinglePictureControl, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH},
        {P::kDualPictureControl, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH,
         DLG_HIDDEN},
        {-1, DlgKind::Static, "Left", nullptr, 100, 70, 50, 8},
        {-1, DlgKind::Static, "Right", nullptr, 156, 70, 50, 8},
        {kWidthLabel, DlgKind::Static, "CL to shoulder", nullptr, 7, 84, 90, 8},
        {P::kLeftWidth, DlgKind::Edit, "", nullptr, 100, 82, 50, 12},
        {P::kRightWidth, DlgKind::Edit, "", nullptr, 156, 82, 50, 12},
        {kPivotLabel, DlgKind::Static, "CL to pivot", nullptr, 7, 84, 90, 8, DLG_HIDDEN},
        {P::kLeftToPivot, DlgKind::Edit, "", nullptr, 100, 82, 50, 12, DLG_HIDDEN},
        {P::kRightToPivot, DlgKind::Edit, "", nullptr, 156, 82, 50, 12, DLG_HIDDEN},
        {kPivotShoulderLabel, DlgKind::Static, "Pivot to shoulder", nullptr, 7, 98, 90, 8, DLG_HIDDEN},
        {P::kLeftPivotShoulder, DlgKind::Edit, "", nullptr, 100, 96, 50, 12, DLG_HIDDEN},
        {P::kRightPivotShoulder, DlgKind::Edit, "", nullptr, 156, 96, 50, 12, DLG_HIDDEN},
        {kPivotMedianLabel, DlgKind::Static, "Pivot to median", nullptr, 7, 112, 90, 8, DLG_HIDDEN},
        {P::kLeftPivotMedian, DlgKind::Edit, "", nullptr, 100, 110, 50, 12, DLG_HIDDEN},
        {P::kRightPivotMedian, DlgKind::Edit, "", nullptr, 156, 110, 50, 12, DLG_HIDDEN},
        {-1, DlgKind::Static, "Crossfall [%]", nullptr, 7, 126, 90, 8},
        {P::kLeftCrossfall, DlgKind::Edit, "", nullptr, 100, 124, 50, 12},
        {P::kRightCrossfall, DlgKind::Edit, "", nullptr, 156, 124, 50, 12},
        {-1, DlgKind::GroupBox, "Cut/Fill Testing", nullptr, 216, 68, 146, 70},
        {P::kFloat, DlgKind::CheckBox, "Allow to float", nullptr, 223, 80, 120, 10},
        {-1, DlgKind::Static, "Left offset", nullptr, 223, 98, 60, 8},
        {P::kLeftOffset, DlgKind::Edit, "", nullptr, 290, 96, 50, 12},
        {-1, DlgKind::Static, "Right offset", nullptr, 223, 116, 60, 8},
        {P::kRightOffset, DlgKind::Edit, "", nullptr, 290, 114, 50, 12},
        {P::kNew, DlgKind::PushButton, "&New", nullptr, 372, 6, 54, 14},
        {P::kLoad, DlgKind::PushButton, "&Load", nullptr, 372, 23, 54, 14},
        {P::kSaveAs, DlgKind::PushButton, "&Save As", nullptr, 372, 40, 54, 14},
        {P::kPrint, DlgKind::PushButton, "&Print", nullptr, 372, 57, 54, 14},
        {P::kKerbSettings, DlgKind::PushButton, "Kerb Settings", nullptr, 372, 74, 54, 14},
        {CTemplateGrid::kFrameId, DlgKind::Static, "", nullptr, 7, 144, 419, 116},
    },
    433,
    266,
};

// The hidden frame marks where the sheet's top left corner goes; its own size is not used. The 460
// by 320 given here is replaced in OnInitDialog once the sheet's real size is known.
const DlgTemplate kEditorTemplate{
    E::kResourceId,
    kNewCaption,
    {
        {E::kSheetFrame, DlgKind::Static, "", nullptr, 7, 7, 20, 20, DLG_HIDDEN},
        {E::kClose, DlgKind::PushButton, "&Close", nullptr, 7, 40, 50, 14},
    },
    460,
    320,
};

// Looked up by control id when OnNotify hands a tooltip request to dbfAnswerToolTip.
const DbfToolTip kTips[] = {
    {P::kSingle, "Check this option if this is a single carriageway template"},
    {P::kDual, "Check this option if this is a dual carriageway template"},
    {P::kLeftWidth, "Enter the TEST width of the left lane"},
    {P::kRightWidth, "Enter the TEST width of the right lane"},
    {P::kLeftToPivot, "Enter the TEST distance from Left CL to pivot"},
    {P::kRightToPivot, "Enter the TEST distance from Right CL to pivot"},
    {P::kLeftPivotShoulder, "Enter the TEST distance from Left pivot to shoulder"},
    {P::kRightPivotShoulder, "Enter the TEST distance from Right pivot to shoulder"},
    {P::kLeftPivotMedian, "Enter the TEST distance from Left pivot to median"},
    {P::kRightPivotMedian, "Enter the TEST distance from Right pivot to median"},
    {P::kLeftCrossfall, "Enter the TEST left crossfall"},
    {P::kRightCrossfall, "Enter the TEST right crossfall"},
    {P::kLeftOffset, "Enter the Left test offset from the Last COMP point"},
    {P::kRightOffset, "Enter the Right test offset from the Last COMP point"},
    {P::kFloat, "Check this option to allow the test position to float between last COMP point and test offset"},
    {P::kLoad, "Click this button to load an existing template"},
    {P::kSaveAs, "Click this button to save the current template"},
    {P::kPrint, "Click this button to print the template"},
    {P::kNew, "Click this button to clear all current entries"},
};

// A record with nothing in it, of the single type, linked to no pavement.
void ClearRecord(TEMPLATE& t) {
    // A byte-wise clear, so TEMPLATE has to stay a plain record without members that need
    // constructing. The -1 links must be set after it, or both sides would be left with pavement
    // number 0.
    std::memset(&t, 0, sizeof t);
    t.type = kTemplateSingle;
    t.leftPaveNumber = t.rightPaveNumber = -1;
}

// The comparison ignores case, so a file name of "Untitled" counts as no name too.
bool IsUntitled(const std::string& name) {
    return strcasecmp(name.c_str(), kUntitled) == 0;
}

// The old file's name for its new version: "_v6" after the base name.
std::string NewVersionName(const char* path) {
    const std::string p = path;
    const std::size_t slash = p.find_last_of("/\\");
    const std::size_t dot = p.find_last_of('.');
    // A dot before the last slash belongs to a folder, not to an extension. So "jobs.old/main"
    // becomes "jobs.old/main_v6", while "jobs/main.tem" becomes "jobs/main_v6.tem".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return p + "_v6";
    return p.substr(0, dot) + "_v6" + p.substr(dot);
}

// Shared by the whole road module, not held per dialog: the file name, the present flag and the
// escape flag outlive an editor.
TemplateValues& Globals() {
    return roadModules().templates;
}

// The sheets in the order their lists lie in the record's tables.
struct SheetList {
    int sheet;
    TemplateRange range;
};
// The order of the rows matters, since the sheets are written one after another into one table.
// The tests against kLComp further down also rely on both median sheets having lower numbers than
// the compulsory ones.
constexpr SheetList kPointSheets[] = {{CTemplateGrid::kLoMed, kLowerMedianRange},
                                      {CTemplateGrid::kUpMed, kUpperMedianRange},
                                      {CTemplateGrid::kLComp, kLeftCompulsoryRange},
                                      {CTemplateGrid::kRComp, kRightCompulsoryRange}};
constexpr SheetList kAdditionSheets[] = {{CTemplateGrid::kLCut, kLeftCutRange},
                                         {CTemplateGrid::kRCut, kRightCutRange},
                                         {CTemplateGrid::kLFill, kLeftFillRange},
                                         {CTemplateGrid::kRFill, kRightFillRange}};
constexpr SheetList kLayerSheets[] = {{CTemplateGrid::kLLayers, kLeftLayerworksRange},
                                      {CTemplateGrid::kRLayers, kRightLayerworksRange}};

// The grid's sheets into the record's lists; the medians and the right
// layers only for a dual template.
void SheetsToRecord(CTemplateGrid& grid, TEMPLATE& t, bool dual) {
    // The position starts again at 0 for each of the three groups, because points, additions and
    // layers fill separate tables of the record.
    int position = 0;
    for (const SheetList& s : kPointSheets)
        if (dual || s.sheet >= CTemplateGrid::kLComp)
            grid.SheetToTemplate(s.sheet, t, s.range, position);
    position = 0;
    for (const SheetList& s : kAdditionSheets)
        grid.SheetToTemplate(s.sheet, t, s.range, position);
    position = 0;
    for (const SheetList& s : kLayerSheets)
        if (dual || s.sheet == CTemplateGrid::kLLayers)
            grid.SheetToTemplate(s.sheet, t, s.range, position);
}

}  // namespace

// ---- The data page

CTemplateDataPage::CTemplateDataPage() : CPropertyPage(kPageTemplate) {}

CTemplateDataPage::~CTemplateDataPage() = default;

// Both pointers are borrowed. The editor owns the state and has to outlive the page's use of it;
// the methods below accept a null state and then do nothing or report a plain result.
void CTemplateDataPage::SetEditor(CTemplateEditorDlg* editor, TemplateEditorState* state) {
    m_editor = editor;
    m_state = state;
}

// Edits to the fields and the kerbs set m_changed, edits in the sheets set the grid's flag; either
// one is enough to bring up the question about saving.
bool CTemplateDataPage::Changed() const {
    return m_changed || (m_grid != nullptr && m_grid->GetChanged());
}

void CTemplateDataPage::ClearChanged() {
    m_changed = false;
    if (m_grid != nullptr)
        m_grid->SetChanged(false);
}

// Setting a value raises EN_CHANGE, which OnCommand would take for typing without m_filling. The
// flag is false on return whatever it was before, so a caller that raised it for a longer stretch
// must raise it again.
void CTemplateDataPage::SetField(int index, double value) {
    m_filling = true;
    m_fields[index].SetValue(value);
    m_filling = false;
}

// Reading is guarded as well, so a change notice raised while the field is being read does not
// mark the template as edited.
double CTemplateDataPage::Field(int index) {
    m_filling = true;
    const double value = m_fields[index].GetValue();
    m_filling = false;
    return value;
}

BOOL CTemplateDataPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Held up over the whole setup, since giving the fields their ranges and defaults must not
    // look like the user's edits.
    m_filling = true;
    CheckRadioButton(kSingle, kDual, kSingle);
    for (int i = 0; i < kFieldCount; ++i)
        roadNumberField(m_fields[i], *this, kValueFields[i].id, kValueFields[i].minimum, kValueFields[i].maximum,
                        kValueFields[i].value);
    CheckDlgButton(kFloat, 0);
    // The pictures are registered at the pixel size of the control, so this has to come before
    // they are loaded below. Measuring one control is enough, as the template gives both the same
    // size.
    RECT area{};
    GetDlgItem(kSinglePictureControl)->GetClientRect(&area);
    roadRegisterTemplatePictures(area.right, area.bottom);
    for (auto [control, picture] : {std::pair{kSinglePictureControl, kTemplateSinglePicture},
                                    std::pair{kDualPictureControl, kTemplateDualPicture}}) {
        CBitmap bitmap;
        if (AfxLoadBitmap(bitmap, AfxResourceName(picture).c_str()))
            uiSetPicture(*GetDlgItem(control), bitmap);
    }
    // The grid is optional: if it can't be attached the pointer is dropped and the page works with
    // its fields alone. That is why the other methods test m_grid before using it.
    m_grid = std::make_unique<CTemplateGrid>();
    if (m_grid->AttachGrid(this, CTemplateGrid::kFrameId)) {
        m_grid->SetDualMode(0);
        m_grid->ShowSheet(CTemplateGrid::kLComp);
        // The grid gets the address of the state's record, so later loads copy into that record
        // instead of putting another in its place.
        if (m_state != nullptr)
            m_grid->SetTemplate(&m_state->tem);
    } else {
        m_grid.reset();
    }
    m_filling = false;
    // Sets the grid and the visible fields to single, but marks the page as changed on the way.
    // ClearChanged therefore has to come after it, or a freshly opened editor would ask to save.
    TypeChosen(false);
    roadEnableDialogTips(*this);
    ClearChanged();
    return TRUE;
}

// The radio buttons must already show the new type when this is called: the grid follows the
// argument, but ShowCarriagewayFields reads the Dual button.
void CTemplateDataPage::TypeChosen(bool dual) {
    if (m_grid != nullptr)
        m_grid->SetDualMode(dual ? 1 : 0);
    ShowCarriagewayFields();
    m_changed = true;
}

void CTemplateDataPage::ShowCarriagewayFields() {
    const bool dual = IsDlgButtonChecked(kDual) != 0;
    for (int id : kSingleOnly)
        GetDlgItem(id)->ShowWindow(dual ? SW_HIDE : SW_SHOW);
    for (int id : kDualOnly)
        GetDlgItem(id)->ShowWindow(dual ? SW_SHOW : SW_HIDE);
}

// Copies the fields and leaves the sheets' lists alone. A single template stores its two widths in
// leftCentreWidth and rightCentreWidth, where a dual one keeps its distances to the pivot; the
// four other pivot values are then not written.
void CTemplateDataPage::ControlsToTemplate() {
    if (m_state == nullptr)
        return;
    TEMPLATE& t = m_state->tem;
    t.leftCrossfall = Field(kLeftCrossfallField);
    t.rightCrossfall = Field(kRightCrossfallField);
    t.leftTestOffset = Field(kLeftOffsetField);
    t.rightTestOffset = Field(kRightOffsetField);
    if (IsDlgButtonChecked(kDual) != 0) {
        t.type = kTemplateDual;
        t.leftCentreWidth = Field(kLeftToPivotField);
        t.rightCentreWidth = Field(kRightToPivotField);
        t.leftPivotToShoulder = Field(kLeftPivotShoulderField);
        t.rightPivotToShoulder = Field(kRightPivotShoulderField);
        t.leftPivotToMedian = Field(kLeftPivotMedianField);
        t.rightPivotToMedian = Field(kRightPivotMedianField);
    } else {
        t.type = kTemplateSingle;
        t.leftCentreWidth = Field(kLeftWidthField);
        t.rightCentreWidth = Field(kRightWidthField);
    }
    t.floatingTest = IsDlgButtonChecked(kFloat) != 0 ? 1 : 0;
}

void CTemplateDataPage::PageToTemplate() {
    if (m_state == nullptr)
        return;
    // With no edit in the sheets the record's lists still hold what was loaded, so the fields
    // alone are copied and the lists are not rebuilt.
    if (m_grid == nullptr || !m_grid->GetChanged()) {
        ControlsToTemplate();
        return;
    }
    TEMPLATE& t = m_state->tem;
    // The pavement links and kerbs are not on the page: they outlive the clear.
    const std::int16_t leftPave = t.leftPaveNumber, rightPave = t.rightPaveNumber;
    char leftFile[sizeof t.leftPaveFile], rightFile[sizeof t.rightPaveFile];
    std::memcpy(leftFile, t.leftPaveFile, sizeof leftFile);
    std::memcpy(rightFile, t.rightPaveFile, sizeof rightFile);
    const std::int32_t kerbs[4] = {t.leftKerb, t.rightKerb, t.leftMedianKerb, t.rightMedianKerb};
    // Clears the old lists, so rows deleted in the sheets, or belonging to the other type, do not
    // linger in the record.
    std::memset(&t, 0, sizeof t);
    t.leftPaveNumber = leftPave;
    t.rightPaveNumber = rightPave;
    std::memcpy(t.leftPaveFile, leftFile, sizeof leftFile);
    std::memcpy(t.rightPaveFile, rightFile, sizeof rightFile);
    t.leftKerb = kerbs[0];
    t.rightKerb = kerbs[1];
    t.leftMedianKerb = kerbs[2];
    t.rightMedianKerb = kerbs[3];
    // Must run before the sheets are read: the clear wiped the type, and the next call picks the
    // sheets to store by it.
    ControlsToTemplate();
    SheetsToRecord(*m_grid, t, t.type == kTemplateDual);
}

void CTemplateDataPage::TemplateToPage() {
    if (m_state == nullptr)
        return;
    // The record's type, not the radio buttons, decides what is shown; the buttons are set from it
    // before ShowCarriagewayFields reads them. The fields of the other type keep their earlier
    // values, hidden.
    const TEMPLATE& t = m_state->tem;
    const bool dual = t.type == kTemplateDual;
    SetField(kLeftCrossfallField, t.leftCrossfall);
    SetField(kRightCrossfallField, t.rightCrossfall);
    SetField(kLeftOffsetField, t.leftTestOffset);
    SetField(kRightOffsetField, t.rightTestOffset);
    m_filling = true;
    CheckDlgButton(kFloat, t.floatingTest != 0 ? 1 : 0);
    CheckRadioButton(kSingle, kDual, dual ? kDual : kSingle);
    m_filling = false;
    if (dual) {
        SetField(kLeftToPivotField, t.leftCentreWidth);
        SetField(kRightToPivotField, t.rightCentreWidth);
        SetField(kLeftPivotShoulderField, t.leftPivotToShoulder);
        SetField(kRightPivotShoulderField, t.rightPivotToShoulder);
        SetField(kLeftPivotMedianField, t.leftPivotToMedian);
        SetField(kRightPivotMedianField, t.rightPivotToMedian);
    } else {
        SetField(kLeftWidthField, t.leftCentreWidth);
        SetField(kRightWidthField, t.rightCentreWidth);
    }
    ShowCarriagewayFields();
    if (m_grid == nullptr)
        return;
    // Refilling the sheets is not an edit, so the flag found here is put back afterwards, whatever
    // the filling did to it.
    const bool changed = m_grid->GetChanged();
    // Each sheet is cleared, even one the type doesn't use, so a single template loaded after a
    // dual one leaves no old median rows behind.
    for (const SheetList& s : kPointSheets) {
        m_grid->ClearSheet(s.sheet);
        if (dual || s.sheet >= CTemplateGrid::kLComp)
            m_grid->TemplateToSheet(t, s.range, s.sheet);
    }
    for (const SheetList& s : kAdditionSheets) {
        m_grid->ClearSheet(s.sheet);
        m_grid->TemplateToSheet(t, s.range, s.sheet);
    }
    for (const SheetList& s : kLayerSheets) {
        m_grid->ClearSheet(s.sheet);
        if (dual || s.sheet == CTemplateGrid::kLLayers)
            m_grid->TemplateToSheet(t, s.range, s.sheet);
    }
    m_grid->SetChanged(changed);
    // Opens on the first sheet the type uses: the lower median for dual, the left compulsory
    // points for single.
    m_grid->ShowSheet(dual ? CTemplateGrid::kLoMed : CTemplateGrid::kLComp);
    m_grid->RedrawAll();
}

// Reads the shared file name, so that name must be set before this is called.
void CTemplateDataPage::SetCaption() {
    if (m_editor != nullptr)
        m_editor->SetTemplateCaption(Globals().fileName.c_str());
}

void CTemplateDataPage::NewTemplate() {
    TemplateValues& g = Globals();
    g.groundEntry = false;
    // Lowered while the record, fields and sheets are being emptied and raised again at the very
    // end, so the shared flag does not announce a half-cleared template.
    g.present = false;
    if (m_state != nullptr)
        ClearRecord(m_state->tem);
    g.fileName = kUntitled;
    if (m_editor != nullptr)
        m_editor->SetTemplateCaption(nullptr);
    m_filling = true;
    CheckRadioButton(kSingle, kDual, kSingle);
    m_filling = false;
    for (int i = 0; i < kFieldCount; ++i)
        SetField(i, kValueFields[i].value);
    // Needs the Single button set above. It marks the page as changed, which ClearChanged below
    // undoes, so a new template can be closed without a question.
    TypeChosen(false);
    if (m_grid != nullptr) {
        for (int sheet = 0; sheet < CTemplateGrid::kSheets; ++sheet)
            m_grid->ClearSheet(sheet);
        m_grid->ShowSheet(CTemplateGrid::kLComp);
        m_grid->RedrawAll();
    }
    ClearChanged();
    g.present = true;
}

// Returns 0 if the file can't be read in the old layout. Rows that were cut bring up a message but
// still count as a successful read.
int CTemplateDataPage::ReadOldTemplate(const char* path, TEMPLATE& record) {
    TemplateReadCut cut;
    if (roadReadOldTemplate(path, record, &cut) == 0)
        return 0;
    if (cut.row != 0)
        ErrorMessage(dbfTemplateCutMessage(path, cut).c_str(), m_hWnd);
    return 1;
}

int CTemplateDataPage::LoadTemplate(const char* path) {
    if (m_state == nullptr)
        return 0;
    char chosen[MAX_PATH] = {};
    // An empty path, as the Load button passes, asks for a file and proposes the sample in the
    // examples folder. Cancelling returns 0 with the current template untouched.
    if (path == nullptr || *path == '\0') {
        char examples[MAX_PATH] = {};
        coreGetExamplesPath(examples);
        const std::string sample = std::string(examples) + "\\RoadTemplates\\Single6.tem";
        coreStrncpy(chosen, sample.c_str(), sizeof chosen);
        if (dbfSelectOpenFile(chosen, sizeof chosen, "Select Template to load", "Template", "tem", 1) == 0)
            return 0;
    } else {
        coreStrncpy(chosen, path, sizeof chosen);
    }
    // Cleared to type 0: a file refused with its type left 0 may be of the old layout.
    auto read = std::make_unique<TEMPLATE>();
    std::memset(read.get(), 0, sizeof(TEMPLATE));
    TemplateReadCut cut;
    bool old = false;
    if (dbfRoadGrabTemplate(chosen, *read, &cut) == 0) {
        // The old layout is tried only if the type is still invalid after the failed read. With a
        // known type the file is refused at once. Either way the state has not been touched, since
        // reading goes into the temporary record.
        if (read->type != kTemplateInvalid || ReadOldTemplate(chosen, *read) == 0)
            return 0;
        old = true;
    } else if (cut.row != 0) {
        ErrorMessage(dbfTemplateCutMessage(chosen, cut).c_str(), m_hWnd);
    }
    TemplateValues& g = Globals();
    if (old) {
        InfoMessage("Old version template has been loaded and MUST be saved\nin order to create a new version file",
                    m_hWnd);
        // The new name keeps a later save from overwriting the old file: after loading "Main.tem"
        // a plain save writes "Main_v6.tem".
        g.fileName = NewVersionName(chosen);
    } else {
        g.fileName = chosen;
    }
    // Copied into the existing record because the grid and the view page hold on to it. The fields
    // and sheets are filled from it afterwards.
    std::memcpy(&m_state->tem, read.get(), sizeof(TEMPLATE));
    g.groundEntry = false;
    if (m_grid != nullptr)
        m_grid->SetDualMode(m_state->tem.type == kTemplateDual ? 1 : 0);
    SetCaption();
    TemplateToPage();
    ShowCarriagewayFields();
    // An old file starts out marked as changed, so closing the editor asks to save it in the new
    // layout. This comes after TemplateToPage, which puts the grid's earlier flag back.
    if (m_grid != nullptr)
        m_grid->SetChanged(old);
    m_changed = false;
    g.present = true;
    return 1;
}

// Returns 1 if the template may be saved, or if there is no state to check; otherwise the user
// sees the reason and SaveTemplate stops before asking for a name.
int CTemplateDataPage::CheckHeightRanges() {
    if (m_state == nullptr)
        return 1;
    std::string message;
    if (roadTemplateRangesComplete(m_state->tem, message) != 0)
        return 1;
    ErrorMessage(message.c_str(), m_hWnd);
    return 0;
}

int CTemplateDataPage::SaveTemplate(bool askName) {
    if (m_state == nullptr)
        return 0;
    // The record must be brought up to date first, as both the range check and the file writer
    // work on it and not on the controls.
    PageToTemplate();
    if (CheckHeightRanges() == 0)
        return 0;
    TemplateValues& g = Globals();
    char target[MAX_PATH] = {};
    // A template without a name is asked about even on a plain save. A named one is offered its
    // present name under Save As and is written straight back otherwise.
    if (askName || IsUntitled(g.fileName)) {
        if (!IsUntitled(g.fileName))
            coreStrncpy(target, g.fileName.c_str(), sizeof target);
        // Cancelled: nothing written, the marks stay. From Save As that is
        // all; the caller of a question learns that nothing was saved.
        if (dbfSelectSaveFile(target, "Save Template as...", "Template", "tem", 1) == 0)
            return askName ? 1 : 0;
        g.fileName = target;
        SetCaption();
    } else {
        coreStrncpy(target, g.fileName.c_str(), sizeof target);
    }
    if (roadWriteTemplateFile(target, m_state->tem) == 0) {
        // The edits are not on disk: they stay marked as changed.
        ErrorMessage("Unable to write template file", m_hWnd);
        return 0;
    }
    ClearChanged();
    return 1;
}

// Returns 1 if the caller may go on to discard or replace the template, 0 if it must stay. Yes
// passes on the result of the save, so incomplete ranges, a cancelled file choice or a failed
// write also keep the editor open.
int CTemplateDataPage::QuerySaveChanges() {
    if (!Changed())
        return 1;
    const int answer =
        MessageBox(m_hWnd, "Save changes to template", "Save Template", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return 0;
    if (answer == IDYES)
        return SaveTemplate(false);
    // No drops the marks alone; the record and the controls keep the edits until the caller closes
    // the editor or loads over them.
    ClearChanged();
    return 1;
}

void CTemplateDataPage::ListTemplate() {
    if (m_state == nullptr)
        return;
    PageToTemplate();
    COutputWnd* output = roadState().output;
    if (output == nullptr || output->Setup(1) == 0)
        return;
    TemplateValues& g = Globals();
    // Reset before the listing, or an Esc left over from an earlier one would end this one at
    // once. The second callback below tests it while the lines are written.
    g.escape = 0;
    dbfDispStatus("Listing template - Esc. to Cancel", 1);
    // The rows as the sheets hold them now, on the record's other values.
    auto listed = std::make_unique<TEMPLATE>();
    std::memcpy(listed.get(), &m_state->tem, sizeof(TEMPLATE));
    // Works on a copy, so the record itself is not touched. The ranges are zeroed first because
    // SheetsToRecord skips the medians and right layers of a single template, and their old ranges
    // would otherwise remain.
    if (m_grid != nullptr) {
        for (TEMPDET& r : listed->ranges)
            r = TEMPDET{0, 0};
        SheetsToRecord(*m_grid, *listed, listed->type == kTemplateDual);
    }
    roadListTemplateLines(
        *listed, g.fileName.c_str(), [output](const std::string& line) { output->Add(line.c_str()); },
        [&g] { return dbfCheckEscape(g.escape, 1) != 0; });
    dbfDispStatus(nullptr, 2);
}

void CTemplateDataPage::KerbSettings() {
    if (m_state == nullptr)
        return;
    // The dialog works on the record directly, so it has to see the type and widths now on the
    // page. The sheets are not needed for that and are left unread.
    ControlsToTemplate();
    CKerbSettingsDlg dialog(&m_state->kerbs, &m_state->tem, this);
    if (dialog.DoModal() == IDOK)
        m_changed = true;
}

// Leaving the page stores it in the shared state, which is how the view page comes to show the
// latest entries.
BOOL CTemplateDataPage::OnKillActive() {
    PageToTemplate();
    return CPropertyPage::OnKillActive();
}

BOOL CTemplateDataPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Only the edit controls listed in kValueFields count as template edits. The notice goes on to
    // the base class in any case, unlike the clicks handled below.
    if (code == EN_CHANGE) {
        for (const ValueField& f : kValueFields)
            if (f.id == id && !m_filling)
                m_changed = true;
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id) {
        case kSingle:
        case kDual:
            if (!m_filling)
                TypeChosen(id == kDual);
            return TRUE;
        case kFloat:
            m_changed = true;
            return TRUE;
        case kNew:
            // New and Load throw the current template away, so both go through the question first
            // and do nothing if it returns 0.
            if (QuerySaveChanges() != 0)
                NewTemplate();
            return TRUE;
        case kLoad:
            if (QuerySaveChanges() != 0)
                LoadTemplate("");
            return TRUE;
        case kSaveAs:
            SaveTemplate(true);
            return TRUE;
        case kPrint:
            ListTemplate();
            return TRUE;
        case kKerbSettings:
            KerbSettings();
            return TRUE;
        default:
            return CPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CTemplateDataPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

// The help topic follows the checked type, single or dual.
BOOL CTemplateDataPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, IsDlgButtonChecked(kDual) != 0
                                  ? "Vazuv/Dialogs/Template_Editor_Dialog.htm#Dual_Carriageway"
                                  : "Vazuv/Dialogs/Template_Editor_Dialog.htm#Single_Carriageway");
    return TRUE;
}

// ---- The editor

CTemplateEditorDlg::CTemplateEditorDlg(CWnd* parent, const char* fileName)
    : CDialog(kEditorTemplate, parent != nullptr ? parent : static_cast<CWnd*>(roadState().frame)),
      m_state(std::make_unique<TemplateEditorState>()),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_sheet("Template Editor", this) {
    // The state is filled before any page is given it, so neither page meets an unset record or
    // kerb list. The pages borrow it and the editor stays its owner.
    ClearRecord(m_state->tem);
    dbfReadKerbs(&m_state->kerbs);
    m_data.SetEditor(this, m_state.get());
    m_view = std::make_unique<CTemplateViewPage>(*m_state);
    m_sheet.AddPage(&m_data);
    m_sheet.AddPage(m_view.get());
}

CTemplateEditorDlg::~CTemplateEditorDlg() = default;

// The buffer must hold MAX_PATH characters, as no size is passed in.
void CTemplateEditorDlg::GetTemplateFileName(char* buffer) const {
    coreStrncpy(buffer, Globals().fileName.c_str(), MAX_PATH);
}

void CTemplateEditorDlg::SetTemplateCaption(const char* path) {
    // Null stands for a template without a file and gives the "(New)" caption; the name "untitled"
    // is not shown.
    if (path == nullptr) {
        SetWindowText(kNewCaption);
        return;
    }
    char shown[MAX_PATH] = {};
    coreStrncpy(shown, path, sizeof shown);
    coreAbbreviateFileName(shown, kCaptionPath, 1);
    SetWindowText((std::string("Template Editor - ") + shown).c_str());
}

BOOL CTemplateEditorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without the sheet there is nothing to edit in, so the dialog ends as cancelled before the
    // layout below uses the sheet's window.
    if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, kControlParent)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    RECT place{};
    GetDlgItem(kSheetFrame)->GetWindowRect(&place);
    ScreenToClient(&place);
    RECT sheet{};
    m_sheet.GetWindowRect(&sheet);
    const int width = sheet.right - sheet.left, height = sheet.bottom - sheet.top;
    m_sheet.MoveWindow(place.left, place.top, width, height);
    // Close under the sheet on the right, the dialog around both.
    RECT button{};
    CWnd* close = GetDlgItem(kClose);
    close->GetWindowRect(&button);
    const int bw = button.right - button.left, bh = button.bottom - button.top;
    // The sheet's left offset serves as the margin on the other sides too. With the sheet at 10,10
    // sized 600 by 400 and a button of 80 by 22, the button goes to x 530, y 420.
    const int margin = place.left;
    const int buttonTop = place.top + height + margin;
    close->MoveWindow(place.left + width - bw, buttonTop, bw, bh);
    RECT window{}, client{};
    GetWindowRect(&window);
    GetClientRect(&client);
    // Window size minus client size is the border and caption, which is added to the wanted client
    // area. In the same example that area is 620 wide and 452 high.
    MoveWindow(window.left, window.top,
               (window.right - window.left) - (client.right - client.left) + place.left + width + margin,
               (window.bottom - window.top) - (client.bottom - client.top) + buttonTop + bh + margin);
    // The data page is made active before a file is loaded, because LoadTemplate fills that page's
    // fields and grid.
    m_sheet.SetActivePage(0);
    if (!m_fileName.empty()) {
        m_data.LoadTemplate(m_fileName.c_str());
        m_data.ShowCarriagewayFields();
    }
    return TRUE;
}

BOOL CTemplateEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kClose && HIWORD(wParam) == BN_CLICKED) {
        if (m_data.QuerySaveChanges() != 0)
            EndDialog(IDOK);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Left empty so that Enter, which a dialog turns into OK, does not close the editor while values
// are being typed.
void CTemplateEditorDlg::OnOK() {}

void CTemplateEditorDlg::OnCancel() {
    // Cancel on the question keeps the editor and its edits.
    if (m_data.QuerySaveChanges() != 0)
        EndDialog(IDCANCEL);
}

BOOL CTemplateEditorDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_sheet.GetActiveIndex() == 1
                                  ? "Vazuv/Dialogs/Template_Editor_Dialog.htm#Template_Editor_View_Page"
                                  : "Vazuv/Dialogs/Template_Editor_Dialog.htm#Template_Editor_Data_Page");
    return TRUE;
}

// The view page sees messages first, but only while it is the active page and its window exists;
// whatever it does not take goes the usual way.
BOOL CTemplateEditorDlg::PreTranslateMessage(MSG* msg) {
    if (m_sheet.GetActiveIndex() == 1 && m_view != nullptr && m_view->m_hWnd != nullptr &&
        m_view->PreTranslateMessage(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Looks in the active page first, then in the dialog, then in the sheet. An id used in more than
// one of them therefore gives the active page's control; null means none of them has it.
CWnd* CTemplateEditorDlg::ScriptItem(int id) const {
    if (CPropertyPage* page = m_sheet.GetActivePage(); page != nullptr && page->m_hWnd != nullptr) {
        if (CWnd* item = page->GetDlgItem(id))
            return item;
    }
    if (CWnd* item = GetDlgItem(id))
        return item;
    return m_sheet.m_hWnd != nullptr ? m_sheet.GetDlgItem(id) : nullptr;
}

INT_PTR DisplayTemplateEditorDlg(CWnd* parent, const char* fileName) {
    // Declared before the dialog, so it is destroyed after it and the switched module state covers
    // the dialog's whole life.
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CTemplateEditorDlg dialog(parent, fileName);
    return dialog.DoModal();
}
