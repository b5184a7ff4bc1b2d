/*
 * Builds and runs the dialog that edits one layer record per chainage, always for the layer the
 * road modules hold as work layer. The control table is built once and the input controls live in
 * a private struct, bound to the window in OnInitDialog. ShowFields copies the stored record into
 * m_layer and from there into the controls. OnOK goes the other way: it checks the fields,
 * resolves the template name to a number, writes the record at the typed chainage and only then
 * refreshes the kept copies. m_layer is thus the record last shown or saved, and ChosenTemplate
 * relies on it to recognise an unchanged template name.
 */
#include "index/record_editor_surface_dlg.h"

#include <array>
#include <string>

#include "core/utf8_text.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "index/record_editor_fields.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"
#include "shell/template_index_names.h"

namespace {

using SurfEdit = CIXSurfEditDlg;

// The order is that of batterSlopes and minBatterOffsets in the layer record and of the
// consecutive control ids, so index 2 is Right cut in all of them.
constexpr const char* kLayerSides[4] = {"Left cut", "Left fill", "Right cut", "Right fill"};

// The fixed controls are listed first; the two columns of four batter fields are then appended in
// a loop, as they differ only in row and id.
DlgTemplate SurfEditTable() {
    DlgTemplate t{SurfEdit::kResourceId,
                  "Layer Record Edit",
                  {
                      {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 40, 8},
                      {SurfEdit::kChainage, DlgKind::Edit, "", nullptr, 50, 7, 80, 12},
                      {SurfEdit::kFind, DlgKind::PushButton, "&Find", nullptr, 138, 6, 60, 14},
                      {SurfEdit::kPrevious, DlgKind::PushButton, "&Previous chainage", nullptr, 7, 26, 92, 14},
                      {SurfEdit::kNext, DlgKind::PushButton, "&Next chainage", nullptr, 106, 26, 92, 14},
                      {SurfEdit::kScroll, DlgKind::ScrollBar, nullptr, nullptr, 7, 46, 191, 10},
                      {-1, DlgKind::Static, "Area indicator", nullptr, 7, 66, 60, 8},
                      {SurfEdit::kAreaIndicator, DlgKind::Edit, "", nullptr, 70, 64, 30, 12},
                      {-1, DlgKind::Static, "User code", nullptr, 110, 66, 40, 8},
                      {SurfEdit::kUserCode, DlgKind::Edit, "", nullptr, 155, 64, 43, 12},
                      {-1, DlgKind::Static, "Template", nullptr, 7, 83, 60, 8},
                      {SurfEdit::kTemplate, DlgKind::ComboDropDown, "", nullptr, 70, 81, 128, 100},
                      {-1, DlgKind::Static, "Batter flag", nullptr, 7, 100, 60, 8},
                      {SurfEdit::kBatterFlag, DlgKind::Edit, "", nullptr, 70, 98, 30, 12},
                      {-1, DlgKind::GroupBox, "Batter slopes", nullptr, 7, 116, 93, 78},
                      {-1, DlgKind::GroupBox, "Min. batter offsets", nullptr, 105, 116, 93, 78},
                      {IDOK, DlgKind::DefPushButton, "Save", nullptr, 208, 6, 50, 14},
                      {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 208, 24, 50, 14},
                  },
                  265,
                  201};
    // Rows stand 15 units apart: y is 130, 145, 160 and 175, and the last field ends at 187,
    // inside the group boxes, which end at 116 + 78 = 194. Ids run from kSlopes to kSlopes + 3
    // (1202 to 1205) and from kMinOffsets to kMinOffsets + 3 (1206 to 1209), so the two ranges
    // touch without overlapping.
    for (int i = 0; i < 4; ++i) {
        const int y = 130 + 15 * i;
        t.controls.push_back({-1, DlgKind::Static, kLayerSides[i], nullptr, 13, y + 2, 40, 8});
        t.controls.push_back({SurfEdit::kSlopes + i, DlgKind::Edit, "", nullptr, 55, y, 40, 12});
        t.controls.push_back({-1, DlgKind::Static, kLayerSides[i], nullptr, 111, y + 2, 40, 8});
        t.controls.push_back({SurfEdit::kMinOffsets + i, DlgKind::Edit, "", nullptr, 153, y, 40, 12});
    }
    return t;
}

const DlgTemplate kSurfEditTable = SurfEditTable();

// The size must follow the list: a further tip needs a larger count, and a count left too large
// would add zeroed entries at the end.
constexpr std::array<DbfToolTip, 18> kSurfEditTips{{
    {SurfEdit::kChainage, "Enter the chainage to be found"},
    {SurfEdit::kFind, "Click this button to find the entered chainage"},
    {SurfEdit::kPrevious, "Click this button for the previous chainage in the road database "},
    {SurfEdit::kNext, "Click this button for the next chainage in the road database "},
    {SurfEdit::kScroll, "Use the scrollbar to scroll through the layer records in the database"},
    {SurfEdit::kAreaIndicator,
     "Enter a value (0 to 6) to indicate the type of areas last calculated (See VUROR Ereverare)"},
    {SurfEdit::kUserCode, "Enter the User code"},
    {SurfEdit::kTemplate, "Enter the template number to use with this section"},
    {SurfEdit::kBatterFlag, "Set to 1 if batters are present "},
    {SurfEdit::kSlopes, "Enter the Left Cut batter slope (1:xx)"},
    {SurfEdit::kSlopes + 1, "Enter the Left Fill batter slope (1:xx)"},
    {SurfEdit::kSlopes + 2, "Enter the Right Cut batter slope (1:xx)"},
    {SurfEdit::kSlopes + 3, "Enter the Right Fill batter slope (1:xx)"},
    {SurfEdit::kMinOffsets, "Enter the minimum offset for Left Cut"},
    {SurfEdit::kMinOffsets + 1, "Enter the minimum offset for Left Fill"},
    {SurfEdit::kMinOffsets + 2, "Enter the minimum offset for Right Cut"},
    {SurfEdit::kMinOffsets + 3, "Enter the minimum offset for Right Fill"},
    {IDOK, "Click this button to save the current entries in the dialog"},
}};

// Read afresh at each call, so showing and saving both follow the work layer as it is at that
// moment.
short SurfEditLayer() {
    return roadModules().index.workLayer;
}

}  // namespace

