/*
 * Lets the user pick a pen or an RGB colour in a modal dialog. cadChoosePen puts the starting pen
 * into the shared presets, runs CColorDlg and returns the pen the presets then hold; the dialog
 * writes a choice there at once, and Cancel puts the starting pen back. The coloured areas are
 * child windows that paint through PaintPictures and pass clicks back, so painting and hit testing
 * work from the same rectangles in dialog coordinates. cadChooseColour runs the colour chooser,
 * keeps its custom colours in CAD.INI and can open the pen dialog in turn.
 */
#include "cad/style/pen_dialog.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/draw/parallel_lines.h"
#include "cad/input/cad_view.h"
#include "cad/render/pen_table.h"
#include "cad/style/pen_colour_verbs.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/paint_dc.h"
#include "platform/win/profile.h"

namespace {

// The palette's 24 columns start at pens 10, 20 and so on up to 240; the six greys follow as 250
// to 255.
constexpr int kPaletteColumns = 24;
constexpr int kPaletteRows = 10;
constexpr int kGreyCount = 6;
constexpr int kFirstGreyPen = 250;
// The caption of a group box sits in its top edge.
constexpr int kCaptionDrop = 15;

// The two "Standard" groups share the same top left corner on purpose: ShowModeGroups shows one
// and hides the other. The native one is wider because it also takes the space of the grey group.
const DlgTemplate kColorTemplate{
    CColorDlg::IDD,
    "Select Color",
    {
        {CColorDlg::kAcadStandardGroup, DlgKind::GroupBox, "Standard", nullptr, 7, 4, 172, 34},
        {CColorDlg::kGreyGroup, DlgKind::GroupBox, "Gray", nullptr, 183, 4, 74, 34},
        {CColorDlg::kNativeStandardGroup, DlgKind::GroupBox, "Standard", nullptr, 7, 4, 250, 34},
        {CColorDlg::kPaletteGroup, DlgKind::GroupBox, "Full Palette", nullptr, 7, 42, 250, 120},
        {CColorDlg::kByLayer, DlgKind::PushButton, "By&Layer", nullptr, 7, 170, 50, 14},
        {CColorDlg::kByBlock, DlgKind::PushButton, "By&Block", nullptr, 61, 170, 50, 14},
        {CColorDlg::kColourEdit, DlgKind::Edit, "", nullptr, 115, 170, 56, 14},
        {CColorDlg::kSwatchGroup, DlgKind::GroupBox, "", nullptr, 181, 164, 76, 42},
        {CColorDlg::kAcadColours, DlgKind::CheckBox, "&AutoCAD Colors", nullptr, 7, 190, 110, 10},
        {CColorDlg::kComponents, DlgKind::Static, "", nullptr, 7, 206, 170, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 151, 222, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 207, 222, 50, 14},
    },
    264,
    242,
};

// The right and bottom edges count as outside. That keeps the fraction in CellOf below 1, so a hit
// cannot yield a cell number equal to the count.
bool Inside(const RECT& r, CPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int Width(const RECT& r) {
    return r.right - r.left;
}

int Height(const RECT& r) {
    return r.bottom - r.top;
}

// The cell at fraction (p - start) / extent of count cells, cut toward zero.
int CellOf(int p, int start, int extent, int count) {
    // The division is done in double, since an integer division would give 0 for points inside the
    // extent. With 25 pixels into an extent of 240 and 24 cells, 25 / 240 * 24 is 2.5, hence cell
    // 2. The extent must not be 0; PenAt tests the widths and heights first.
    return static_cast<int>(static_cast<double>(p - start) / extent * count);
}

// The logical pens have no colour of their own and show black; a number outside the pen table
// shows white instead of reading past the array.
COLORREF SwatchColour(int pen) {
    if (pen == 0 || pen == kByLayerPen)
        return RGB(0, 0, 0);
    if (pen > 0 && pen < kPenCount)
        return cadPenTable[pen];
    return RGB(255, 255, 255);
}

// Reads the flag that cadChoosePen stores before it builds the dialog, so the answer belongs to
// the call in progress.
bool LogicalPensAllowed() {
    return cadPenDialogPresets().byLayerAndBlock;
}

// CAD.INI is written key by key, as the pen colours of [COLORS] are.
const char* CadIniPath() {
    // Null means there is no ini file to use; cadChooseColour then skips both its reading and its
    // writing loop.
    AllPaths* paths = GetAllPaths();
    return paths != nullptr && !paths->cadIniPath.empty() ? paths->cadIniPath.c_str() : nullptr;
}

}  // namespace

// A child window over one picture area of the dialog: it paints the dialog's
// pictures shifted to its place and hands clicks on to the dialog.
class CColorDlg::Picture : public CWnd {
public:
    Picture(CColorDlg& dialog, int group) : m_dialog(dialog), m_group(group) {}
    int Group() const { return m_group; }
    // m_origin must match the place given to MoveWindow, because painting and clicks are both
    // shifted by it. The window is kept at least one pixel wide and high; ShowModeGroups hides it
    // when the area is really empty.
    void Place(const RECT& area) {
        m_origin = CPoint(area.left, area.top);
        MoveWindow(area.left, area.top, std::max(1, Width(area)), std::max(1, Height(area)), FALSE);
    }
    void OnPaint() override {
        CPaintDC dc(this);
        // With an origin of 20, something drawn at dialog x 50 lands at x 30 of this window. The
        // mouse handlers add the 20 again, so a click at 30 reaches the dialog as 50.
        dc.SetViewportOrg(-m_origin.x, -m_origin.y);
        // Draws the whole set of pictures; clipping to this window leaves just the part that
        // belongs to it.
        m_dialog.PaintPictures(dc);
    }
    void OnLButtonDown(UINT flags, CPoint point) override {
        m_dialog.OnLButtonDown(flags, CPoint(point.x + m_origin.x, point.y + m_origin.y));
    }
    void OnRButtonDown(UINT flags, CPoint point) override {
        m_dialog.OnRButtonDown(flags, CPoint(point.x + m_origin.x, point.y + m_origin.y));
    }

private:
    CColorDlg& m_dialog;
    int m_group;
    CPoint m_origin;
};

CColorDlg::CColorDlg(CWnd* parent, tCadView* view, int currentPen, bool modeSwitch)
    : CDialog(kColorTemplate, parent), m_view(view), m_originalPen(currentPen), m_modeSwitch(modeSwitch) {}

CColorDlg::~CColorDlg() = default;

// The base call comes first because the controls must exist before they are checked or measured.
// The pictures start as one-pixel windows and get their real place from ShowModeGroups, so they
// must be in m_pictures before that call.
BOOL CColorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_acadColours = cadAutoCadColours != 0 ? 1 : 0;
    CheckDlgButton(kAcadColours, m_acadColours ? BST_CHECKED : BST_UNCHECKED);
    m_pictures.clear();
    for (int group : {kNativeStandardGroup, kAcadStandardGroup, kGreyGroup, kPaletteGroup, kSwatchGroup}) {
        auto picture = std::make_unique<Picture>(*this, group);
        // A picture whose window cannot be created is dropped here, so the list holds just those
        // that were created.
        if (picture->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 1, 1}, this, 0))
            m_pictures.push_back(std::move(picture));
    }
    ShowModeGroups();
    GetDlgItem(kByLayer)->EnableWindow(LogicalPensAllowed());
    GetDlgItem(kByBlock)->EnableWindow(LogicalPensAllowed());
    GetDlgItem(kAcadColours)->EnableWindow(m_modeSwitch);
    UpdateTexts();
    cadCentreWindow(0, this);
    if (cadToolTips) {
        // The pictures cover their groups: they carry the groups' tips too.
        const auto tip = [this](int group, const char* text) {
            GetDlgItem(group)->SetToolTip(text);
            for (auto& picture : m_pictures) {
                if (picture->Group() == group)
                    picture->SetToolTip(text);
            }
        };
        tip(kAcadStandardGroup, "Choose a standard AutoCAD pen");
        tip(kNativeStandardGroup, "Choose a standard Draftmere pen");
        tip(kGreyGroup, "Choose a greyscale shade as the pen colour");
    }
    return TRUE;
}

