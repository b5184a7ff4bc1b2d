/*
 * Lets the user repath, load, unload and delete the drawing's bitmaps from a grid with preview and
 * details. The command first copies each bitmap record into a list element, and the grid and
 * dialog change those copies alone. After OK, one pass applies paths and load states and a second
 * removes the bitmaps marked as deleted. Element and record are matched by object number and
 * position within the object, so no record may be removed until both passes have finished
 * matching.
 */
#include "cad/file/image_list_dlg.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/bitmap_loading.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_errors.h"
#include "cad/render/image_records.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/pattern_header.h"
#include "platform/ui/common_dialogs.h"
#include "platform/win/paths.h"

namespace {

using L = BitmapLayout;

// The first static only reserves the area on which the grid is attached when the dialog opens.
const DlgTemplate kTemplate{
    CImageListDlg::IDD,
    "Image List",
    {
        {CImageListDlg::kGridPlace, DlgKind::Static, "", nullptr, 7, 7, 260, 120},
        {CImageListDlg::kPreview, DlgKind::Static, "Image Preview", nullptr, 274, 7, 120, 90},
        {CImageListDlg::kDetails, DlgKind::Static, "Image Details", nullptr, 274, 100, 120, 80},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 290, 186, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 344, 186, 50, 14},
    },
    400,
    206,
};

// CFileDialog expects bars between descriptions and patterns and a double bar at the end.
constexpr const char* kFilter =
    "Common File Formats (*.jpg;*.tif;*.bmp;*.bbf)|*.jpg; *.tif; *.bmp; *.bbf|ER Mapper ECW "
    "(*.ecw)|*.ecw|Graphics "
    "Interchange Format (*.gif)|*.gif|JPEG (*.jpg;*.jff;*.jtf)|*.jpg; *.jff; *.jtf|LEAD (*.cmp)|*.cmp|PCX "
    "(*.pcx)|*.pcx|Portable Network Graphics (*.png)|*.png|LizardTech MrSID (*.sid)|*.sid|JPEG2000 "
    "(*.jp2)|*.jp2|Targa (*.tga)|*.tga|Tagged Image Format (*.tif)|*.tif|Windows & OS/2 (*.bmp)|*.bmp|All "
    "Files "
    "(*.*)|*.*||";

// True only for a regular file; a folder of that name does not count. The stored path is mapped to
// a local one before the lookup.
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(winLocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The length is bounded by the field size, so a field filled to its last byte without a terminator
// is not read past its end.
std::string PathOf(const std::uint8_t* record) {
    const char* p = reinterpret_cast<const char*>(record + L::kPath);
    return std::string(p, strnlen(p, L::kPathSize));
}

// Every bitmap record with its object's number and its place among the object's bitmaps.
template <class F>
void ForEachNumberedBitmap(tCadEngine& engine, F&& f) {
    std::int32_t lastObject = -1;
    int index = 0;
    cadForEachBitmap(engine, [&](std::uint8_t* object, std::uint8_t* record) {
        const std::int32_t number = tPatternHeader(object).GetSequence();
        // The place restarts whenever the object number changes: bitmaps in objects 4, 4, 7 get 0,
        // 1, 0. This relies on the bitmaps of one object being visited one after another.
        index = number == lastObject ? index + 1 : 0;
        lastObject = number;
        f(object, record, number, index);
    });
}

// Null when no element has that pair, which callers treat as a bitmap to leave alone.
CImageEl* Find(UI_LIST& list, std::int32_t object, int index) {
    for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next()) {
        auto* el = static_cast<CImageEl*>(e);
        if (el->GetObjectNumber() == object && el->GetIndexInObject() == index)
            return el;
    }
    return nullptr;
}

HWND Owner(tCadEngine& engine) {
    tRenderer* r = cadRendererOf(engine);
    return r != nullptr && r->ViewPort().Owner != nullptr ? r->ViewPort().Owner->HostWindow().GetSafeHwnd()
                                                          : nullptr;
}

// Must run before a record of the object is altered, so that the undo entry and the erasing still
// see its old state.
void Changed(tCadEngine& engine, std::uint8_t* object) {
    engine.PushUndo(object);
    engine.EraseObject(object);
    engine.SetDataDirty(true);
}

}  // namespace

// Keeps references only, so the list and the dialog must outlive the grid.
CImageListGrid::CImageListGrid(UI_LIST& elements, CImageListDlg& dialog)
    : m_elements(elements), m_dialog(dialog) {}

