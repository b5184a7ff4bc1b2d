/*
 * Edits the kerbs of a library file through a work copy beside it, so the library keeps its
 * contents until a save puts the copy in its place. One kerb at a time is on show: LoadKerb fills
 * the grid and the offset field from the work copy, and StoreKerb writes them back before another
 * kerb, a save or a kerb command takes over. The same grid feeds the formula evaluator and the
 * preview, and mouse events from the preview come back through a plain callback to build a region
 * formula edge by edge. Three things together tell whether there is something to save: the grid's
 * modified flag, the offset compared with its loaded value, and m_libraryChanged for edits already
 * in the work copy.
 */
#include "templates/kerb_editor_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <system_error>

#include "cad/window/colour_button.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "core/ui_list.h"
#include "core/utf8_text.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/kerb_group.h"
#include "database/roadwindow/road_event.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/paths.h"
#include "shell/dialog_fields.h"
#include "shell/road_state.h"
#include "templates/template_wnd.h"

namespace {

using D = CKerbEditorDlg;

constexpr const char* kTitle = "Kerb Editor";
constexpr const char* kNoWorkFile = "Could not create kerb work file";
constexpr const char* kUnableToWrite = "Unable to write to kerb file %s";
constexpr const char* kTempLibrary = "Temp.krb";
// Serves both as the length of the kerb list and as the limit OnAddKerb enforces; raising one use
// without the other would let kerbs exist that the list does not show.
constexpr int kListedKerbs = 99;
// The library's readers take a quantity line up to this many characters.
constexpr std::size_t kQuantityLineLength = 255;
// Bounds the points read by LoadKerb, point 0 included, in addition to the grid's own row limit.
constexpr int kShownPoints = 100;
constexpr int kTitleLength = 50;

// Labels carry the id -1 because no code looks them up. The kPreview frame is a placeholder:
// OnInitDialog measures it, destroys it and puts the preview window there under the same id.
DlgTemplate MakeEditorTemplate() {
    DlgTemplate t{D::kResourceId, kTitle, {}, 430, 262};
    auto& c = t.controls;
    c.push_back({-1, DlgKind::Static, "Current Kerb", nullptr, 7, 9, 48, 8});
    c.push_back({D::kKerbList, DlgKind::ComboDropList, "", nullptr, 58, 7, 150, 120});
    c.push_back({-1, DlgKind::Static, "Kerb Offset", nullptr, 7, 26, 48, 8});
    c.push_back({D::kOffset, DlgKind::Edit, "", nullptr, 58, 24, 50, 12});
    c.push_back({D::kPreview, DlgKind::Static, "", nullptr, 7, 42, 201, 140, SS_BLACKFRAME});
    c.push_back({D::kPrompt, DlgKind::Edit, "", nullptr, 7, 186, 201, 12, ES_READONLY});
    c.push_back({D::kCursorX, DlgKind::Edit, "", nullptr, 7, 201, 98, 12, ES_READONLY});
    c.push_back({D::kCursorY, DlgKind::Edit, "", nullptr, 110, 201, 98, 12, ES_READONLY});
    c.push_back({D::kGrid, DlgKind::Static, "", nullptr, 215, 7, 208, 206});
    c.push_back({D::kAddKerb, DlgKind::PushButton, "Add Kerb", nullptr, 7, 220, 50, 14});
    c.push_back({D::kDeleteKerb, DlgKind::PushButton, "Delete Kerb", nullptr, 60, 220, 50, 14});
    c.push_back({D::kRenameKerb, DlgKind::PushButton, "Rename Kerb", nullptr, 113, 220, 50, 14});
    c.push_back({-1, DlgKind::Static, "Formula Range Pen", nullptr, 7, 242, 66, 8});
    c.push_back({D::kFormulaPen, DlgKind::PushButton, "", nullptr, 76, 240, 30, 14, BS_OWNERDRAW});
    c.push_back({-1, DlgKind::GroupBox, "Kerb Group", nullptr, 170, 216, 200, 40});
    c.push_back({D::kLoad, DlgKind::PushButton, "Load", nullptr, 176, 232, 44, 14});
    c.push_back({D::kSave, DlgKind::PushButton, "Save", nullptr, 224, 232, 44, 14});
    c.push_back({D::kSaveAs, DlgKind::PushButton, "Save As", nullptr, 272, 232, 44, 14});
    c.push_back({D::kNew, DlgKind::PushButton, "New", nullptr, 320, 232, 44, 14});
    c.push_back({IDOK, DlgKind::DefPushButton, "Close", nullptr, 376, 240, 47, 14});
    return t;
}

// Built on the first call and kept for the life of the program, so the reference handed to CDialog
// stays valid.
const DlgTemplate& EditorTemplate() {
    static const DlgTemplate t = MakeEditorTemplate();
    return t;
}

const DlgTemplate& AddTemplate() {
    static const DlgTemplate t{CAddKerbDlg::kResourceId,
                               "Add Kerb",
                               {
                                   {-1, DlgKind::Static, "Kerb Name", nullptr, 7, 9, 40, 8},
                                   {CAddKerbDlg::kName, DlgKind::Edit, "", nullptr, 50, 7, 110, 12},
                                   {IDOK, DlgKind::DefPushButton, "OK", nullptr, 56, 28, 50, 14},
                                   {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 110, 28, 50, 14},
                               },
                               167,
                               48};
    return t;
}

// The declared size has to follow the entries: too small a number does not compile, too large a
// one leaves blank tips at the end for OnNotify to search.
const std::array<DbfToolTip, 12> kEditorTips{{
    {D::kKerbList, "Select a kerb for edit"},
    {D::kOffset, "Enter the amount by which the kerb must be shifted"},
    {D::kPrompt, "Prompt bar and output for formula testing"},
    {D::kCursorX, "Current cursor X-Coordinate"},
    {D::kCursorY, "Current cursor Y-Coordinate"},
    {D::kAddKerb, "Add a new kerb to this group"},
    {D::kDeleteKerb, "Delete the current kerb from the group"},
    {D::kFormulaPen, "Colour to draw the formula ranges with"},
    {D::kLoad, "Load a new Kerb group file"},
    {D::kSave, "Save the current kerb group file"},
    {D::kSaveAs, "Save the current kerb group file to a new file"},
    {D::kNew, "Start a blank kerb group file"},
}};

// Formats twice: the first pass measures, the second writes. "X: %.3f" with 1.5 measures 8, and
// the size of 9 given to the second pass leaves room for the terminator, which lands on the
// string's own. A formatting error gives an empty string. The values go through C varargs, so
// strings must be passed as c_str().
template <class... Values>
std::string Printed(const char* format, Values... values) {
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// Taken by value so that the trimming has a writable buffer of its own; the result becomes a
// separate string while that buffer still lives.
std::string Trimmed(std::string text) {
    const std::string kept = coreTrimStr(text.data());
    return kept;
}

// The file separates a quantity line's fields by commas.
std::string WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

// The name is joined on directly, with no separator added here, so the folder has to end in one.
std::string TempLibraryPath() {
    char folder[MAX_PATH] = {};
    coreGetDefaultPath(folder);
    return std::string(folder) + kTempLibrary;
}

// Every type other than 0 reads as "Area", so callers keep other types away: KerbGridDefineRegion
// admits 0 and 1, and ShowEvaluation deals with 2 before asking.
const char* QuantityWord(int type) {
    return type == 0 ? "Volume" : "Area";
}

// The region being picked in the preview; one editor is open at a time.
struct RegionPick {
    // While this is true the preview shows the picked edges in place of the active row's formula,
    // left clicks add edges, and Cancel drops the pick instead of closing the dialog.
    bool defining = false;
    // Kept open while picking: it starts as "{" and each edge adds its number and a dash, so edges
    // 3 and 5 give "{3-5-". Users of it replace the last dash by '}' on a copy, giving "{3-5}".
    std::string text;
    int type = -1;
    // The quantities row the pick was started from; EndRegion writes there even if another cell
    // has become active since.
    long row = 0;
};
RegionPick g_region;
// The preview calls back through a plain function with no object attached, so this pointer is how
// the event finds its dialog.
CKerbEditorDlg* g_openEditor = nullptr;

}  // namespace

// ---- Add Kerb

CAddKerbDlg::CAddKerbDlg(CWnd* parent, CKerbGroup* group, int position)
    : CDialog(AddTemplate(), parent), m_group(group), m_position(position) {}

// A position of zero or more means renaming that kerb, a negative one means adding. Positions
// count from 0 within the group, while GetKerbName takes a kerb index, hence the group base added
// to it.
BOOL CAddKerbDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* name = static_cast<CEdit*>(GetDlgItem(kName)))
        name->SetLimitText(kNameLength);
    if (m_position >= 0 && m_group != nullptr) {
        SetWindowText("Rename Kerb");
        SetDlgItemText(kName, m_group->GetKerbName(m_group->GetGroupBase() + m_position).c_str());
    }
    return TRUE;
}