// Brings groups and pictures in line with cadAutoCadColours. The mode must be set before the call,
// and ComputeRects must run before the pictures are placed from its results.
void CColorDlg::ShowModeGroups() {
    const bool acad = cadAutoCadColours != 0;
    GetDlgItem(kAcadStandardGroup)->ShowWindow(acad ? SW_SHOW : SW_HIDE);
    GetDlgItem(kGreyGroup)->ShowWindow(acad ? SW_SHOW : SW_HIDE);
    GetDlgItem(kNativeStandardGroup)->ShowWindow(acad ? SW_HIDE : SW_SHOW);
    ComputeRects();
    for (auto& picture : m_pictures) {
        RECT area{};
        switch (picture->Group()) {
            case kNativeStandardGroup:
            case kAcadStandardGroup:
                area = m_standardRect;
                break;
            case kGreyGroup:
                area = m_greyRect;
                break;
            case kPaletteGroup:
                area = m_paletteRect;
                break;
            default:
                area = m_swatchRect;
                break;
        }
        const bool ofMode = picture->Group() == kNativeStandardGroup ? !acad
                            : picture->Group() == kAcadStandardGroup ? acad
                            : picture->Group() == kGreyGroup         ? acad
                                                                     : true;
        picture->Place(area);
        // A group too small to hold a cell gives an empty area; its picture is hidden, not left as
        // a one-pixel window.
        picture->ShowWindow(ofMode && Width(area) > 0 && Height(area) > 0 ? SW_SHOW : SW_HIDE);
    }
    RepaintPictures();
}

