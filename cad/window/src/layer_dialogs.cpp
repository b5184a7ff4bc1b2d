/*
 * Two modal dialogs over the layer table. The first offers the layers in a list, with a field for
 * a new name if allowed, and keeps the answer in its members for the caller; the second marks
 * layers for visibility and writes the marks to the table on OK. In both, a list line's number is
 * taken as the layer's index, so the lines must stay in table order. cadChooseLayer runs the first
 * one, and the second calls it to change the current layer.
 */
#include "cad/window/layer_dialogs.h"

#include <cstdio>

#include "cad/base/message_boxes.h"
#include "cad/base/save_bits.h"
#include "cad/base/window_services.h"
#include "cad/store/drawing_document.h"
#include "cad/window/layer_commands.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kLayerSelectionTemplate{
    CLayerSelectionDlg::IDD,
    "Select Layer ",
    {
        {CLayerSelectionDlg::kLayerList, DlgKind::ListBox, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// The same with a field for the name of a layer to be made, placed so that
// the field is as wide as the list.
const DlgTemplate kNewLayerTemplate{
    CLayerSelectionDlg::IDD,
    "Select Layer ",
    {
        {CLayerSelectionDlg::kLayerList, DlgKind::ListBox, "", nullptr, 7, 7, 166, 72},
        {-1, DlgKind::Static, "New &name:", nullptr, 7, 86, 42, 10},
        {CLayerSelectionDlg::kNewName, DlgKind::Edit, "", nullptr, 50, 84, 123, 13},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 104, 80, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 93, 104, 80, 14},
    },
    180,
    125,
};

// LBS_MULTIPLESEL is needed because SetSel works just on multiple-selection lists, and the marking
// of layers goes through it.
const DlgTemplate kLayerMultiSelectionTemplate{
    CLayerMultiSelectionDlg::IDD,
    "Set Visible Layers",
    {
        {CLayerMultiSelectionDlg::kLayerList, DlgKind::ListBox, "", nullptr, 0, 0, 0, 0, LBS_MULTIPLESEL},
        {-1, DlgKind::Static, "(Current layer is always visible)"},
        {CLayerMultiSelectionDlg::kAll, DlgKind::PushButton, "&All"},
        {CLayerMultiSelectionDlg::kCurrentOnly, DlgKind::PushButton, "&Current Only"},
        {CLayerMultiSelectionDlg::kSetCurrent, DlgKind::PushButton, "&Set Current Layer"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// The cast is unchecked, so id must belong to a list box of that dialog.
CListBox* ListOf(const CWnd& dialog, int id) {
    return static_cast<CListBox*>(dialog.GetDlgItem(id));
}

}  // namespace

// The name field exists in just one of the templates, which is why kNewName is not touched without
// a test of m_mayNameNew.
CLayerSelectionDlg::CLayerSelectionDlg(const tLayerTable& layers, const char* prompt, CWnd* parent,
                                       bool mayNameNew)
    : CDialog(mayNameNew ? kNewLayerTemplate : kLayerSelectionTemplate, parent),
      m_layers(layers),
      m_prompt(prompt != nullptr ? prompt : ""),
      m_mayNameNew(mayNameNew) {}

BOOL CLayerSelectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    cadSaveBitsStyle(this);
    SetWindowText(m_prompt.c_str());
    CListBox* list = ListOf(*this, kLayerList);
    for (const tLayerDef& layer : m_layers.layers)
        list->AddString(layer.GetName());
    list->SetCurSel(m_layers.GetCurrentLayer());
    if (m_mayNameNew)
        static_cast<CEdit*>(GetDlgItem(kNewName))->LimitText(kLayerNameLength);
    return TRUE;
}

// The answers are copied from the controls before CDialog::OnOK closes the dialog, because the
// caller reads them after DoModal. No selected line gives -1.
void CLayerSelectionDlg::OnOK() {
    const int selected = ListOf(*this, kLayerList)->GetCurSel();
    m_chosen = selected == LB_ERR ? -1 : selected;
    if (m_mayNameNew) {
        GetDlgItemText(kNewName, m_newName);
        // Blanks alone name nothing.
        if (m_newName.find_first_not_of(' ') == std::string::npos)
            m_newName.clear();
    }
    CDialog::OnOK();
}

CLayerMultiSelectionDlg::CLayerMultiSelectionDlg(tDrawingDocument& engine, CWnd* parent)
    : CDialog(kLayerMultiSelectionTemplate, parent), m_engine(engine) {}

// Rewrites a line by deleting it and inserting it again, since a list box has no call to change a
// line's text. With layer equal to the line count nothing is deleted and the line is added at the
// end, so new lines must come in rising order.
void CLayerMultiSelectionDlg::WriteLine(int layer, bool current) {
    CListBox* list = ListOf(*this, kLayerList);
    const tLayerTable& layers = m_engine.GetLayerTable();
    // Two characters go to the mark and one to the end, which leaves 37 for the name; snprintf
    // cuts a longer one.
    char line[40];
    std::snprintf(line, sizeof line, "%c %s", current ? '*' : ' ',
                  layers.layers[static_cast<std::size_t>(layer)].GetName());
    // Deleting a line loses its selection, so it is read first. For a line not there yet GetSel
    // returns LB_ERR, which is negative and counts as unselected.
    const bool selected = list->GetSel(layer) > 0;
    if (layer < list->GetCount())
        list->DeleteString(static_cast<UINT>(layer));
    list->InsertString(layer, line);
    list->SetSel(layer, selected);
}

BOOL CLayerMultiSelectionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    cadSaveBitsStyle(this);
    const tLayerTable& layers = m_engine.GetLayerTable();
    CListBox* list = ListOf(*this, kLayerList);
    const int current = layers.GetCurrentLayer();
    for (int i = 0; i < layers.GetCount(); ++i) {
        WriteLine(i, i == current);
        list->SetSel(i, layers.IsVisible(i) || i == current);
    }
    return TRUE;
}

void CLayerMultiSelectionDlg::SetCurrentFromList() {
    tLayerTable& layers = m_engine.GetLayerTable();
    const int chosen = cadChooseLayer(m_engine, "New current layer");
    if (chosen < 0 || chosen >= layers.GetCount())
        return;
    const int old = layers.GetCurrentLayer();
    if (old >= 0 && old < layers.GetCount())
        WriteLine(old, false);
    // Takes effect at once rather than on OK, so Cancel does not undo it. As in MakeCurrent, a new
    // object is begun on the layer.
    layers.SetCurrentLayer(chosen);
    m_engine.GetVirtualDrawing().addpat("_");
    // A name the macro added is a new line.
    for (int i = ListOf(*this, kLayerList)->GetCount(); i < layers.GetCount(); ++i)
        WriteLine(i, false);
    WriteLine(chosen, true);
    ListOf(*this, kLayerList)->SetSel(chosen, TRUE);
}

BOOL CLayerMultiSelectionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id != kAll && id != kCurrentOnly && id != kSetCurrent)
        return CDialog::OnCommand(wParam, lParam);
    CListBox* list = ListOf(*this, kLayerList);
    // Index -1 makes SetSel act on all lines.
    if (id == kAll)
        list->SetSel(-1, TRUE);
    else if (id == kCurrentOnly)
        list->SetSel(-1, FALSE);
    else
        SetCurrentFromList();
    // Whatever the button did, the current layer's line ends up selected.
    list->SetSel(m_engine.GetLayerTable().GetCurrentLayer(), TRUE);
    return TRUE;
}

void CLayerMultiSelectionDlg::OnOK() {
    tLayerTable& layers = m_engine.GetLayerTable();
    CListBox* list = ListOf(*this, kLayerList);
    for (int i = 0; i < layers.GetCount() && i < list->GetCount(); ++i)
        layers.layers[static_cast<std::size_t>(i)].SetVisibility(list->GetSel(i) > 0 ? 1 : 0);
    // The user can unmark the current line by hand; its layer is shown all the same and the
    // warning says why.
    const int current = layers.GetCurrentLayer();
    if (current >= 0 && current < layers.GetCount() && !layers.IsVisible(current)) {
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
        cadWarningBox(m_hWnd, "%s",
                      "Current layer is always Visible. To make current layer invisible, choose another "
                      "current layer");
    }
    CDialog::OnOK();
}