// Serves adding and renaming alike. Each refused name returns before CDialog::OnOK, so the dialog
// stays open with the text still there to correct. The group is not touched until all the checks
// have passed.
void CAddKerbDlg::OnOK() {
    if (m_group == nullptr)
        return;
    std::string typed;
    GetDlgItemText(kName, typed);
    // The library keeps its names without the blanks around them, and reads
    // them up to 20 bytes: a cut ends between two characters.
    const std::string name = Trimmed(coreUtf8Within(typed, kNameLength));
    if (name.empty()) {
        ErrorMessage("Please specify name for the new kerb", m_hWnd);
        return;
    }
    // The duplicate check skips m_position, so a rename may change just the case of a kerb's own
    // name; when adding, -1 matches no position and every kerb is compared.
    const int count = m_group->GetCount();
    const int base = m_group->GetGroupBase();
    // The library finds a kerb's section by its name whatever the case:
    // "barrier" beside "Barrier" would share, and overwrite, its outline.
    for (int position = 0; position < count; ++position)
        if (position != m_position && strcasecmp(m_group->GetKerbName(base + position).c_str(), name.c_str()) == 0) {
            ErrorMessage("The kerb name you entered already exist, please enter another name", m_hWnd);
            return;
        }
    // The name heads the kerb's own section: one that cannot head a section
    // would leave the kerb without a place for its outline.
    if (name.find_first_of("=[]") != std::string::npos || strcasecmp(name.c_str(), "Lookup") == 0) {
        ErrorMessage("A kerb name may not hold '=', '[' or ']', nor be Lookup", m_hWnd);
        return;
    }
    if (m_position < 0) {
        // Positions start at 0, so the next free one equals the count, whereas the lookup entry is
        // numbered from 1. With a base of 100 and three kerbs, the new kerb gets index 103 and
        // lookup entry 4. The caller picks the index up through KerbIndex.
        m_kerbIndex = count + base;
        m_group->AddKerbToLookup(count + 1, name.c_str());
        // Its own section from the start, at the face with no shift, so a
        // kerb not edited yet can be renamed.
        m_group->WriteKerbGeom(m_kerbIndex, 0, PNT_2D_record{0, 0}, 0);
    } else if (m_group->RenameKerb(m_position, name) == 0) {
        ErrorMessage("Could not rename the kerb. There is a data problem", m_hWnd);
    }
    CDialog::OnOK();
}

// ---- The editor

struct CKerbEditorDlg::Fields {
    // These have no window until OnInitDialog subclasses them onto the dialog's items, so their
    // values are not to be read in the constructor.
    CComboBox kerbs;
    CFloatEdit offset;
    CColourButton pen;
};

// A library taken from the caller's list is borrowed: m_library points at it and m_ownLibrary
// stays empty. Without a list, or with index 0, the editor starts untitled, with neither library
// nor work copy. The error message goes to the parent's window because this dialog has none yet.
CKerbEditorDlg::CKerbEditorDlg(CWnd* parent, int kerbIndex, UI_LIST* libraries)
    : CDialog(EditorTemplate(), parent),
      m_parent(parent),
      m_libraries(libraries),
      m_fields(std::make_unique<Fields>()) {
    if (libraries != nullptr && kerbIndex != 0) {
        m_library = dbfGetKerbGroup(libraries, kerbIndex);
        m_currentKerb = kerbIndex;
        if (!MakeWorkCopy())
            ErrorMessage(kNoWorkFile, parent != nullptr ? parent->m_hWnd : nullptr);
    }
    // The evaluator has no grid until OnInitDialog has created one, and it is detached again in
    // OnDestroy.
    m_formula.AttachGrid(nullptr, CKerbGrid::kGeometry);
}

