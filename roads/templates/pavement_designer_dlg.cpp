/*
 * Shows and edits a library of pavement designs, each a stack of layers drawn in a CAD window
 * placed inside the dialog. OpenLibrary reads the file into m_designs, and m_current points at the
 * design shown, so it has to be dropped or looked up again whenever that list is replaced or
 * written. Edits change the design in memory, set m_changed and redraw; DrawCurrent also stores
 * each layer's top and bottom, which later turn a press in the drawing into a layer. Remarks stay
 * in their control until StoreRemarks copies them, so it must run before m_current moves on. OnOK
 * copies the design out for the caller.
 */
#include "templates/pavement_designer_dlg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ini_file.h"
#include "database/road/road_templates.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/paths.h"
#include "templates/pave_layer_dlgs.h"

namespace {

using D = CPavemantDesignerDlg;

constexpr const char* kHelpTopic = "Vazuv/Dialogs/Manual_Pavement_Designer_Dlg.htm";
constexpr const char* kFilter = "Pavement Library (*.pav)|*.pav||";
constexpr double kPickTolerance = 1e-12;

const DlgTemplate& Template() {
    static const DlgTemplate t{
        D::kResourceId,
        "Pavement Designer",
        {
            {-1, DlgKind::Static, "Pavement File Name", nullptr, 7, 9, 70, 8},
            {D::kFileName, DlgKind::Edit, "", nullptr, 80, 7, 290, 12, ES_READONLY},
            {D::kChooseFile, DlgKind::PushButton, "...", nullptr, 374, 6, 20, 14},
            {D::kDrawing, DlgKind::Static, "", nullptr, 7, 26, 230, 196, SS_BLACKFRAME},
            {-1, DlgKind::Static, "Pavement", nullptr, 244, 28, 60, 8},
            {D::kPavements, DlgKind::ComboDropList, "", nullptr, 244, 38, 150, 120},
            {D::kNewPavement, DlgKind::PushButton, "New Pavement", nullptr, 244, 56, 73, 14},
            {D::kDeletePavement, DlgKind::PushButton, "Delete Pavement", nullptr, 321, 56, 73, 14},
            {-1, DlgKind::Static, "Remarks:", nullptr, 244, 76, 60, 8},
            {D::kRemarks, DlgKind::MultiLineEdit, "", nullptr, 244, 86, 150, 76},
            {D::kAddLayer, DlgKind::PushButton, "Add Layer", nullptr, 244, 170, 48, 14},
            {D::kEditLayer, DlgKind::PushButton, "Edit Layer", nullptr, 295, 170, 48, 14},
            {D::kDeleteLayer, DlgKind::PushButton, "Delete Layer", nullptr, 346, 170, 48, 14},
            {D::kPrompt, DlgKind::Edit, "", nullptr, 7, 228, 387, 12, ES_READONLY},
            {D::kSaveAs, DlgKind::PushButton, "Save As", nullptr, 7, 246, 55, 14},
            {D::kPrint, DlgKind::PushButton, "Print", nullptr, 66, 246, 55, 14, WS_DISABLED},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 280, 246, 55, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 339, 246, 55, 14},
        },
        401,
        267,
    };
    return t;
}

const std::array<DbfToolTip, 13> kTips{{
    {IDOK, "Click this button to enter the selected pavement into the Template Editor"},
    {D::kSaveAs, "Click this button to save the pavement design file"},
    {D::kFileName, "The selected pavement file"},
    {D::kChooseFile, "Press this to select a pavement file"},
    {D::kPavements, "Select a pavement design from this list"},
    {D::kAddLayer, "Click this button to add a layer below the existing layers"},
    {D::kDeleteLayer, "Click this button to delete a layer from the selected pavement"},
    {D::kEditLayer, "Click this button to edit a layer from the selected pavement"},
    {D::kNewPavement, "Click this button to add a new pavement design to the selected file"},
    {D::kDeletePavement, "Click this button to delete the selected pavemnet from the file"},
    {D::kRemarks, "Enter remarks pertaining to this design"},
    {D::kPrint, "Click this button to print the selected pavement design"},
    {D::kDrawing, "Graphical display of the selected pavement design"},
}};