void CImageListGrid::OnSetup() {
    SetDefFont(AddFont("Arial", -11, FW_NORMAL));
    EnableMenu(TRUE);
    UseHints(TRUE);
    EnableCellOverLap(FALSE);
    EnableColSwapping(FALSE);
    SetMultiSelectMode(1);
    EnableScrollBars(TRUE, FALSE);
    SetNumberCols(2);
    SetSH_Width(0);
    // Row -1 is the heading row, which is why handlers below test for negative rows.
    QuickSetText(0, -1, "Bitmap Path");
    QuickSetText(1, -1, "Load");
    SetColWidth(0, 330);
    SetColWidth(1, 50);
    // Fill assigns this cell type to the path cells, so the index has to be known before it runs.
    m_ellipsisIndex = AddCellType(&m_ellipsis);
    Fill();
    FitToWindow(0, 1);
    SetCurrentCellMode(2);
}

// Gives null for the heading and for rows past the end; the mouse, menu and hint handlers rely on
// this as their range check. Row numbers equal list positions, so the list must not shrink or be
// reordered while the grid is open.
CImageEl* CImageListGrid::Element(long row) const {
    return row >= 0 && row < m_elements.Count()
               ? static_cast<CImageEl*>(m_elements.Get(static_cast<int>(row)))
               : nullptr;
}

void CImageListGrid::Fill() {
    SetNumberRows(m_elements.Count());
    for (long row = 0; row < m_elements.Count(); ++row) {
        QuickSetText(0, row, Element(row)->GetPath().c_str());
        QuickSetCellType(0, row, m_ellipsisIndex);
        QuickSetText(1, row, Element(row)->GetLoad() == 1 ? "Yes" : "No");
        ShowDeleted(row);
    }
}

// Red marks an image to be deleted on OK. The row stays in place, so the mark can be taken back.
void CImageListGrid::ShowDeleted(long row) {
    QuickSetBackColor(0, row, Element(row)->GetDeleted() ? RGB(255, 0, 0) : RGB(255, 255, 255));
}

// A right click in the Load column flips one row, or every row when made on the heading. Each row
// flips on its own, so Yes, No becomes No, Yes rather than one common value.
void CImageListGrid::OnRButtonUp(int col, long row, RECT*, POINT*, BOOL) {
    if (col != 1)
        return;
    const auto toggle = [&](long r) {
        // The cell text is the state being flipped, with missing text read as not "Yes"; the
        // element is then set to agree with it.
        const bool yes = std::string(QuickGetText(1, r) != nullptr ? QuickGetText(1, r) : "") == "Yes";
        QuickSetText(1, r, yes ? "No" : "Yes");
        Element(r)->SetLoad(yes ? 0 : 1);
    };
    if (row < 0) {
        for (long r = 0; r < m_elements.Count(); ++r)
            toggle(r);
    } else if (Element(row) != nullptr) {
        toggle(row);
    }
    RedrawAll();
}

// TRUE reports the click as handled; anything but the ellipsis button of a path cell is passed
// over.
int CImageListGrid::OnCellTypeNotify(long, int col, long row, long msg, LONG_PTR) {
    if (msg != UGCT_ELLIPSISBUTTONCLICK || col != 0 || Element(row) == nullptr)
        return FALSE;
    BrowseForPath(row);
    return TRUE;
}

void CImageListGrid::BrowseForPath(long row) {
    const char* text = QuickGetText(0, row);
    const std::string path = text != nullptr ? text : "";
    if (path.empty())
        return;
    const auto dot = path.find('.');
    const std::string extension = "*" + (dot == std::string::npos ? std::string() : path.substr(dot));
    // OFN_NOCHANGEDIR restores the current directory after browsing, and the must-exist flags keep
    // a mistyped name from being accepted.
    CFileDialog dialog(TRUE, extension.c_str(), path.c_str(),
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kFilter,
                       this);
    dialog.m_ofn.lpstrTitle = "Browse for image file";
    if (dialog.DoModal() == IDOK) {
        // Only the element gets the new path. The record is updated after OK, when the difference
        // between the two shows that the image must be reloaded.
        Element(row)->SetPath(dialog.GetPathName());
        QuickSetText(0, row, Element(row)->GetPath().c_str());
        RedrawAll();
    }
}

// The menu is rebuilt at each opening because its one item reads differently for a marked and an
// unmarked image. Returning 0 means no menu.
int CImageListGrid::OnMenuStart(int col, long row, int) {
    if (col != 0 || Element(row) == nullptr)
        return 0;
    EmptyMenu();
    AddMenuItem(kToggleDelete, Element(row)->GetDeleted() ? "Undelete Image" : "Delete Image");
    return 1;
}