// Defined here so that the header needs no control classes; it only declares the name.
struct CIXSurfEditDlg::Fields {
    CIntEdit areaIndicator;
    CIntEdit userCode;
    CIntEdit batterFlag;
    CComboBox templateBox;
    std::array<CFloatEdit, 4> slopes;
    std::array<CFloatEdit, 4> minOffsets;
};

CIXSurfEditDlg::CIXSurfEditDlg(CWnd* parent)
    : CIXRecordEditDlg(kSurfEditTable, parent, "Vazuv/Dialogs/Layer_Record_Edit_Dialog.htm", kSurfEditTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here and not in the header, because unique_ptr can delete Fields only where the type
// is complete.
CIXSurfEditDlg::~CIXSurfEditDlg() = default;

// Binds the controls and fills the template names before the base class's OnInitDialog runs, so
// whatever the base does with the fields finds them ready.
BOOL CIXSurfEditDlg::OnInitDialog() {
    Fields& f = *m_fields;
    RecordNumberField(f.areaIndicator, *this, kAreaIndicator, 0, 6);
    // 32767 is the largest value the record's 16-bit user code can hold.
    RecordNumberField(f.userCode, *this, kUserCode, 0, 32767);
    RecordNumberField(f.batterFlag, *this, kBatterFlag, 0, 1);
    for (int i = 0; i < 4; ++i) {
        // Slopes may be negative, minimum offsets may not.
        RecordNumberField(f.slopes[i], *this, kSlopes + i, -1000.0, 1000.0);
        RecordNumberField(f.minOffsets[i], *this, kMinOffsets + i, 0.0, 1000.0);
    }
    f.templateBox.SubclassDlgItem(kTemplate, this);
    for (const std::string& name : roadIndexedTemplateNames())
        f.templateBox.AddString(name.c_str());
    // Paired with dbfDestroyTemplList in OnDestroy; the two calls have to stay together.
    dbfInitTemplateList();
    return CIXRecordEditDlg::OnInitDialog();
}

void CIXSurfEditDlg::OnDestroy() {
    dbfDestroyTemplList();
    CIXRecordEditDlg::OnDestroy();
}

void CIXSurfEditDlg::ShowFields() {
    Fields& f = *m_fields;
    // A chainage without the layer shows an empty record: grabbing it would
    // make one, and browsing writes nothing.
    const CHGBASE& shown = ChainageRecord();
    const short layer = SurfEditLayer();
    // Layers count from 1 and the array from 0, so layer 3 is looked up in layers[2]. The range
    // tests come first because they guard that index.
    const bool held = layer >= 1 && layer <= kRoadLayers && shown.layers[layer - 1] != 0;
    // A record that is not held or cannot be read is replaced by a zeroed one, so no values of the
    // chainage shown before remain in the fields.
    if (!held || dbfGrabLayer(shown.chainage, layer, &m_layer) == 0)
        m_layer = LAYBASE{};
    f.areaIndicator.SetValue(m_layer.areaIndicator);
    f.userCode.SetValue(m_layer.userCode);
    f.batterFlag.SetValue(m_layer.batterFlag);
    // One byte more than the longest name for the terminator, and empty from the start, so the box
    // goes blank if no name is written into it.
    char name[kTemplateNameLength + 1] = "";
    dbfGetTemplName(m_layer.templateNumber, name);
    f.templateBox.SetWindowText(name);
    for (int i = 0; i < 4; ++i) {
        f.slopes[i].SetValue(m_layer.batterSlopes[i]);
        f.minOffsets[i].SetValue(m_layer.minBatterOffsets[i]);
    }
    GotoDlgCtrl(&f.areaIndicator);
}

bool CIXSurfEditDlg::ChosenTemplate(std::int16_t& number) {
    std::string typed;
    m_fields->templateBox.GetWindowText(typed);
    // Cut to the length a template name can have, so the comparison and the index lookup both work
    // on a name of storable length.
    const std::string name = coreUtf8Within(typed, kTemplateNameLength);
    char shownName[kTemplateNameLength + 1] = "";
    dbfGetTemplName(m_layer.templateNumber, shownName);
    // The shown template's own name keeps its number: two templates of one
    // name would otherwise turn the second into the first.
    if (!name.empty() && name == shownName)
        number = m_layer.templateNumber;
    else
        number = name.empty() ? 0 : dbfGetTemplateIndex(name);
    // An empty box is a valid choice and leaves number at 0, meaning no template. A typed name has
    // to have given a number other than 0.
    if (name.empty() || number != 0)
        return true;
    // A number 0 would drop the section's template without a word.
    const std::string message = "\"" + name + "\" is not a template of this road";
    ::MessageBox(m_hWnd, message.c_str(), "Error", MB_OK | MB_ICONERROR);
    GotoDlgCtrl(&m_fields->templateBox);
    return false;
}

void CIXSurfEditDlg::OnOK() {
    Fields& f = *m_fields;
    std::int16_t templateNumber = 0;
    // The fields are checked before the template, and the || stops at the first failure, so the
    // template message does not follow a refused field. Nothing has been written when this
    // returns.
    if (!RecordFieldsValid({&ChainageEdit(), &f.slopes[0], &f.slopes[1], &f.slopes[2], &f.slopes[3],
                            &f.minOffsets[0], &f.minOffsets[1], &f.minOffsets[2], &f.minOffsets[3]},
                           {&f.areaIndicator, &f.userCode, &f.batterFlag}) ||
        !ChosenTemplate(templateNumber))
        return;
    CHGBASE chainage{};
    // From here on the chainage in the returned record is used, not the typed value, so the layer
    // is read and stored under the chainage the database holds.
    if (dbfInsertChainage(ChainageEdit().GetValue(), &chainage) != 0) {
        LAYBASE layer{};
        // The record is read again at the target chainage, which need not be the one shown.
        // Members this dialog has no field for keep their stored values; a missing record starts
        // from zeros.
        if (dbfGrabLayer(chainage.chainage, SurfEditLayer(), &layer) == 0)
            layer = LAYBASE{};
        // The narrowing casts lose nothing, as the limits set in OnInitDialog (6, 32767 and 1) all
        // fit 16 bits.
        layer.areaIndicator = static_cast<std::int16_t>(f.areaIndicator.GetValue());
        layer.userCode = static_cast<std::int16_t>(f.userCode.GetValue());
        layer.batterFlag = static_cast<std::int16_t>(f.batterFlag.GetValue());
        layer.templateNumber = templateNumber;
        for (int i = 0; i < 4; ++i) {
            layer.batterSlopes[i] = static_cast<float>(f.slopes[i].GetValue());
            layer.minBatterOffsets[i] = static_cast<float>(f.minOffsets[i].GetValue());
        }
        // The base's chainage record and m_layer change only after a successful store, so after a
        // failure they still describe what was shown before.
        if (dbfStoreLayer(chainage.chainage, SurfEditLayer(), &layer) != 0) {
            Record() = chainage;
            m_layer = layer;
        }
    }
    GotoDlgCtrl(&ChainageEdit());
}