std::string Formatted(const char* format, const std::string& text) {
    // The first pass only measures, the second writes. "OK to overwrite file %s ?" with "a.pav"
    // measures 28, so 29 bytes are offered, the last for the terminator that the string already
    // has room for. A failed measure gives an empty string.
    const int size = std::snprintf(nullptr, 0, format, text.c_str());
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(result.data(), result.size() + 1, format, text.c_str());
    return result;
}

std::string SymbolFileName() {
    char path[MAX_PATH] = {};
    dbfGetPaveSymFileName(path, sizeof path);
    return path;
}

// A band's height and how far above its foot its text sits, by material.
void BandOf(const char* material, double& height, double& textOffset) {
    // The height depends on the code alone, not on the layer's thickness, so the drawing is not to
    // scale. The text offset is half the height, which puts the descriptor in the middle of the
    // band.
    if (std::strcmp(material, "ASPHALT") == 0 || std::strcmp(material, "BLOCK") == 0) {
        height = 50;
        textOffset = 25;
    } else if (std::strcmp(material, "ST") == 0 || std::strcmp(material, "SAND") == 0) {
        height = 25;
        textOffset = 12.5;
    } else {
        height = 150;
        textOffset = 75;
    }
}

// A press in the drawing is a press in the dialog: the window's own editing is off.
void DrawingInput(CCadWindow* window, short code, double /*x*/, double /*y*/) {
    if (code != kCodePoint || window == nullptr)
        return;
    // The cast gives null when the window's parent is some other kind of window, and the press is
    // then ignored. The coordinates passed in are not needed, as PickAtCursor asks the drawing for
    // its own.
    if (auto* dialog = dynamic_cast<CPavemantDesignerDlg*>(window->GetParentFrame()))
        dialog->PickAtCursor();
}

}  // namespace

UINT CPaveTextEdit::OnGetDlgCode() {
    // Claiming all keys lets Enter reach the edit; otherwise the dialog would take it as a press
    // of the default button, OK.
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

CPavemantDesignerDlg::CPavemantDesignerDlg(CWnd* parent, const std::string& fileName, int design)
    : CRoadHelpDialog(Template(), parent, kHelpTopic, kTips),
      m_fileName(fileName),
      m_design(design),
      m_parent(parent) {}

CPavemantDesignerDlg::~CPavemantDesignerDlg() {
    // A drawing that still exists means OnDestroy has not run yet. It resets m_cad, so the
    // clean-up is not done twice.
    if (m_cad != nullptr)
        OnDestroy();
}

HWND CPavemantDesignerDlg::ParentHandle() const {
    return m_parent != nullptr ? m_parent->m_hWnd : m_hWnd;
}

BOOL CPavemantDesignerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    roadEnableDialogTips(*this);
    m_remarks.SubclassDlgItem(kRemarks, this);
    // The design keeps 511 characters and its end.
    m_remarks.LimitText(kPaveRemarksSize - 1);
    m_list.SubclassDlgItem(kPavements, this);

    CRect frame;
    GetDlgItem(kDrawing)->GetWindowRect(&frame);
    // GetWindowRect gives screen coordinates, while a child window is placed in those of its
    // parent's client area.
    ScreenToClient(&frame);
    // Taken before the drawing window is made, so that OnDestroy can make this view current again.
    m_previousView = cadGetCurrentView();
    m_cad = std::make_unique<CCadWindow>(this);
    if (!m_cad->CreateInRect(frame, WS_CHILD | WS_VISIBLE | WS_BORDER, 0)) {
        // Without a drawing the dialog still opens, but with no library loaded. DrawCurrent,
        // PickAtCursor and GiveDrawingFocus all test m_cad for this case.
        m_cad.reset();
        return TRUE;
    }
    m_cad->gsSetCanRedraw(true);
    m_cad->gsSetShowPaperBorder(false);
    m_cad->gsSetShowScrollBars(false);
    m_cad->gsSetCursor(nullptr);
    m_cad->gsSetCurrCoord(0, 0);

    const std::string symbols = SymbolFileName();
    // A result other than 0 means the file is there. Without the symbols the library is not opened
    // at the start, and the user only gets the message.
    if (coreFileExist(symbols.c_str()) != 0) {
        m_cad->gsExecuteMacro(Formatted("#NEWSYMFL \"%s\" \"N\" \"Y\"", symbols).c_str());
        m_pen = coreGetDefaultInt("Global", "DefaultPen", 255);
        OpenLibrary(m_fileName, m_design);
    } else {
        MessageBox(m_hWnd, Formatted("Could not find pavement symbol file: %s", symbols).c_str(),
                   "Pavement Designer", MB_OK | MB_ICONERROR);
    }
    m_cad->FunctionHook(DrawingInput);
    return TRUE;
}