// Ending the editor by any route drops the work copy and its file, so edits that are to survive
// must have been saved before this. The global pointer is cleared only if it still names this
// editor, so a later one is not cut off.
CKerbEditorDlg::~CKerbEditorDlg() {
    g_region = RegionPick{};
    if (g_openEditor == this)
        g_openEditor = nullptr;
    ReleaseLibrary();
    ReleaseWorkCopy();
}

bool CKerbEditorDlg::Defining() const {
    return g_region.defining;
}

namespace {

void KerbPreviewCallback(EVENT* event) {
    if (g_openEditor != nullptr && event != nullptr)
        g_openEditor->OnPreviewEvent(*event);
}

// The members run left, right, top, bottom, which differs from the order of a Windows RECT.
tPreviewRect PreviewRect(const KerbView& view) {
    return tPreviewRect{view.left, view.right, view.top, view.bottom};
}

}  // namespace

// The order matters: controls first, then the grid, then the preview, and the kerb last, because
// LoadKerb writes to all of them. ClearChanged ends the sequence so that what was just loaded
// counts as unchanged.
BOOL CKerbEditorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Set before the preview exists, so that events it sends from its creation onwards find the
    // dialog.
    g_openEditor = this;
    g_region = RegionPick{};
    Fields& f = *m_fields;
    f.kerbs.SubclassDlgItem(kKerbList, this);
    f.offset.SubclassDlgItem(kOffset, this);
    f.offset.SetParameters(-100.0, 100.0, "%.3lf");
    f.offset.SetValue(0.0);
    f.pen.SubclassDlgItem(kFormulaPen, this);
    f.pen.SetPen(coreGetDefaultInt("Vazuv", "KerbFormulaPen", 1));

    // If the grid cannot be attached the pointer is emptied, and the dialog runs on without it;
    // this is why the methods below test m_grid before using it.
    m_grid = std::make_unique<CKerbGrid>(this);
    if (m_grid->AttachGrid(this, kGrid)) {
        m_grid->SetRepaint(0);
        m_grid->SetupSheets();
        m_grid->SetRepaint(1);
        m_formula.AttachGrid(m_grid.get(), CKerbGrid::kGeometry);
    } else {
        m_grid.reset();
    }

    // The preview takes the frame's place and id.
    if (CWnd* frame = GetDlgItem(kPreview)) {
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's,
        // so the rectangle is converted before use. The frame is destroyed before the preview is
        // created, so two children never share the id.
        RECT place{};
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
        frame->DestroyWindow();
        auto preview = std::make_unique<CTemplateWnd>(1);
        if (preview->Create(place, this, kPreview)) {
            // Ownership passes to the member only once the window exists; after a failure
            // m_preview stays null and drawing is skipped.
            m_preview = std::move(preview);
            m_preview->SetCallback(KerbPreviewCallback);
            RECT area{};
            m_preview->GetClientRect(&area);
            // The height is tested because it is the divisor. An area of 400 by 280 gives an
            // aspect of about 1.43.
            if (area.bottom > area.top)
                m_aspect = static_cast<double>(area.right - area.left) / (area.bottom - area.top);
        }
    }

    // With a list supplied by the caller the editor is tied to that one library, so the commands
    // that would switch to another file are disabled.
    if (m_libraries != nullptr) {
        GetDlgItem(kLoad)->EnableWindow(FALSE);
        GetDlgItem(kSaveAs)->EnableWindow(FALSE);
        GetDlgItem(kNew)->EnableWindow(FALSE);
    }
    FillKerbList();
    LoadKerb();
    SetTitle();
    ClearChanged();

    roadEnableDialogTips(*this);
    return TRUE;
}

// ---- Library and work copy

void CKerbEditorDlg::ReleaseLibrary() {
    // For a borrowed library m_ownLibrary is already empty and the reset does nothing; the pointer
    // is merely forgotten and the list keeps its object.
    m_ownLibrary.reset();
    m_library = nullptr;
}

void CKerbEditorDlg::ReleaseWorkCopy() {
    if (m_work == nullptr)
        return;
    // The path is copied first, because the group object that knows it is gone by the time the
    // file is deleted.
    const std::string path = m_work->GetGroupFileName();
    // Nothing of it is kept: the file goes without being written again.
    m_work->UpdateFile();
    m_work.reset();
    if (coreFileExist(path.c_str()))
        coreFileDelete(path.c_str());
}

// The editor owns the group opened here. The base decides which kerb indices it answers to, so it
// has to agree with the base of the work copy and with m_currentKerb.
void CKerbEditorDlg::OpenLibrary(const std::string& path, int base) {
    ReleaseLibrary();
    m_ownLibrary = std::make_unique<CKerbGroup>(path.c_str(), base);
    m_library = m_ownLibrary.get();
}

// Throws away any earlier work copy, edits included, so callers save beforehand. On failure m_work
// is left null, which the rest of the editor treats as having no kerbs.
bool CKerbEditorDlg::MakeWorkCopy() {
    if (m_library == nullptr)
        return false;
    ReleaseWorkCopy();
    const std::string library = m_library->GetGroupFileName();
    // "Kerbs.krb" is worked on as "Kerbs.krbb" in the same folder, which lets a save back to the
    // library be a plain rename within one file system.
    const std::string work = library + "b";
    // The copy takes over the library's base, so a kerb index means the same kerb in both.
    if (coreFileCopyWhole(library.c_str(), work.c_str()))
        m_work = std::make_unique<CKerbGroup>(work.c_str(), m_library->GetGroupBase());
    return m_work != nullptr;
}

// Moves the work file over the target. On true m_work is gone and the caller has to make a new
// copy before editing goes on; on false m_work is still open with all the edits. StoreKerb must
// have run first, or the kerb on show is missing from the file.
bool CKerbEditorDlg::PutWorkFile(const std::string& target) {
    if (m_work == nullptr || !m_work->Save())
        return false;
    const std::string work = m_work->GetGroupFileName();
    // A rename replaces the target whole or not at all; across file systems
    // the copy does the same through a temporary file.
    std::error_code error;
    // The overload with an error code reports failure without throwing, so control reaches the
    // copy below.
    std::filesystem::rename(winLocalPath(work), winLocalPath(target), error);
    if (error) {
        if (!coreFileCopyWhole(work.c_str(), target.c_str()))
            return false;
        coreFileDelete(work.c_str());
    }
    // Its file is the target's now: the copy goes without writing.
    m_work.reset();
    return true;
}

