/*
 * Builds and runs two small dialogs from templates held in code: one takes a layer's descriptor,
 * material and thickness, the other the name of a new pavement. Each copies its controls into
 * members only on OK, so a caller runs the dialog and reads the results through the accessors once
 * it has closed. The layer dialog keeps the material as a position in kPaveMaterialTable, and the
 * code is looked up from that position on request.
 */
#include "templates/pave_layer_dlgs.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "templates/pavement_file.h"

namespace {

constexpr const char* kHelpTopic = "Vazuv/Dialogs/Manual_Pavement_Designer_Dlg.htm";

using L = CAddPaveLayerDlg;
using N = CNewPavementDlg;

const DlgTemplate& LayerTemplate() {
    static const DlgTemplate t{
        L::kResourceId,
        "Add Layer",
        {
            {-1, DlgKind::Static, "Descriptor", nullptr, 7, 9, 50, 8},
            {L::kDescriptor, DlgKind::Edit, "", nullptr, 62, 7, 150, 12},
            {-1, DlgKind::Static, "Material", nullptr, 7, 27, 50, 8},
            {L::kMaterial, DlgKind::ComboDropList, "", nullptr, 62, 25, 150, 100},
            {-1, DlgKind::Static, "Thickness (m)", nullptr, 7, 45, 52, 8},
            {L::kThickness, DlgKind::Edit, "", nullptr, 62, 43, 60, 12},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 52, 64, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 107, 64, 50, 14},
            {IDHELP, DlgKind::PushButton, "&Help", nullptr, 162, 64, 50, 14},
        },
        219,
        85,
    };
    return t;
}

const std::array<DbfToolTip, 3> kLayerTips{{
    {L::kDescriptor, "Type in a descriptor for new layer"},
    {L::kMaterial, "Select a material type from list"},
    {L::kThickness, "Enter thickness of the layer in (m)"},
}};

const DlgTemplate& NameTemplate() {
    static const DlgTemplate t{
        N::kResourceId,
        "New Pavement",
        {
            {-1, DlgKind::Static, "Enter name for new Pavement:", nullptr, 7, 7, 150, 8},
            {N::kName, DlgKind::Edit, "", nullptr, 7, 18, 180, 12},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 27, 38, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 82, 38, 50, 14},
            {IDHELP, DlgKind::PushButton, "&Help", nullptr, 137, 38, 50, 14},
        },
        194,
        59,
    };
    return t;
}

}  // namespace

// The control wrappers attached to the dialog's own controls. They are defined here so that the
// header needs only a forward declaration.
struct CAddPaveLayerDlg::Fields {
    CComboBox material;
    CFloatEdit thickness;
};

CAddPaveLayerDlg::CAddPaveLayerDlg(CWnd* parent)
    : CRoadHelpDialog(LayerTemplate(), parent, kHelpTopic, kLayerTips),
      m_fields(std::make_unique<Fields>()) {}

// Delegates to the plain constructor, then fills in the layer. A material outside the table
// becomes -1, so it opens with nothing selected.
CAddPaveLayerDlg::CAddPaveLayerDlg(CWnd* parent, const std::string& descriptor, int material,
                                   double thickness)
    : CAddPaveLayerDlg(parent) {
    m_editing = true;
    m_descriptor = descriptor;
    m_material = material >= 0 && material < kPaveMaterials ? material : -1;
    m_thickness = thickness;
}

// Defaulted here and not in the header, because unique_ptr can delete Fields only where the type
// is complete.
CAddPaveLayerDlg::~CAddPaveLayerDlg() = default;

BOOL CAddPaveLayerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_editing)
        SetWindowText("Edit Layer");
    Fields& f = *m_fields;
    SetDlgItemText(kDescriptor, m_descriptor.c_str());
    // One less than the size leaves room for the terminating zero in the layer's text.
    static_cast<CEdit*>(GetDlgItem(kDescriptor))->LimitText(kPaveTextSize - 1);
    f.material.SubclassDlgItem(kMaterial, this);
    // The strings go in table order: OnOK takes the list position as the table index, so both must
    // keep the same order.
    for (const PaveMaterial& m : kPaveMaterialTable)
        f.material.AddString(m.text);
    f.material.SetCurSel(m_material);
    roadNumberField(f.thickness, *this, kThickness, 0.0, 10.0, m_thickness);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CAddPaveLayerDlg::OnOK() {
    Fields& f = *m_fields;
    const double thickness = f.thickness.GetValue();
    // A true result leaves the dialog open with no member changed yet.
    if (roadFieldsCorrected({&f.thickness}))
        return;
    GetDlgItemText(kDescriptor, m_descriptor);
    m_material = f.material.GetCurSel();
    if (m_material < 0 || m_material >= kPaveMaterials)
        m_material = -1;
    m_thickness = thickness;
    CDialog::OnOK();
}

std::string CAddPaveLayerDlg::MaterialCode() const {
    // The index is -1 or a valid row, as the constructor and OnOK both see to it, so one
    // comparison is enough before the lookup.
    return m_material >= 0 ? kPaveMaterialTable[static_cast<std::size_t>(m_material)].code : "";
}

CNewPavementDlg::CNewPavementDlg(CWnd* parent) : CRoadHelpDialog(NameTemplate(), parent, kHelpTopic) {}

void CNewPavementDlg::OnOK() {
    // An empty name is accepted here; the pavement designer drops such a design itself.
    GetDlgItemText(kName, m_name);
    CDialog::OnOK();
}