void CPavemantDesignerDlg::OpenLibrary(const std::string& fileName, int design) {
    if (fileName.empty())
        return;
    // A design of 0 or more comes from the caller, whose file may have gone, so the user is asked
    // for another. A negative one comes from OnChooseFile or OnSaveAs, which deal with a missing
    // file themselves: it skips the question and shows the first design.
    if (design >= 0 && coreFileExist(fileName.c_str()) == 0) {
        const std::string question = Formatted(
            "The specified pavement file %s does not exist. Do you want to specify another file?", fileName);
        if (MessageBox(m_hWnd, question.c_str(), "Pavement file does not exist",
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            OnChooseFile();
        return;
    }
    SetDlgItemText(kFileName, fileName.c_str());
    // The pointer leads into m_designs, which is about to be read again.
    m_current = nullptr;
    m_library = std::make_unique<TINIFile>(fileName.c_str());
    m_list.ResetContent();
    const PavementReadFault fault = roadReadPavementFile(fileName.c_str(), m_designs);
    // The names are added in the order of the designs, because a position in the list box is used
    // as a position in m_designs.
    for (UI_ELEMENT* e = m_designs.First(); e != nullptr; e = e->Next())
        m_list.AddString(static_cast<PaveEle*>(e)->name);
    ShowDesign(design < 0 ? 0 : design);
    // The damage is reported last, when whatever could be read is already on show.
    if (fault.Damaged())
        MessageBox(m_hWnd, fault.text.c_str(), "Pavement Designer", MB_OK | MB_ICONWARNING);
}

void CPavemantDesignerDlg::ShowDesign(int position) {
    // A position the list does not have falls back to the first design.
    if (m_list.SetCurSel(position) == CB_ERR) {
        position = 0;
        m_list.SetCurSel(0);
    }
    m_current = static_cast<PaveEle*>(m_designs.Get(position));
    // Designs are numbered from 1 and positions from 0, so position 2 must hold number 3. A design
    // that breaks this is treated as none, with empty remarks and an empty drawing.
    if (m_current != nullptr && m_current->number != position + 1)
        m_current = nullptr;
    ShowRemarks(m_current != nullptr ? m_current->remarks : "");
    DrawCurrent();
}

void CPavemantDesignerDlg::ShowRemarks(const std::string& stored) {
    // While the flag is set, OnCommand does not count a change of the text as an edit by the user.
    m_showingRemarks = true;
    m_remarks.SetWindowText(roadRemarksFromFile(stored).c_str());
    m_showingRemarks = false;
}

void CPavemantDesignerDlg::StoreRemarks() {
    // Writes to whatever m_current points at, so callers run this before they move or clear the
    // pointer. With no design the text is left where it is.
    if (m_current == nullptr)
        return;
    std::string shown;
    m_remarks.GetWindowText(shown);
    m_current->SetRemarks(roadRemarksToFile(shown));
}

void CPavemantDesignerDlg::DrawCurrent() {
    if (m_cad == nullptr)
        return;
    CCadWindow& cad = *m_cad;
    cad.gsExecuteMacro("#DELALL \"No\"");
    // A new drawing comes with its own paper border and scroll bars: the preview keeps neither.
    cad.gsSetShowPaperBorder(false);
    cad.gsSetShowScrollBars(false);
    cad.gsSetDrawingParms(1, 0, 100000, "", 0, 1, 0, 0, 0, 1);
    const std::string symbols = SymbolFileName();
    if (coreFileExist(symbols.c_str()) == 0) {
        MessageBox(m_hWnd, Formatted("Could not find pavement symbol file: %s", symbols).c_str(),
                   "Pavement Designer", MB_OK | MB_ICONERROR);
        return;
    }
    // The drawing is already cleared here, so having no design shows as an empty frame.
    // m_layersDrawn keeps its old value, which is why LayerAt and GetLayerCount check for a design
    // first.
    if (m_current == nullptr)
        return;
    // Clearing the drawing empties the window's symbol index: the symbols are loaded again.
    cad.gsExecuteMacro(Formatted("#NEWSYMFL \"%s\" \"N\" \"Y\"", symbols).c_str());
    // The stack hangs down from the surface at 0, the first layer on top, d
    // the depth reached: the drawing's y grows upwards, so bands laid at
    // growing heights would show the surfacing at the bottom.
    double d = 0;
    int drawn = 0;
    for (; drawn < kPaveLayers; ++drawn) {
        PaveLayer& layer = m_current->layers[static_cast<std::size_t>(drawn)];
        // The first empty material code ends the stack; OnAddLayer looks for its free slot by the
        // same rule.
        if (layer.material[0] == '\0')
            break;
        double height = 0, textOffset = 0;
        BandOf(layer.material, height, textOffset);
        // ASPHALT above ST gives the first band 0 to -50 with its text at -25, and the second -50
        // to -75 with its text at -62.5. The limits are kept in the layer itself, where LayerAt
        // reads them to find the layer pressed.
        layer.top = -d;
        d += height;
        layer.bottom = -d;
        // A symbol fills its band upwards from where it is put. A code with a
        // quote would end the macro's text early: it names no symbol.
        if (std::strchr(layer.material, '"') == nullptr) {
            char line[kPaveTextSize + 64];
            // The symbol is put at the band's foot, so bottom must be set before this. snprintf
            // cuts a line that is too long instead of running past the buffer.
            std::snprintf(line, sizeof line, "#ADDSYM \"%s\" [%.3f,%.3f] 1 0", layer.material, 0.0, layer.bottom);
            cad.gsExecuteMacro(line);
        }
        cad.gsSetPrimHeader(6, 0, 0, 0, m_pen, 1, 0, 0, 0);
        cad.gsSetFont("Arial", m_pen, 300, 0, 0, 2, 1.0f, 0, 1, 0);
        cad.gsSetText(155, layer.bottom + textOffset, layer.descriptor);
        cad.gsAddPrim();
    }
    cad.gsExecuteMacro("#SELECTNAME \"* *\"");
    char lineDef[64];
    std::snprintf(lineDef, sizeof lineDef, "#SETLINEDEF 1 %d 0 0 0 0 0 0 0", m_pen);
    cad.gsExecuteMacro(lineDef);
    cad.gsExecuteMacro("#LINESTYLEAPPLY 0 1 0 0 0 0 0");
    cad.gsExecuteMacro("#CLEARSEL");
    m_layersDrawn = drawn;
    // Leaves 40 units free above the surface and below the last band: a stack 75 deep is shown
    // from -115 to 40.
    cad.gsZoomRect(-10, -d - 40, 300, 40);
}

void CPavemantDesignerDlg::SetPrompt(const char* text) {
    SetDlgItemText(kPrompt, text);
}

void CPavemantDesignerDlg::GiveDrawingFocus() {
    if (m_cad != nullptr)
        m_cad->SetFocus();
}

void CPavemantDesignerDlg::OnLButtonDown(UINT flags, CPoint point) {
    // A press on the dialog itself picks as well. The point is not used for it, as the position
    // comes from the drawing's cursor.
    PickAtCursor();
    CRoadHelpDialog::OnLButtonDown(flags, point);
}

void CPavemantDesignerDlg::PickAtCursor() {
    if (m_cad == nullptr)
        return;
    m_cad->gsGetCurrCoord(&m_lastX, &m_lastY);
    // The mode is cleared before the action starts, so one press of a layer button allows one
    // pick. EditLayerAt runs a modal dialog, and a press arriving meanwhile must not start a
    // second action. Without a mode set, a press only records the position.
    const int mode = m_pickMode;
    m_pickMode = kPickNone;
    SetPrompt("");
    if (mode == kPickEdit)
        EditLayerAt(m_lastY);
    else if (mode == kPickDelete)
        DeleteLayerAt(m_lastY);
}

namespace {

int LayerAt(const PaveEle* design, int drawn, double y) {
    if (design == nullptr)
        return -1;
    for (int i = 0; i < drawn && i < kPaveLayers; ++i) {
        const PaveLayer& layer = design->layers[static_cast<std::size_t>(i)];
        // Both limits are strict by the tolerance, so a press exactly on the line between two
        // bands picks neither. With bands 0 to -50 and -50 to -75, y = -60 gives 1 and y = -50
        // gives -1.
        if (layer.bottom < y - kPickTolerance && layer.top > y + kPickTolerance)
            return i;
    }
    return -1;
}

}  // namespace

void CPavemantDesignerDlg::EditLayerAt(double y) {
    const int slot = LayerAt(m_current, m_layersDrawn, y);
    if (slot < 0)
        return;
    PaveLayer& layer = m_current->layers[static_cast<std::size_t>(slot)];
    // The dialog works on copies of the layer's values, so Cancel leaves the design untouched. A
    // code missing from the table is passed as whatever index the lookup gives, and the
    // constructor turns one out of range into no selection.
    CAddPaveLayerDlg dialog(this, layer.descriptor, roadPaveMaterialIndex(layer.material), layer.thickness);
    if (dialog.DoModal() != IDOK)
        return;
    m_changed = true;
    m_current->SetLayer(slot, dialog.MaterialCode(), dialog.Descriptor(), dialog.Thickness());
    // A new material can change the band's height and so shift every band below it; the redraw
    // also renews the limits used for picking.
    DrawCurrent();
}

void CPavemantDesignerDlg::DeleteLayerAt(double y) {
    if (!HasLibrary() || m_current == nullptr)
        return;
    const int slot = LayerAt(m_current, m_layersDrawn, y);
    if (slot >= 0)
        m_current->DeleteLayer(slot);
    m_changed = true;
    DrawCurrent();
}

void CPavemantDesignerDlg::OnPick(int mode) {
    if (!HasLibrary())
        return;
    // The button only arms the pick; PickAtCursor carries it out at the next press. Pressing the
    // other layer button first simply replaces the mode.
    m_pickMode = mode;
    SetPrompt(mode == kPickEdit ? "Indicate Layer to Edit" : "Indicate Layer to Delete");
    m_changed = true;
}

void CPavemantDesignerDlg::OnAddLayer() {
    if (!HasLibrary())
        return;
    CAddPaveLayerDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    m_changed = true;
    if (m_current == nullptr)
        return;
    // The first slot without a material lies directly below the existing layers: with slots 0 and
    // 1 filled, the new layer goes to slot 2.
    int slot = 0;
    while (slot < kPaveLayers && m_current->layers[static_cast<std::size_t>(slot)].material[0] != '\0')
        ++slot;
    // The search ran off the end, so every slot is taken and the layer just entered is dropped.
    if (slot == kPaveLayers) {
        MessageBox(ParentHandle(), "Only 10 layers alloud", "Pavement Designer", MB_OK | MB_ICONWARNING);
        return;
    }
    m_current->SetLayer(slot, dialog.MaterialCode(), dialog.Descriptor(), dialog.Thickness());
    DrawCurrent();
}

void CPavemantDesignerDlg::OnNewPavement() {
    if (!HasLibrary()) {
        MessageBox(m_hWnd, "No Pavement Library File specified. Open a *.pav file, or create a new one.",
                   "Pavement Designer", MB_OK | MB_ICONWARNING);
        return;
    }
    CNewPavementDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The pointer owns the design until the list takes it over, so the early return below frees
    // it.
    auto design = std::make_unique<PaveEle>();
    design->SetName(dialog.Name());
    // A design without a name would end the library's reading, and with it every design after it.
    if (design->name[0] == '\0')
        return;
    // The remarks on show belong to the design that is still current, and must be stored before
    // m_current moves to the new one.
    StoreRemarks();
    m_changed = true;
    const auto* last = static_cast<const PaveEle*>(m_designs.Last());
    // One more than the last keeps the numbers running from 1 without gaps, as ShowDesign and
    // ResumeShownDesign expect. The first design of an empty library gets 1.
    design->number = last != nullptr ? last->number + 1 : 1;
    m_current = static_cast<PaveEle*>(m_designs.Add(design.release()));
    // AddString returns the position of the new name, which is selected at once.
    m_list.SetCurSel(m_list.AddString(m_current->name));
    ShowRemarks("");
    DrawCurrent();
}

void CPavemantDesignerDlg::OnDeletePavement() {
    if (m_current == nullptr)
        return;
    PaveEle* gone = m_current;
    // The neighbour to show next is found while the design is still linked: the one before it, or
    // the one after it when the first is deleted, or null when it was the only one.
    auto* next = static_cast<PaveEle*>(gone->Previous() != nullptr ? gone->Previous() : gone->Next());
    // The position must be taken before Subtract, after which the design is no longer in the list.
    const int position = m_designs.Index(gone);
    m_designs.Subtract(gone);
    delete gone;
    // Closes the gap in the numbers. With the second of three gone, the third now stands at
    // position 1 and must become 2, or ResumeShownDesign would take it for no design.
    int n = 0;
    for (UI_ELEMENT* e = m_designs.First(); e != nullptr; e = e->Next())
        static_cast<PaveEle*>(e)->number = ++n;
    m_current = next;
    if (position >= 0)
        m_list.DeleteString(static_cast<UINT>(position));
    if (m_current != nullptr) {
        // Selecting from code sends no CBN_SELCHANGE, so the remarks and the drawing are brought
        // up to date here.
        m_list.SetCurSel(m_designs.Index(m_current));
        ShowRemarks(m_current->remarks);
    } else {
        m_list.SetCurSel(-1);
        ShowRemarks("");
    }
    m_changed = true;
    DrawCurrent();
}

void CPavemantDesignerDlg::OnPavementChanged() {
    // The list box has already moved to the new name, but m_current is still the design left
    // behind, and the remarks on show are its own.
    StoreRemarks();
    ResumeShownDesign();
    ShowRemarks(m_current != nullptr ? m_current->remarks : "");
    DrawCurrent();
}

bool CPavemantDesignerDlg::WriteLibrary() {
    if (!HasLibrary())
        return false;
    // The file written is the one m_library names, which is how OnSaveAs directs the designs to
    // another file. Callers store the remarks first, since only m_designs is written.
    const bool written = roadWritePavementFile(m_library->FileName(), m_designs);
    // The current design is let go whether or not the writing succeeded. A caller that keeps the
    // dialog open must call ResumeShownDesign or open a library again.
    m_current = nullptr;
    if (!written)
        MessageBox(m_hWnd, Formatted("Could not write the pavement file %s", m_library->FileName()).c_str(),
                   "Pavement Designer", MB_OK | MB_ICONERROR);
    return written;
}

void CPavemantDesignerDlg::ResumeShownDesign() {
    // Finds the design again from the list box, which still shows its name. Nothing is redrawn,
    // because the drawing and the remarks have not changed. No selection gives no design.
    const int position = m_list.GetCurSel();
    m_current = position >= 0 ? static_cast<PaveEle*>(m_designs.Get(position)) : nullptr;
    if (m_current != nullptr && m_current->number != position + 1)
        m_current = nullptr;
}

void CPavemantDesignerDlg::OnChooseFile() {
    // Unsaved changes are offered for saving before another library replaces them.
    if (m_changed && HasLibrary()) {
        std::string shown;
        GetDlgItemText(kFileName, shown);
        const int answer = MessageBox(m_hWnd, Formatted("Do you want to save %s ?", shown).c_str(), "Save",
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        // No goes on to the file dialog with m_changed still set, so the question comes again if
        // no other library is chosen.
        if (answer == IDYES) {
            StoreRemarks();
            const bool written = WriteLibrary();
            // Done before the result is tested, so the shown design can be edited again after a
            // failure as well as after a success.
            ResumeShownDesign();
            if (!written)
                return;
            m_changed = false;
        }
    }
    // Until another library is really chosen the open one stays as it is, changes and all: a
    // choice given up must not leave the shown design unreachable or its changes unasked for.
    char start[MAX_PATH] = {};
    coreGetJobDefault("Vazuv", "PavementPath", "", start, sizeof start);
    std::string initial = start;
    // Without a remembered path the file dialog starts at an example library.
    if (initial.empty()) {
        char examples[MAX_PATH] = {};
        coreGetExamplesPath(examples);
        initial = winLocalPath(std::string(examples) + "\\Pavement Designs\\TRH4 Bitumen HM.pav");
    }
    CFileDialog dialog(TRUE, "pav", initial.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName();
    // A file that does not exist is opened only if the user agrees to create it. OpenLibrary gets
    // -1 below and so does not ask about it again.
    if (coreFileExist(chosen.c_str()) == 0 &&
        MessageBox(m_hWnd, Formatted("%s does not exits, Create file?", chosen).c_str(), "Create File",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_changed = false;
    m_current = nullptr;
    // Remembered for the job, so the next choice starts from this file.
    coreSetJobDefault("Vazuv", "PavementPath", chosen.c_str());
    m_list.ResetContent();
    GiveDrawingFocus();
    OpenLibrary(chosen, -1);
}

void CPavemantDesignerDlg::OnSaveAs() {
    if (!HasLibrary())
        return;
    m_library->UpdateFile();
    std::string shown;
    GetDlgItemText(kFileName, shown);
    CFileDialog dialog(FALSE, "pav", shown.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName();
    if (coreFileExist(chosen.c_str()) != 0 &&
        MessageBox(m_hWnd, Formatted("OK to overwrite file %s ?", chosen).c_str(), "Overwrite",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A library that could not be written leaves the open one in place, with the designs as they are.
    std::unique_ptr<TINIFile> previous = std::move(m_library);
    m_library = std::make_unique<TINIFile>(chosen.c_str());
    // Must come before WriteLibrary, which drops m_current and with it the place where the remarks
    // go.
    StoreRemarks();
    if (!WriteLibrary()) {
        m_library = std::move(previous);
        ResumeShownDesign();
        return;
    }
    coreSetJobDefault("Vazuv", "PavementPath", chosen.c_str());
    m_changed = false;
    if (coreFileExist(chosen.c_str()) != 0) {
        SetDlgItemText(kFileName, chosen.c_str());
        // The saved file is read back as the open library, which shows its first design, whichever
        // was on show before.
        OpenLibrary(chosen, -1);
    } else {
        m_list.ResetContent();
    }
    GiveDrawingFocus();
}

void CPavemantDesignerDlg::OnOK() {
    std::string shown;
    GetDlgItemText(kFileName, shown);
    // Comes before the copy below, so that the copy carries the remarks as last typed.
    StoreRemarks();
    // The design goes to the caller as it stands: writing the library lets go of the current design.
    if (m_current != nullptr)
        m_chosen = *m_current;
    else
        m_chosen.reset();
    // A library that could not be written keeps the dialog open: closing would lose the changes.
    if (m_changed &&
        MessageBox(m_hWnd, Formatted("Do you want to save %s ?", shown).c_str(), "Save",
                   MB_YESNO | MB_ICONQUESTION) == IDYES &&
        !WriteLibrary()) {
        ResumeShownDesign();
        return;
    }
    // The position counts from 0, like the design given to the constructor, and is -1 when nothing
    // is selected.
    m_design = m_list.GetCurSel();
    m_fileName = HasLibrary() ? m_library->FileName() : "";
    CDialog::OnOK();
}

void CPavemantDesignerDlg::OnCancel() {
    if (MessageBox(m_hWnd, "Do you want to Cancel without saving?", "Cancel", MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
        CDialog::OnCancel();
}

void CPavemantDesignerDlg::OnDestroy() {
    // Dropped first, as the designs it points into are destroyed next.
    m_current = nullptr;
    m_designs.Destroy();
    if (m_cad != nullptr) {
        // The hook is removed before the window goes, so no press can reach the dialog while it is
        // being taken down.
        m_cad->FunctionHook(nullptr);
        m_cad->gsSetCanRedraw(false);
        m_cad->gsClearCursorFlags();
        m_cad.reset();
        // The window that was current before the drawing was made is current again.
        const std::vector<CCadWindow*>& open = cadLibrary().openWindows;
        // The earlier window may have been closed in the meantime. The search compares pointers
        // only, so a stale one is not dereferenced.
        if (m_previousView != nullptr && std::find(open.begin(), open.end(), m_previousView) != open.end())
            cadSetCurrentView(m_previousView);
    }
    m_library.reset();
    // The destructor can also get here when the window no longer exists, and the base class is
    // then left out.
    if (m_hWnd != nullptr)
        CDialog::OnDestroy();
}

BOOL CPavemantDesignerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kRemarks && code == EN_CHANGE) {
        // Only a change made by the user counts; ShowRemarks sets the flag around its own.
        if (!m_showingRemarks)
            m_changed = true;
        return TRUE;
    }
    if (id == kPavements && code == CBN_SELCHANGE) {
        OnPavementChanged();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case kChooseFile:
                OnChooseFile();
                return TRUE;
            case kSaveAs:
                OnSaveAs();
                return TRUE;
            case kAddLayer:
                OnAddLayer();
                return TRUE;
            case kEditLayer:
                OnPick(kPickEdit);
                return TRUE;
            case kDeleteLayer:
                OnPick(kPickDelete);
                return TRUE;
            case kNewPavement:
                OnNewPavement();
                return TRUE;
            case kDeletePavement:
                OnDeletePavement();
                return TRUE;
            case kPrint:
                return TRUE;
            default:
                break;
        }
    }
    // Anything not handled above goes to the base class.
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

int CPavemantDesignerDlg::GetLayerCount() const {
    // The count comes from the last drawing, and it holds for the chosen design because each
    // change of a layer or design draws again. Without a chosen design it could be left over from
    // an earlier one.
    return m_chosen.has_value() ? m_layersDrawn : 0;
}

double CPavemantDesignerDlg::GetLayerThickness(int layer) const {
    // A layer outside the array or a missing choice gives 0. A slot inside the array but past
    // GetLayerCount is still read as it stands.
    if (!m_chosen.has_value() || layer < 0 || layer >= kPaveLayers)
        return 0;
    return m_chosen->layers[static_cast<std::size_t>(layer)].thickness;
}

std::string CPavemantDesignerDlg::GetLayerDescriptor(int layer) const {
    if (!m_chosen.has_value() || layer < 0 || layer >= kPaveLayers)
        return {};
    return m_chosen->layers[static_cast<std::size_t>(layer)].descriptor;
}