// Switches the mark only; the bitmap itself is removed by cadEditImageList after OK.
void CImageListGrid::OnMenuCommand(int col, long row, int, int item) {
    if (col != 0 || item != kToggleDelete || Element(row) == nullptr)
        return;
    Element(row)->SetDeleted(Element(row)->GetDeleted() ? 0 : 1);
    ShowDeleted(row);
    RedrawAll();
}

int CImageListGrid::OnHint(int col, long row, int, std::string* string) {
    if (col != 0 || Element(row) == nullptr)
        return FALSE;
    *string = Element(row)->GetPath();
    return TRUE;
}

void CImageListGrid::OnCellChange(int, int, long, long newrow) {
    m_dialog.RowChanged(newrow);
}

// The grid receives *this while the dialog is still being built, which works because its
// constructor merely stores the reference.
CImageListDlg::CImageListDlg(UI_LIST& elements, tCadEngine& engine, CWnd* parent)
    : CDialog(kTemplate, parent), m_elements(elements), m_engine(engine), m_grid(elements, *this) {}

BOOL CImageListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    m_preview.Attach(kPreview, this);
    // The preview needs its engine and list before RowChanged picks an image for it.
    m_preview.SetSource(&m_engine, &m_elements);
    m_preview.SetIndex(0);
    m_grid.AttachGrid(this, kGridPlace);
    RowChanged(0);
    return TRUE;
}

// Refreshes details and preview for the selected row; rows outside the list, such as the heading,
// leave the previous ones showing.
void CImageListDlg::RowChanged(long row) {
    if (row < 0 || row >= m_elements.Count())
        return;
    const auto* el = static_cast<const CImageEl*>(m_elements.Get(static_cast<int>(row)));
    // Local copies, because DrawingToWorld converts in place and the element must keep drawing
    // units.
    double x = el->GetOriginX(), y = el->GetOriginY();
    m_engine.DrawingToWorld(x, y);
    char text[1024];
    // A very long path cannot overrun the buffer: snprintf stops at 1023 characters and drops the
    // rest of the details.
    std::snprintf(
        text, sizeof text,
        "File Name: %s\nSize: %d %d\nInsertion Point: %.3f %.3f\nPixel Width (current drawing units): "
        "%.3f\nPixel Height (current drawing units): %.3f\nRotation: %.3f%c\n",
        el->GetPath().c_str(), el->GetPixelsWide(), el->GetPixelsHigh(), x, y,
        m_engine.DrawingToWorldLength(el->GetPixelWidth()),
        m_engine.DrawingToWorldLength(el->GetPixelHeight()), el->GetRotation(), 176);
    m_details = text;
    if (el->GetClipCount() > 0)
        m_details +=
            "Image Clipped\nNumber of clip region vertices: " + std::to_string(el->GetClipCount()) + "\n";
    else
        m_details += "Image Unclipped\n";
    SetDlgItemText(kDetails, m_details.c_str());
    m_preview.SetIndex(static_cast<int>(row));
    m_preview.Invalidate();
}

BOOL CImageListDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Bitmap_List_Dialog.htm");
    return TRUE;
}