void CColorDlg::ComputeRects() {
    // Gives a group's inner area in dialog coordinates: below the caption by drop, then smaller by
    // shrink on all four sides. A missing group leaves a width of -4 for a shrink of 2, which
    // comes out as an empty row or palette further down.
    const auto groupArea = [this](int id, int drop, int shrink) {
        RECT r{};
        if (CWnd* group = GetDlgItem(id)) {
            group->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        r.top += drop;
        r.left += shrink;
        r.top += shrink;
        r.right -= shrink;
        r.bottom -= shrink;
        return r;
    };
    const bool acad = cadAutoCadColours != 0;
    const int count = cadStandardPenCount();
    RECT row = groupArea(acad ? kAcadStandardGroup : kNativeStandardGroup, kCaptionDrop, 2);
    // A cell is followed by a one-pixel gap. For a row 231 wide and 15 pens, (231 - 1) / 15 - 1
    // gives 14, and the stored rectangle becomes 15 * 15 = 225 wide. PaintPictures divides 225 by
    // 15 again and gets the same 14, so the rectangle must stay an exact multiple.
    int cell = (Width(row) - 1) / count - 1;
    m_standardRect = RECT{row.left, row.top, row.left + (cell + 1) * count, row.bottom};
    if (acad) {
        RECT greys = groupArea(kGreyGroup, kCaptionDrop, 2);
        cell = (Width(greys) - 1) / kGreyCount - 1;
        m_greyRect = RECT{greys.left, greys.top, greys.left + (cell + 1) * kGreyCount, greys.bottom};
    } else {
        // Emptied so that no grey area from the other mode is left over.
        m_greyRect = RECT{};
    }
    RECT palette = groupArea(kPaletteGroup, kCaptionDrop, 2);
    const int w = Width(palette) / kPaletteColumns - 1;
    const int h = Height(palette) / kPaletteRows - 1;
    // Cut to whole cells like the rows: a width of 370 gives w = 370 / 24 - 1 = 14 and a palette
    // 360 wide.
    m_paletteRect = RECT{palette.left, palette.top, palette.left + kPaletteColumns * (w + 1),
                         palette.top + kPaletteRows * (h + 1)};
    m_swatchRect = groupArea(kSwatchGroup, 5, 4);
}

// Draws in dialog coordinates whatever window the device context belongs to. A cell size of 0 or
// less skips its loop, so a cramped dialog draws nothing there.
void CColorDlg::PaintPictures(CDC& dc) {
    ComputeRects();
    const bool acad = cadAutoCadColours != 0;
    // Standard row: each cell carries its pen number.
    const int count = cadStandardPenCount();
    int cell = Width(m_standardRect) / count - 1;
    CFont font;
    font.CreatePointFont(90, "Arial", &dc);
    CFont* oldFont = dc.SelectObject(&font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < count && cell > 0; ++i) {
        RECT r{m_standardRect.left + i * (cell + 1), m_standardRect.top,
               m_standardRect.left + i * (cell + 1) + cell, m_standardRect.bottom};
        // Cell 0 is pen 1, since pen 0 is ByBlock; PenAt adds the same 1 when it turns a click
        // into a pen.
        const COLORREF colour = cadPenTable[i + 1];
        dc.FillSolidRect(&r, colour);
        dc.SetTextColor(cadContrastColour(colour));
        dc.DrawText(std::to_string(i + 1), &r, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }
    dc.SetBkMode(oldMode);
    // The local font has to be out of the device context before it is destroyed at the end of this
    // method.
    dc.SelectObject(oldFont);
    if (acad) {
        cell = Width(m_greyRect) / kGreyCount - 1;
        for (int i = 0; i < kGreyCount && cell > 0; ++i) {
            dc.FillSolidRect(m_greyRect.left + i * (cell + 1), m_greyRect.top, cell, Height(m_greyRect),
                             cadGreyShade(i));
        }
    }
    const int w = Width(m_paletteRect) / kPaletteColumns - 1;
    const int h = Height(m_paletteRect) / kPaletteRows - 1;
    for (int row = 0; row < kPaletteRows && w > 0 && h > 0; ++row) {
        for (int column = 0; column < kPaletteColumns; ++column) {
            // Column 3 with a row shade of 4 shows pen 10 + 30 + 4 = 44. PenAt uses the same sum,
            // so the two must change together.
            dc.FillSolidRect(m_paletteRect.left + column * (w + 1), m_paletteRect.top + row * (h + 1), w, h,
                             cadPenTable[10 + 10 * column + cadPaletteRowShade(row)]);
        }
    }
    if (Width(m_swatchRect) > 0 && Height(m_swatchRect) > 0)
        dc.FillSolidRect(&m_swatchRect, SwatchColour(cadPenDialogPresets().pen));
}

void CColorDlg::RepaintPictures() {
    for (auto& picture : m_pictures) {
        // FALSE leaves the background unerased; the cells are painted over in place, which avoids
        // flicker.
        if (picture->m_hWnd != nullptr)
            picture->Invalidate(FALSE);
    }
}

// Returns the pen under a point in dialog coordinates, or -1 outside the cells' areas. Cells are
// found by dividing the full width, so a click in a gap counts for the cell to its left or above
// it. The greys answer in AutoCAD mode alone.
int CColorDlg::PenAt(CPoint point) const {
    if (cadAutoCadColours != 0 && Width(m_greyRect) > 0 && Inside(m_greyRect, point))
        return kFirstGreyPen + CellOf(point.x, m_greyRect.left, Width(m_greyRect), kGreyCount);
    if (Width(m_standardRect) > 0 && Inside(m_standardRect, point))
        return CellOf(point.x, m_standardRect.left, Width(m_standardRect), cadStandardPenCount()) + 1;
    if (Width(m_paletteRect) > 0 && Height(m_paletteRect) > 0 && Inside(m_paletteRect, point)) {
        const int column = CellOf(point.x, m_paletteRect.left, Width(m_paletteRect), kPaletteColumns);
        const int row = CellOf(point.y, m_paletteRect.top, Height(m_paletteRect), kPaletteRows);
        return 10 * column + cadPaletteRowShade(row) + 10;
    }
    return -1;
}

void CColorDlg::UpdateTexts() {
    WriteTexts(true);
}

// Shows the preset pen as text, components and swatch. With colourEdit false the edit field keeps
// what the user is typing.
void CColorDlg::WriteTexts(bool colourEdit) {
    const int pen = cadPenDialogPresets().pen;
    if (pen == kByLayerPen)
        m_colourText = "ByLayer";
    else if (pen == 0)
        m_colourText = "ByBlock";
    else
        m_colourText = std::to_string(pen);
    const COLORREF colour = pen > 0 && pen < kPenCount ? cadPenTable[pen] : RGB(0, 0, 0);
    char text[64];
    std::snprintf(text, sizeof text, "Components: R %03d G %03d B %03d", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    m_componentsText = text;
    // Setting an edit field's text sends EN_CHANGE at once, while SetDlgItemText is still running.
    // The flag lets OnCommand tell that from typing, so the field is not read back into the
    // presets.
    m_writingTexts = true;
    if (colourEdit)
        SetDlgItemText(kColourEdit, m_colourText.c_str());
    SetDlgItemText(kComponents, m_componentsText.c_str());
    m_writingTexts = false;
    RepaintPictures();
}

// Takes the typed pen into the presets, or leaves them alone if the text is not accepted. The two
// names match in upper or lower case.
void CColorDlg::ReadColourEdit() {
    std::string text;
    GetDlgItemText(kColourEdit, text);
    int pen = -1;
    if (strcasecmp(text.c_str(), "BYLAYER") == 0) {
        pen = kByLayerPen;
    } else if (strcasecmp(text.c_str(), "BYBLOCK") == 0) {
        pen = 0;
    } else {
        errno = 0;
        // Reading stops at the first character that is no digit, so "12x" gives 12, and "b" gives
        // 0, which is ByBlock. The errno test drops numbers too large for a long.
        const long value = std::strtol(text.c_str(), nullptr, 10);
        if (errno == 0 && value >= 0 && value <= kByLayerPen)
            pen = static_cast<int>(value);
    }
    // A caller that does not take the logical pens never gets one typed in.
    if ((pen == 0 || pen == kByLayerPen) && !LogicalPensAllowed())
        pen = -1;
    if (pen < 0)
        return;
    cadPenDialogPresets().pen = pen;
}

BOOL CColorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kByLayer && code == BN_CLICKED) {
        cadPenDialogPresets().pen = kByLayerPen;
        UpdateTexts();
        return TRUE;
    }
    if (id == kByBlock && code == BN_CLICKED) {
        cadPenDialogPresets().pen = 0;
        UpdateTexts();
        return TRUE;
    }
    if (id == kColourEdit && code == EN_CHANGE) {
        if (!m_writingTexts) {
            ReadColourEdit();
            // The field itself is rewritten when it is left: rewriting it under
            // the typist's cursor would turn "b" into "ByBlock".
            WriteTexts(false);
        }
        return TRUE;
    }
    // On leaving, the field is rewritten from the presets, so text that was not accepted gives way
    // to the pen really in force.
    if (id == kColourEdit && code == EN_KILLFOCUS) {
        UpdateTexts();
        return TRUE;
    }
    // The mode switch takes effect at once, without waiting for OK. The groups change first, then
    // the pen table is rebuilt, so that the texts, the view and the frame are updated with the new
    // colours.
    if (id == kAcadColours && code == BN_CLICKED) {
        m_acadColours = IsDlgButtonChecked(kAcadColours) == BST_CHECKED ? 1 : 0;
        cadAutoCadColours = m_acadColours;
        cadColourModeChanged = 1;
        ShowModeGroups();
        cadBuildPenTable();
        UpdateTexts();
        ViewColoursChanged();
        CWnd* frame = cadLibrary().frame;
        if (frame != nullptr && frame->m_hWnd != nullptr)
            frame->SendMessage(kCadPenListMessage, 0, 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CColorDlg::OnLButtonDown(UINT flags, CPoint point) {
    const int pen = PenAt(point);
    if (pen >= 0) {
        cadPenDialogPresets().pen = pen;
        UpdateTexts();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

// A right click edits the colour of a standard pen, in native mode only; other right clicks go to
// the base class.
void CColorDlg::OnRButtonDown(UINT flags, CPoint point) {
    if (cadAutoCadColours == 0 && Width(m_standardRect) > 0 && Inside(m_standardRect, point)) {
        EditStandardColour(PenAt(point));
        return;
    }
    CDialog::OnRButtonDown(flags, point);
}

// Selects the pen first, so it stays selected even if the colour chooser is cancelled.
void CColorDlg::EditStandardColour(int pen) {
    if (pen < 1 || pen >= kPenCount)
        return;
    cadPenDialogPresets().pen = pen;
    UpdateTexts();
    COLORREF colour = cadPenTable[pen];
    // The last argument disables "From CAD Pen": that button would open a second pen dialog on the
    // presets this one is using.
    if (!cadChooseColour(cadLibrary().frame, colour, false))
        return;
    cadNativePenColours[pen] = colour & 0xFFFFFF;
    // The live table is changed along with the native colours, so one changed pen needs no full
    // rebuild.
    cadPenTable[pen] = colour & 0xFFFFFF;
    cadWritePenColours();
    UpdateTexts();
    ViewColoursChanged();
    cadRefreshPalettes();
    m_pensChanged = true;
}

void CColorDlg::ViewColoursChanged() {
    RepaintPictures();
    cadPenColoursChanged(m_view);
}

BOOL CColorDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Color_Dialog.htm");
    return TRUE;
}

void CColorDlg::OnOK() {
    if (m_pensChanged && m_view != nullptr)
        m_view->SetViewDirty();
    CDialog::OnOK();
}

// Choices go straight into the presets, so cancelling has to put the starting pen back for
// cadChoosePen to return.
void CColorDlg::OnCancel() {
    cadPenDialogPresets().pen = m_originalPen;
    CDialog::OnCancel();
}

namespace {

// The pen cells of the parallel lines' grid take real pens from this dialog.
const bool kParallelPensChosenHere = [] {
    // Runs during static initialisation; the constant exists just to make that happen. Logical
    // pens and the mode switch are both off for this caller.
    cadSetParallelPenChooser(
        [](CWnd* parent, tCadView* view, int pen) { return cadChoosePen(parent, view, false, pen, false); });
    return true;
}();

}  // namespace

// Returns the chosen pen, or currentPen after Cancel. The presets must be filled before the dialog
// runs, because its buttons and texts read them.
int cadChoosePen(CWnd* parent, tCadView* view, bool logicalPens, int currentPen, bool modeSwitch) {
    tPenDialogPresets& presets = cadPenDialogPresets();
    presets.pen = currentPen;
    presets.byLayerAndBlock = logicalPens;
    CColorDlg dialog(parent, view, currentPen, modeSwitch);
    // -1 means the dialog could not be run, in which case OnCancel cannot be relied on to restore
    // the pen.
    if (dialog.DoModal() == -1)
        presets.pen = currentPen;
    if (parent != nullptr && parent->m_hWnd != nullptr)
        parent->SetFocus();
    return presets.pen;
}

// Returns true and changes colour on OK; otherwise colour stays as passed in. The custom colours
// are edited in a local copy, so a cancel also leaves the saved ones alone.
bool cadChooseColour(CWnd* owner, COLORREF& colour, bool fromCadPen) {
    COLORREF custom[16];
    std::memcpy(custom, CColorDialog::GetSavedCustomColors(), sizeof custom);
    const char* ini = CadIniPath();
    char key[32];
    char value[80];
    for (int i = 0; i < 16 && ini != nullptr; ++i) {
        std::snprintf(key, sizeof key, "CustColor%d", i);
        GetPrivateProfileString("COLORS", key, "", value, sizeof value, ini);
        cadParseColourValue(value, custom[i]);
    }
    CColorDialog chooser(colour, CC_FULLOPEN | CC_RGBINIT | CC_ANYCOLOR, owner);
    // The chooser works directly on this local array, which therefore has to live until DoModal
    // returns.
    chooser.m_cc.lpCustColors = custom;
    // "From CAD Pen" takes a pen's colour into the chooser, when a view is open to take pens from.
    chooser.m_cc.extraButton = "&From CAD Pen";
    chooser.m_cc.extraEnabled = fromCadPen;
    chooser.m_cc.extraAction = [owner](COLORREF& shown) {
        if (cadGetCurrentView() == nullptr)
            return false;
        const int pen = cadChoosePen(owner, nullptr, true, 0, false);
        // A cancelled pen dialog returns the 0 passed in. That, like a number past the table, has
        // no colour to take, so the chooser keeps its own.
        if (pen <= 0 || pen >= kPenCount)
            return false;
        shown = cadPenTable[pen];
        return true;
    };
    if (chooser.DoModal() != IDOK)
        return false;
    colour = chooser.GetColor();
    std::memcpy(CColorDialog::GetSavedCustomColors(), custom, sizeof custom);
    for (int i = 0; i < 16 && ini != nullptr; ++i) {
        std::snprintf(key, sizeof key, "CustColor%d", i);
        // Stored as three decimal numbers with spaces between them, for example "255 128 0".
        std::snprintf(value, sizeof value, "%d %d %d", GetRValue(custom[i]), GetGValue(custom[i]),
                      GetBValue(custom[i]));
        WritePrivateProfileString("COLORS", key, value, ini);
    }
    return true;
}