// Lists the work copy's kerbs up to the first empty name. Each item carries its kerb index as item
// data, and that index, not the place in the list, is what the selection handlers use. With no
// work copy the list ends up empty and the controls are disabled.
void CKerbEditorDlg::FillKerbList() {
    CComboBox& box = m_fields->kerbs;
    box.ResetContent();
    if (m_work != nullptr) {
        const int base = m_work->GetGroupBase();
        for (int position = 0; position < kListedKerbs; ++position) {
            const std::string name = m_work->GetKerbName(base + position);
            if (name.empty())
                break;
            const int item = box.AddString(name.c_str());
            box.SetItemData(item, static_cast<DWORD>(base + position));
            if (base + position == m_currentKerb)
                box.SetCurSel(item);
        }
    }
    UpdateControls();
}

// Has to follow every change to the list, since it goes by the number of items; FillKerbList calls
// it at its end.
void CKerbEditorDlg::UpdateControls() {
    const BOOL listed = m_fields->kerbs.GetCount() > 0 ? TRUE : FALSE;
    if (m_grid != nullptr)
        m_grid->EnableWindow(listed);
    GetDlgItem(kOffset)->EnableWindow(listed);
    GetDlgItem(kDeleteKerb)->EnableWindow(listed);
    GetDlgItem(kRenameKerb)->EnableWindow(m_work != nullptr && m_work->GetCount() > 0 ? TRUE : FALSE);
}

double CKerbEditorDlg::OffsetShown() {
    return m_fields->offset.GetValue();
}

void CKerbEditorDlg::SetOffsetShown(double offset) {
    m_fields->offset.SetValue(offset);
}

// Replaces the grid, the offset and the preview by m_currentKerb as the work copy holds it.
// Whatever was on show is lost, so callers run StoreKerb first when KerbChanged says so.
void CKerbEditorDlg::LoadKerb() {
    if (m_grid == nullptr)
        return;
    CKerbGrid& grid = *m_grid;
    // Closes a cell still being typed in before its contents are replaced; left open, it could
    // later put the old kerb's text into the new one.
    grid.CommitEdit();
    grid.ShowSheet(CKerbGrid::kGeometry);
    SetOffsetShown(0.0);
    // A kerb without a start point is at the face as loaded: the offset of
    // the kerb shown before is not this one's.
    m_offset = OffsetShown();
    // Remembers the last row written, so the rows below it, left from the kerb shown before, can
    // be cleared. A kerb with four outline points clears from row 5 on.
    long filled = 0;
    if (m_work != nullptr) {
        grid.UseSheet(CKerbGrid::kGeometry);
        PNT_2D_record point{};
        int flag = 0;
        for (int n = 0; n < kShownPoints && m_work->GetKerbGeom(m_currentKerb, n, point, flag); ++n) {
            // Point 0 is not part of the outline: its x is the kerb offset. The outline starts at
            // point 1, so point n sits in row n.
            if (n == 0) {
                SetOffsetShown(point.x);
                // Read back from the field instead of taken from point.x, so KerbChanged compares
                // two values that both passed through the control, with any rounding it does.
                m_offset = OffsetShown();
                continue;
            }
            if (n > CKerbGrid::kGeometryRows)
                break;
            grid.SetNumberRC(n, CKerbGrid::kHor, point.x);
            grid.SetNumberRC(n, CKerbGrid::kVer, point.y);
            grid.SetTextRC(n, CKerbGrid::kStop, flag != 0 ? "1" : "0");
            filled = n;
        }
        grid.RestoreSheet();
    }
    grid.ClearSheetRows(CKerbGrid::kGeometry, filled + 1);

    filled = 0;
    if (m_work != nullptr) {
        grid.UseSheet(CKerbGrid::kQuantities);
        std::string line;
        // A quantity line reads type, formula, description, factor, separated by commas. The
        // factor is not shown, as StoreKerb works it out afresh.
        for (long n = 1; n <= CKerbGrid::kQuantityRows && m_work->GetKerbQuantity(m_currentKerb, n, line); ++n) {
            const int type = coreGetFieldInt(line.c_str(), 0, 1, ',');
            // The type comes from the file and indexes kTypeNames, so a number outside the table
            // is shown as a blank cell instead of being looked up.
            const bool known = type >= 0 && type < static_cast<int>(CKerbGrid::kTypeNames.size());
            grid.SetTextRC(n, CKerbGrid::kType, known ? CKerbGrid::kTypeNames[static_cast<std::size_t>(type)] : "");
            char field[256] = {};
            coreGetField(line.c_str(), "", field, sizeof field, 2, ',');
            grid.SetTextRC(n, CKerbGrid::kFormula, field);
            coreGetField(line.c_str(), "", field, sizeof field, 3, ',');
            grid.SetTextRC(n, CKerbGrid::kDescription, field);
            filled = n;
        }
        grid.RestoreSheet();
    }
    grid.ClearSheetRows(CKerbGrid::kQuantities, filled + 1);

    // The first redraw works out the home view for the new outline and ResetPreviewView then
    // applies it; in the other order the preview would be set to the previous kerb's view.
    RedrawPreview();
    ResetPreviewView();
    // Comes after all the cells are filled, so that filling them does not count as an edit by the
    // user.
    grid.SetModifiedFlag(false);
    grid.ShowSheet(CKerbGrid::kGeometry);
    grid.SetActiveCell(1, 1);
    grid.RedrawAll();
}