// Returns 0 in every case. Cancelling, or a drawing without bitmaps, leaves the records as they
// were.
std::int32_t cadEditImageList(tCadEngine& engine) {
    cadSetWaitCursor(true);
    engine.Prompts().SetHelpText("Scanning drawing...");
    UI_LIST elements;
    ForEachNumberedBitmap(engine, [&](std::uint8_t*, std::uint8_t* r, std::int32_t object, int index) {
        auto* el = new CImageEl;
        el->SetImage(cadImageOf(r));
        el->SetOrigin(cadGet<double>(r, L::kX), cadGet<double>(r, L::kY));
        el->SetPixels(cadGet<std::uint16_t>(r, L::kPixelsX), cadGet<std::uint16_t>(r, L::kPixelsY));
        el->SetPixelSize(cadGet<double>(r, L::kPixelSizeX), cadGet<double>(r, L::kPixelSizeY));
        el->SetRotation(cadGet<double>(r, L::kRotation));
        el->SetClipCount(cadGet<std::int16_t>(r, L::kClipCount));
        // Number and place form the key by which Find ties this element to its record again after
        // the dialog closes.
        el->SetObjectNumber(object);
        el->SetIndexInObject(index);
        el->SetPath(PathOf(r));
        el->SetLoad(cadRecordImage(r) != nullptr ? 1 : 0);
        elements.Add(el);
    });
    engine.Prompts().SetHelpText("");
    cadSetWaitCursor(false);
    if (elements.Count() == 0) {
        cadErrorBox("No bitmaps are loaded in this drawing");
        return 0;
    }
    CImageListDlg dialog(elements, engine);
    if (dialog.DoModal() != IDOK)
        return 0;
    // Emptied once before the passes, so the undo entries pushed by Changed are not mixed with
    // earlier ones.
    engine.ClearUndo();
    cadSetWaitCursor(true);
    engine.Prompts().SetHelpText("Updating images...");
    ForEachNumberedBitmap(engine, [&](std::uint8_t* object, std::uint8_t* r, std::int32_t number, int index) {
        CImageEl* el = Find(elements, number, index);
        // Bitmaps marked for deletion wait for the second pass, so their images are not reloaded
        // for nothing.
        if (el == nullptr || el->GetDeleted())
            return;
        // Runs for every remaining bitmap, even one whose path and load state were not altered.
        Changed(engine, object);
        bool loaded = false;
        // A path differing from the record's means it was edited in the grid. The record takes the
        // new path first, then the old image is released, and only then is the new file loaded.
        if (el->GetPath() != PathOf(r)) {
            char* field = reinterpret_cast<char*>(r + L::kPath);
            std::memset(field, 0, L::kPathSize);
            std::strncpy(field, el->GetPath().c_str(), L::kPathSize - 1);
            cadFreeRecordImage(r);
            int code = cadLoadBitmapRecordImage(engine, object, r);
            if (CadImage* image = cadImageOf(r)) {
                code = image->SetFile(el->GetPath().c_str(), 1);
                // An image may be reported as needing tiles either when the file is set or when
                // its size is read, so both results lead to cadCreateTiledImage. The last code
                // obtained decides whether the load succeeded.
                if (code == kImageMustTile)
                    code =
                        cadCreateTiledImage(r, el->GetPath().c_str(), Owner(engine), cadRendererOf(engine));
                else if (code == kImageOk && (code = cadGetImageSize(r)) == kImageMustTile)
                    code =
                        cadCreateTiledImage(r, el->GetPath().c_str(), Owner(engine), cadRendererOf(engine));
            }
            loaded = code == 0;
            if (!loaded)
                cadWarningBox(Owner(engine), "Image '%s' load failed after image file path change.",
                              PathOf(r).c_str());
        }
        // An image just loaded from its new path is not loaded twice, while a failed one gets
        // another attempt here. An existing image object is loaded only if it is not already, and
        // a record without one needs its file on disk.
        if (el->GetLoad() == 1 && !loaded) {
            if (CadImage* image = cadImageOf(r)) {
                if (image->GetState() != kImageLoaded)
                    image->Load();
            } else if (Exists(PathOf(r))) {
                cadLoadBitmapRecordImage(engine, object, r);
            } else {
                cadWarningBox(Owner(engine), "Image '%s' load failed. Incorrect path.", PathOf(r).c_str());
            }
        } else if (el->GetLoad() == 0 && cadImageOf(r) != nullptr) {
            // Also reached when the path was changed with Load at "No": the new file is opened
            // above and released again here. Unloading comes first, while the image object still
            // exists.
            cadImageOf(r)->Unload(0);
            cadFreeRecordImage(r);
        }
    });
    engine.Prompts().SetHelpText("Deleting images...");
    // Found first and deleted afterwards from the last, so the numbering holds while they are found.
    std::vector<std::pair<std::uint8_t*, std::uint8_t*>> doomed;
    ForEachNumberedBitmap(engine, [&](std::uint8_t* object, std::uint8_t* r, std::int32_t number, int index) {
        CImageEl* el = Find(elements, number, index);
        if (el == nullptr || !el->GetDeleted())
            return;
        Changed(engine, object);
        doomed.emplace_back(object, r);
        // Taken off the list before being freed, so the list never holds a dangling pointer.
        elements.Subtract(el);
        delete el;
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        // The image is freed while its record still exists, since the record is how it is reached.
        // For two bitmaps found in the order A, B, B goes first.
        cadFreeRecordImage(it->second);
        engine.DeleteElement(it->first, it->second);
    }
    engine.Prompts().SetHelpText("");
    // There may be no view, in which case the changes stand without a redraw.
    if (tCadView* view = cadViewOf(engine)) {
        view->SetViewDirty();
        view->Refresh();
    }
    cadSetWaitCursor(false);
    return 0;
}

namespace {
const tVerbRegistration kImageListDialogVerbs{{"EDITIMAGELIST", cadEditImageList}};
}  // namespace