// Writes the kerb on show into the work copy, never into the library itself. Does nothing when no
// kerb is current, which OnNew marks by index 0, or when the index has no name. It relies on
// m_currentKerb still naming the kerb in the grid, so it has to run before that index changes.
void CKerbEditorDlg::StoreKerb() {
    if (m_work == nullptr || m_grid == nullptr || m_currentKerb == 0)
        return;
    CKerbGroup& work = *m_work;
    CKerbGrid& grid = *m_grid;
    grid.CommitEdit();
    const std::string name = work.GetKerbName(m_currentKerb);
    if (name.empty())
        return;
    // The section is emptied and written anew, so points and quantities the user removed do not
    // linger after the last row.
    work.ClearFileSection(name.c_str());
    work.WriteKerbGeom(m_currentKerb, 0, PNT_2D_record{OffsetShown(), 0}, 0);
    grid.UseSheet(CKerbGrid::kGeometry);
    for (long row = 1; row <= CKerbGrid::kGeometryRows; ++row) {
        const double hor = grid.GetNumberRC(row, CKerbGrid::kHor);
        const double ver = grid.GetNumberRC(row, CKerbGrid::kVer);
        const int stop = grid.GetIntRC(row, CKerbGrid::kStop) != 0 ? 1 : 0;
        // A row with zero coordinates and no stop ends the outline, and rows below it are not
        // stored. With the stop set, a row at 0, 0 is still written.
        if (hor == 0 && ver == 0 && stop == 0)
            break;
        work.WriteKerbGeom(m_currentKerb, static_cast<int>(row), PNT_2D_record{hor, ver}, stop);
    }
    grid.RestoreSheet();

    // The quantities are computed from the outline as it stands in the grid, so it is rebuilt
    // before the first formula is evaluated.
    m_formula.BuildOutline();
    for (long row = 1; row <= CKerbGrid::kQuantityRows; ++row) {
        grid.UseSheet(CKerbGrid::kQuantities);
        const int type = CKerbGrid::TypeOf(grid.GetTextRC(row, CKerbGrid::kType));
        const std::string formula = WithoutCommas(grid.GetTextRC(row, CKerbGrid::kFormula));
        const std::string description = WithoutCommas(grid.GetTextRC(row, CKerbGrid::kDescription));
        grid.RestoreSheet();
        // The first row without a known type ends the quantities, in the same way as the blank row
        // ends the outline.
        if (type < 0)
            break;
        double factor = 0;
        if (m_formula.SetFormula(formula.c_str()) == 0 || !m_formula.Evaluate(type, factor)) {
            // The line is kept, with nothing to count, and the user told which.
            factor = 0;
            ErrorMessage(Printed("Could not evaluate Formula %ld", row).c_str(), m_hWnd);
        }
        // The formula and description had their commas removed above, so the line has exactly four
        // fields. Type 0, formula {1-2}, description Kerb and factor 0.125 give
        // "0,{1-2},Kerb,0.1250000000".
        std::string line = Printed("%d,%s,%s,%.10f", type, formula.c_str(), description.c_str(), factor);
        if (line.size() > kQuantityLineLength) {
            // The factor ends the line: a reader cutting it would count a
            // different quantity, so the description gives way.
            const std::size_t excess = line.size() - kQuantityLineLength;
            const std::string shorter =
                coreUtf8Within(description, description.size() > excess ? description.size() - excess : 0);
            line = Printed("%d,%s,%s,%.10f", type, formula.c_str(), shorter.c_str(), factor);
        }
        work.WriteKerbQuantity(m_currentKerb, static_cast<int>(row), line.c_str());
    }
}

// Tells whether the kerb on show differs from what was loaded. The tolerance grows with the
// offset, so floating-point noise is ignored: at 0.150 a difference must exceed 1.5e-13. With both
// values 0 the test is 0 > 0, which is false.
bool CKerbEditorDlg::KerbChanged() {
    const double shown = OffsetShown();
    const double scale = std::max(std::fabs(shown), std::fabs(m_offset));
    const bool moved = std::fabs(shown - m_offset) > 1e-12 * scale;
    return moved || (m_grid != nullptr && m_grid->GetModifiedFlag());
}

// Both parts are needed: the flag covers edits already moved to the work copy, the comparison
// covers those still in the grid and the offset field.
bool CKerbEditorDlg::LibraryChanged() {
    return m_libraryChanged || KerbChanged();
}

// Makes the present state the baseline. It discards no data, but edits on show at this moment no
// longer count, so it belongs after a load or a completed save.
void CKerbEditorDlg::ClearChanged() {
    if (m_grid != nullptr)
        m_grid->SetModifiedFlag(false);
    m_libraryChanged = false;
    m_offset = OffsetShown();
}

void CKerbEditorDlg::SetTitle() {
    if (m_library == nullptr) {
        SetWindowText(kTitle);
        return;
    }
    // The abbreviation works in place, so it gets a copy of the name in a buffer of its own.
    char path[MAX_PATH] = {};
    coreStrncpy(path, m_library->GetGroupFileName().c_str(), sizeof path);
    coreAbbreviateFileName(path, kTitleLength, 1);
    SetWindowText(path);
}

// True means the caller may go on: the group was saved, there was nothing to save, or the user
// declined. False means a write failed, and callers must then stop, because the work copy holds
// the edits. Pressing Save skips the question for a titled library. After a successful write
// m_work is null until MakeWorkCopy runs again.
bool CKerbEditorDlg::SaveGroup(bool pressed) {
    if (m_library == nullptr && m_work == nullptr)
        return true;
    if (m_library == nullptr) {
        if (MessageBox(m_hWnd, "Do you want to save the Untitled kerb group?", "Save File",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
            return true;
        return SaveAs();
    }
    const bool changed = LibraryChanged();
    if (changed && !pressed) {
        const std::string question = "Do you want to save " + m_library->GetGroupFileName();
        if (MessageBox(m_hWnd, question.c_str(), "Save File", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return true;
    }
    if (!changed)
        return true;
    // Brings the kerb on show into the work copy before that file replaces the library.
    StoreKerb();
    if (m_work != nullptr) {
        const std::string library = m_library->GetGroupFileName();
        if (!PutWorkFile(library)) {
            // The library stays as it was; the edits stay in the work copy.
            ErrorMessage(Printed(kUnableToWrite, library.c_str()).c_str(), m_hWnd);
            return false;
        }
        // m_library was opened on the file as it was before the replacement, so this follows only
        // once the new file is in place.
        m_library->UpdateFile();
    }
    ClearChanged();
    return true;
}

// An untitled group has no file to write to and goes through Save As. Otherwise a new work copy is
// made after the save, since the old one has become the library file.
void CKerbEditorDlg::OnSave() {
    if (m_library == nullptr) {
        OnSaveAs();
        return;
    }
    SaveGroup(true);
    // A work copy still open holds edits the library did not take.
    if (m_work == nullptr && !MakeWorkCopy())
        ErrorMessage(kNoWorkFile, m_hWnd);
    FillKerbList();
}

void CKerbEditorDlg::OnSaveAs() {
    SaveAs();
}

// Returns false only when the work file could not be put in place; the old library and the work
// copy are then still the current ones. On success the chosen file becomes the library, owned by
// the editor, and a new work copy is made from it.
bool CKerbEditorDlg::SaveAs() {
    char chosen[MAX_PATH] = {};
    if (m_library != nullptr)
        coreStrncpy(chosen, m_library->GetGroupFileName().c_str(), sizeof chosen);
    if (dbfSelectSaveFile(chosen, "Save Kerb Library As", "Kerb Library", "krb", 1) == 0)
        return true;
    StoreKerb();
    if (m_work != nullptr) {
        // Read before PutWorkFile, which drops m_work on success.
        const int base = m_work->GetGroupBase();
        if (!PutWorkFile(chosen)) {
            ErrorMessage(Printed(kUnableToWrite, chosen).c_str(), m_hWnd);
            return false;
        }
        OpenLibrary(chosen, base);
    } else {
        OpenLibrary(chosen, kOwnBase);
    }
    if (!MakeWorkCopy()) {
        ErrorMessage(kNoWorkFile, m_hWnd);
        FillKerbList();
        return true;
    }
    // The base is the index of the first kerb, so the list and the grid start from the top of the
    // new library.
    m_currentKerb = m_work->GetGroupBase();
    FillKerbList();
    LoadKerb();
    SetTitle();
    ClearChanged();
    return true;
}

void CKerbEditorDlg::OnLoad() {
    // Another library would replace the work copy holding edits not saved.
    if (!SaveGroup(false))
        return;
    char chosen[MAX_PATH] = {};
    char examples[MAX_PATH] = {};
    coreGetExamplesPath(examples);
    const std::string sample = std::string(examples) + "\\Tarnwick Kerbs\\BarrierKerbs.krb";
    coreStrncpy(chosen, sample.c_str(), sizeof chosen);
    // Leaving the file dialog without a choice keeps the present library open, as nothing has been
    // released by this point.
    if (dbfSelectOpenFile(chosen, sizeof chosen, "Select Kerb Library", "Kerb Library", "krb", 1) == 0)
        return;
    OpenLibrary(chosen, kOwnBase);
    // The result is reported at the end, once the list, grid and title agree with the new library,
    // instead of leaving the old kerb behind the message.
    const bool made = MakeWorkCopy();
    m_currentKerb = kOwnBase;
    FillKerbList();
    LoadKerb();
    SetTitle();
    ClearChanged();
    if (!made)
        ErrorMessage(kNoWorkFile, m_hWnd);
}

void CKerbEditorDlg::OnNew() {
    if (!SaveGroup(false))
        return;
    SetOffsetShown(0.0);
    ClearChanged();
    if (m_libraries == nullptr)
        ReleaseLibrary();
    ReleaseWorkCopy();
    // 0 stands for no kerb; StoreKerb returns at once on it, so the emptied grid is not written
    // anywhere.
    m_currentKerb = 0;
    if (m_grid != nullptr) {
        m_grid->ClearSheet(CKerbGrid::kGeometry);
        m_grid->ClearSheet(CKerbGrid::kQuantities);
    }
    SetOffsetShown(0.0);
    m_offset = 0;
    FillKerbList();
    SetTitle();
    RedrawPreview();
    GetDlgItem(kRenameKerb)->EnableWindow(FALSE);
}

// Adds through CAddKerbDlg, which writes the new kerb to the work copy; the kerb is then made
// current and loaded. With no work copy, an untitled group is started in a temporary file.
void CKerbEditorDlg::OnAddKerb() {
    if (m_work == nullptr) {
        const std::string temp = TempLibraryPath();
        // An untitled library starts empty, whatever an earlier one left.
        if (coreFileExist(temp.c_str()))
            coreFileDelete(temp.c_str());
        m_work = std::make_unique<CKerbGroup>(temp.c_str(), kOwnBase);
    }
    // The list shows the first 99 kerbs, and a hundred and first would take
    // the next library's first kerb index.
    if (m_work->GetCount() >= kListedKerbs) {
        ErrorMessage("A kerb group holds at most 99 kerbs", m_hWnd);
        return;
    }
    if (KerbChanged()) {
        // The flag has to be set here because the LoadKerb below resets the grid's modified flag
        // and the loaded offset, which would otherwise leave no trace of the edits just stored.
        m_libraryChanged = true;
        StoreKerb();
    }
    CAddKerbDlg add(this, m_work.get(), -1);
    if (add.DoModal() != IDOK)
        return;
    m_currentKerb = add.KerbIndex();
    FillKerbList();
    LoadKerb();
    m_libraryChanged = true;
}

// Edits are stored first, under the old name, so that the kerb's section is up to date when it is
// renamed. The index does not change, so refilling the list is enough and the grid needs no
// reload.
void CKerbEditorDlg::OnRenameKerb() {
    if (m_work == nullptr)
        return;
    if (KerbChanged()) {
        m_libraryChanged = true;
        StoreKerb();
    }
    CComboBox& box = m_fields->kerbs;
    const int selected = box.GetCurSel();
    if (selected < 0)
        return;
    // The name dialog wants the position within the group, so the base is taken off the stored
    // index: with a base of 100, index 103 is position 3.
    const int position = static_cast<int>(box.GetItemData(selected)) - m_work->GetGroupBase();
    CAddKerbDlg rename(this, m_work.get(), position);
    if (rename.DoModal() != IDOK)
        return;
    FillKerbList();
    m_libraryChanged = true;
}

void CKerbEditorDlg::OnDeleteKerb() {
    if (m_work == nullptr)
        return;
    const std::string question = "Are you sure you want to delete " + m_work->GetKerbName(m_currentKerb) + "?";
    if (MessageBox(m_hWnd, question.c_str(), "Delete Kerb", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_work->DeleteKerb(m_currentKerb);
    // The deleted kerb's index no longer stands for it, so the editor goes back to the first kerb.
    // StoreKerb is deliberately absent here: the grid still holds the deleted kerb.
    m_currentKerb = m_work->GetGroupBase();
    FillKerbList();
    LoadKerb();
    m_libraryChanged = true;
}

// The list already shows the new choice while m_currentKerb still names the old kerb, which is
// what StoreKerb needs; the index changes only after that.
void CKerbEditorDlg::OnKerbSelected() {
    CComboBox& box = m_fields->kerbs;
    const int selected = box.GetCurSel();
    if (selected < 0)
        return;
    if (KerbChanged()) {
        m_libraryChanged = true;
        StoreKerb();
    }
    m_currentKerb = static_cast<int>(box.GetItemData(selected));
    LoadKerb();
}

void CKerbEditorDlg::OnOK() {
    // Edits that could not be put in place keep the editor open: closing
    // would delete the work copy that holds them.
    if (m_library != nullptr) {
        if (!SaveGroup(false))
            return;
    } else if (m_work != nullptr && !SaveAs()) {
        return;
    }
    // The pen is remembered on this route alone; leaving through OnCancel keeps the earlier
    // default.
    coreSetDefaultInt("Vazuv", "KerbFormulaPen", m_fields->pen.GetPen());
    CDialog::OnOK();
}

// While a region is being picked, the first Escape drops the pick and a second one closes the
// dialog.
void CKerbEditorDlg::OnCancel() {
    if (g_region.defining) {
        CancelRegion();
        return;
    }
    CDialog::OnCancel();
}

// The callback goes first, so no event arrives while the windows are being torn down. The
// evaluator is detached before the grid is destroyed, so that it does not keep a pointer to it.
void CKerbEditorDlg::OnDestroy() {
    if (m_preview != nullptr)
        m_preview->SetCallback(nullptr);
    CDialog::OnDestroy();
    m_formula.AttachGrid(nullptr, CKerbGrid::kGeometry);
    m_grid.reset();
}

BOOL CKerbEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
            case kAddKerb:
                OnAddKerb();
                return TRUE;
            case kDeleteKerb:
                OnDeleteKerb();
                return TRUE;
            case kRenameKerb:
                OnRenameKerb();
                return TRUE;
            case kLoad:
                OnLoad();
                return TRUE;
            case kSave:
                OnSave();
                return TRUE;
            case kSaveAs:
                OnSaveAs();
                return TRUE;
            case kNew:
                OnNew();
                return TRUE;
            default:
                break;
        }
    }
    if (id == kKerbList && code == CBN_SELCHANGE) {
        OnKerbSelected();
        return TRUE;
    }
    // The preview follows the offset when the field is left, not at each keystroke.
    if (id == kOffset && code == EN_KILLFOCUS) {
        RedrawPreview();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The pen message is answered here; a mouse move is noted and still passed on to the base class.
// Leaving the preview finishes a region exactly as a right click does, keeping the edges picked so
// far.
LRESULT CKerbEditorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CColourButton::kPenChangedMessage) {
        // The regions are drawn in the new pen.
        RedrawPreview();
        return 0;
    }
    if (message == WM_MOUSEMOVE) {
        // The mouse left the preview for the dialog.
        m_overPreview = false;
        if (g_region.defining)
            EndRegion();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Keys the preview understands go to it while the mouse is over it, even though the focus is in
// another control. Returning TRUE stops the key there, so it does not also end up in the focused
// field.
BOOL CKerbEditorDlg::PreTranslateMessage(MSG* msg) {
    if (msg != nullptr && msg->message == WM_KEYDOWN && m_overPreview && m_preview != nullptr &&
        CTemplateWnd::TakesKey(msg->wParam)) {
        m_preview->OnChar(static_cast<UINT>(msg->wParam), 1, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

BOOL CKerbEditorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kEditorTips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CKerbEditorDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/KerbEditorDlg.htm");
    return TRUE;
}

// ---- The preview

void CKerbEditorDlg::SetPrompt(const std::string& text) {
    SetDlgItemText(kPrompt, text.c_str());
}

// Collects the outline, offset, pens and region from the grid and the pick, has kerbPicture turn
// them into drawing items, and draws them. Changes nothing the user entered, so it may be called
// at any time once the grid exists.
void CKerbEditorDlg::RedrawPreview() {
    if (m_grid == nullptr)
        return;
    KerbPictureInput input;
    // Comes before the formulas are parsed, so that regions are formed from the outline now in the
    // grid.
    m_formula.BuildOutline();
    input.outline = m_formula.Outline();
    input.offset = OffsetShown();
    // Row 0 means that no row is marked as a stop, and the picture is told so by -1.
    input.stopPoint = static_cast<int>(m_grid->StopRow());
    if (input.stopPoint == 0)
        input.stopPoint = -1;
    input.kerbPen = roadState().kerbPen;
    input.facePen = roadState().defaultPen;
    input.regionPen = m_fields->pen.GetPen();
    // The height of the last home view is a fallback; it is replaced below by the height actually
    // shown once the preview has a view.
    input.viewTop = m_picture.home.top;
    input.viewBottom = m_picture.home.bottom;
    input.aspect = m_aspect;
    // During a pick the text "{3-5-" is parsed as "{3-5}", and a lone "{" as "{}". The stored text
    // keeps its open form, so further edges can be added. If the text does not parse, the region
    // stays empty and the kerb is drawn without it.
    if (g_region.defining) {
        // The edges picked so far, closed for parsing.
        std::string shown = g_region.text;
        if (shown.size() > 1)
            shown.back() = '}';
        else
            shown += '}';
        if (m_formula.SetFormula(shown.c_str()) != 0)
            input.region = m_formula.Region();
        input.regionType = g_region.type;
    } else if (m_grid->Sheet() == CKerbGrid::kQuantities) {
        // On the quantities sheet the region of the active row is drawn, provided that it has a
        // type and its formula parses.
        long row = 0;
        m_grid->GetActiveCell(&row, nullptr);
        const int type = m_grid->RowType(row);
        m_grid->UseSheet(CKerbGrid::kQuantities);
        const std::string formula = m_grid->GetTextRC(row, CKerbGrid::kFormula);
        m_grid->RestoreSheet();
        if (type >= 0 && m_formula.SetFormula(formula.c_str()) != 0) {
            input.region = m_formula.Region();
            input.regionType = type;
        }
    }
    if (m_preview != nullptr && m_preview->IsViewSet()) {
        const tPreviewRect shown = m_preview->GetView();
        input.viewTop = shown.top;
        input.viewBottom = shown.bottom;
    }
    m_picture = kerbPicture(input);
    DrawPicture();
}

// The home view is handed over even when nothing can be drawn yet, so it is known by the time a
// view is set. The window is cleared first because the items make up the whole picture.
void CKerbEditorDlg::DrawPicture() {
    if (m_preview == nullptr)
        return;
    m_preview->SetHomeView(PreviewRect(m_picture.home));
    if (!m_preview->IsViewSet())
        return;
    CTemplateWnd& preview = *m_preview;
    preview.ClearWindow();
    for (const KerbPictureItem& item : m_picture.items) {
        switch (item.kind) {
            case KerbPictureItem::Kind::Line:
                preview.DrawLine(item.pen, item.width, item.x1, item.y1, item.x2, item.y2);
                break;
            case KerbPictureItem::Kind::Text:
                preview.DrawText(item.text.c_str(), item.x1, item.y1, item.height, 0, item.angle, item.pen,
                                 item.align);
                break;
            case KerbPictureItem::Kind::Circle:
                preview.DrawCircle(item.pen, item.width, item.x1, item.y1, item.radius);
                break;
        }
    }
}

void CKerbEditorDlg::ResetPreviewView() {
    if (m_preview == nullptr)
        return;
    // A copy, because the redraw at the end replaces m_picture.
    const tPreviewRect home = PreviewRect(m_picture.home);
    m_preview->SetHomeView(home);
    m_preview->SetView(&home, 1);
    // The face line runs over the height now shown.
    RedrawPreview();
}

// Starts a pick for one quantities row. Types 0 and 1 are accepted; for others the call does
// nothing. Nothing is written to the row until EndRegion.
void CKerbEditorDlg::KerbGridDefineRegion(long row) {
    if (m_grid == nullptr)
        return;
    const int type = m_grid->RowType(row);
    if (type != 0 && type != 1)
        return;
    g_region.defining = true;
    g_region.type = type;
    g_region.row = row;
    g_region.text = "{";
    m_formula.BuildOutline();
    m_formula.ClearRegion();
    RedrawPreview();
    SetPrompt(Printed("Indicate first edge on %s region (Right click to stop)", QuantityWord(type)));
}

// Puts the result of the formula last given to m_formula into the prompt bar, so SetFormula must
// have succeeded just before. Type 0 with 0.0525 shows "Volume = Length x 0.052500"; type 2 blanks
// the bar. If the evaluation fails the bar keeps its text.
bool CKerbEditorDlg::ShowEvaluation(int type) {
    double value = 0;
    if (!m_formula.Evaluate(type, value))
        return false;
    if (type == 2)
        SetPrompt("");
    else
        SetPrompt(Printed("%s = Length x %.6f", QuantityWord(type), value));
    return true;
}

// Tries the row's formula against the outline now in the grid, without storing anything. A row
// with no type, or a formula that does not parse, leaves the prompt bar as it was.
void CKerbEditorDlg::KerbGridTestFormula(long row) {
    if (m_grid == nullptr)
        return;
    const int type = m_grid->RowType(row);
    m_grid->UseSheet(CKerbGrid::kQuantities);
    const std::string formula = m_grid->GetTextRC(row, CKerbGrid::kFormula);
    m_grid->RestoreSheet();
    m_formula.BuildOutline();
    if (type < 0 || m_formula.SetFormula(formula.c_str()) == 0)
        return;
    ShowEvaluation(type);
}

// Finishes a pick and keeps it: "{3-5-" is written to the row as "{3-5}". With no edge picked the
// text comes out as "{}" and the row's old formula stays. Called when no pick is running, it does
// nothing, so a stray right click has no effect.
void CKerbEditorDlg::EndRegion() {
    if (!g_region.defining)
        return;
    std::string text = g_region.text;
    if (text.size() > 1)
        text.back() = '}';
    else
        text += '}';
    const bool picked = text != "{}" && text != "}";
    if (picked && m_grid != nullptr) {
        m_grid->UseSheet(CKerbGrid::kQuantities);
        m_grid->SetTextRC(g_region.row, CKerbGrid::kFormula, text.c_str());
        m_grid->RestoreSheet();
        // Set explicitly so that a picked formula counts as an edit and is saved.
        m_grid->SetModifiedFlag(true);
        m_grid->RedrawAll();
    }
    // The type is kept before the pick is cleared, and the pick is cleared before the redraw, so
    // that the preview goes back to showing the grid's own formula.
    const int type = g_region.type;
    g_region = RegionPick{};
    RedrawPreview();
    // The redraw may have given the evaluator another row's formula, so the picked one is set
    // again before it is evaluated.
    if (picked && m_formula.SetFormula(text.c_str()) != 0)
        ShowEvaluation(type);
}

// Drops the pick without touching the row's formula; the redraw removes the half-built region.
void CKerbEditorDlg::CancelRegion() {
    g_region = RegionPick{};
    RedrawPreview();
}

// Takes the preview's events as they come. Moves and left clicks refresh the coordinate fields,
// and a left click adds an edge while a pick is running.
void CKerbEditorDlg::OnPreviewEvent(const EVENT& event) {
    switch (event.kind) {
        case kRoadCursorMoved:
            // Set by moves inside the preview and cleared by WindowProc when the dialog itself
            // gets a move; PreTranslateMessage reads it to decide where keys go.
            m_overPreview = true;
            SetDlgItemText(kCursorX, Printed("X: %.3f", event.x).c_str());
            SetDlgItemText(kCursorY, Printed("Y: %.3f", event.y).c_str());
            return;
        case kRoadLeftDown: {
            SetDlgItemText(kCursorX, Printed("X: %.3f", event.x).c_str());
            SetDlgItemText(kCursorY, Printed("Y: %.3f", event.y).c_str());
            if (!g_region.defining)
                return;
            // The outline is held without the offset while the picture is drawn with it, so the
            // offset is taken off the click: with an offset of 0.150, a click at x 0.450 is looked
            // up at 0.300. A result of 0 or less means no edge was found, and the pick waits for
            // another click.
            const int edge = m_formula.NearestEdge(PNT_2D_record{event.x - OffsetShown(), event.y});
            if (edge <= 0)
                return;
            // Edge 3 as the first pick turns "{" into "{3-", and the closed copy below reads
            // "{3}".
            g_region.text += std::to_string(edge) + "-";
            std::string shown = g_region.text;
            shown.back() = '}';
            m_formula.SetFormula(shown.c_str());
            RedrawPreview();
            SetPrompt(Printed("Indicate next edge on %s region (Right click to stop)", QuantityWord(g_region.type)));
            return;
        }
        case kRoadRightDown:
            EndRegion();
            return;
        case kRoadAbort:
            if (g_region.defining)
                CancelRegion();
            return;
        case kRoadPaint:
            RedrawPreview();
            return;
        default:
            return;
    }
}

