// The editor's tool bar, string bar and prompt bar, and the frame's steps
// that make, fill and read them.

#include "string_ls_bars.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/site_display.h"
#include "database/points/surface_combo.h"
#include "dialog_tool_tips.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/image_list.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_defs.h"
#include "string_cross_wnd.h"
#include "string_ls_frame.h"
#include "string_ls_more_dlg.h"
#include "terrain_state.h"

namespace {

constexpr const char* kEditorHelp = "Terrain/Dialogs/String_Longsection_Dialog.htm";

// ---- tool bar ----

constexpr COLORREF kImageBackground = RGB(192, 192, 192);
// Must differ from the background: LoadButtons passes the background colour as the mask when it
// adds a picture, so whatever has that colour turns transparent.
constexpr COLORREF kImageInk = RGB(0, 0, 96);
// Marks an entry of the button table as a gap. Such entries have a null tip and no picture, so
// code that walks the table must test for this id before using either.
constexpr UINT kSeparator = 0;

using tStroke = std::vector<POINT>;

// One entry of the tool bar. The picture is a set of open polylines in button pixels, so a closed
// shape has to repeat its first point at the end.
struct tLSButton {
    UINT id;
    const char* tip;
    std::vector<tStroke> picture;
};

// In the order of the bar's resource; separators stand between the groups.
const std::vector<tLSButton>& Buttons() {
    // Built at the first call and shared by Tip and LoadButtons. The order here is the order on
    // the bar, and a button added here gets its picture, command and tip from this one entry.
    static const std::vector<tLSButton> kButtons{
        {ID_LS_EXAGGERATION,
         "Alter the Vertical Exaggeration factor",
         {{{7, 1}, {7, 13}}, {{4, 4}, {7, 1}, {10, 4}}, {{4, 10}, {7, 13}, {10, 10}}, {{1, 7}, {14, 7}}}},
        {kSeparator, nullptr, {}},
        {ID_LS_EDIT_VERTEX,
         "Edit a vertex",
         {{{1, 12}, {6, 6}, {14, 9}}, {{4, 4}, {8, 4}, {8, 8}, {4, 8}, {4, 4}}}},
        {kSeparator, nullptr, {}},
        {ID_LS_MOVE_VERTEX,
         "Move a single vertex",
         {{{1, 12}, {7, 4}, {14, 12}}, {{7, 4}, {7, 0}}, {{5, 2}, {7, 0}, {9, 2}}}},
        {ID_LS_MOVE_INTERPOLATE,
         "Move and interpolate",
         {{{1, 12}, {4, 9}, {7, 4}, {10, 9}, {14, 12}}, {{1, 14}, {14, 14}}}},
        {ID_LS_GRADE,
         "Grade between two points",
         {{{1, 12}, {14, 3}}, {{0, 11}, {2, 11}, {2, 13}, {0, 13}, {0, 11}}, {{13, 2}, {15, 2}, {15, 4}, {13, 4}, {13, 2}}}},
        {kSeparator, nullptr, {}},
        {ID_LS_SMOOTH,
         "Vertical smooth between 2 edges",
         {{{1, 12}, {4, 7}, {7, 5}, {10, 7}, {14, 12}}}},
        {ID_LS_CURVE_LENGTH,
         "Insert a vertical curve between 2 edges (Specify curve Length)",
         {{{1, 10}, {4, 5}, {7, 3}, {10, 5}, {14, 10}}, {{1, 13}, {14, 13}}, {{1, 11}, {1, 15}}, {{14, 11}, {14, 15}}}},
        {ID_LS_CURVE_POINT,
         "Insert a vertical curve between 2 edges and a point on the curve",
         {{{1, 12}, {4, 7}, {7, 5}, {10, 7}, {14, 12}}, {{6, 4}, {8, 4}, {8, 6}, {6, 6}, {6, 4}}}},
        {kSeparator, nullptr, {}},
        {ID_LS_PRINT,
         "Print long section",
         {{{4, 1}, {11, 1}, {11, 5}},
          {{4, 1}, {4, 5}},
          {{1, 5}, {14, 5}, {14, 11}, {1, 11}, {1, 5}},
          {{4, 9}, {4, 14}, {11, 14}, {11, 9}}}},
    };
    return kButtons;
}

// Paints one picture into a new bitmap through a memory DC. On return the bitmap is no longer
// selected anywhere, which it must not be when the image list takes it. False means that the
// bitmap could not be created.
bool PaintButton(CBitmap& bitmap, const std::vector<tStroke>& picture) {
    if (!bitmap.CreateBitmap(CStringLSToolBar::kButtonWidth, CStringLSToolBar::kButtonHeight, 1, 32, nullptr))
        return false;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, CStringLSToolBar::kButtonWidth, CStringLSToolBar::kButtonHeight, kImageBackground);
    CPen pen(PS_SOLID, 1, kImageInk);
    CPen* oldPen = dc.SelectObject(&pen);
    for (const tStroke& stroke : picture)
        dc.Polyline(stroke.data(), static_cast<int>(stroke.size()));
    // The pen is destroyed before the DC, because it was declared later, so it has to be
    // deselected here.
    dc.SelectObject(oldPen);
    dc.SelectObject(old);
    return true;
}

// ---- string bar ----

using B = CStringLSBar;

// The layout runs downwards from these values: row n starts at 16 + 17 * n, so row 2 is at 50. The
// positions below are derived from the number of rows, and another row pushes the cross section
// and the buttons down.
constexpr int kRowTop = 16, kRowStep = 17;
constexpr int kCrossTop = kRowTop + B::kRows * kRowStep + 8;
constexpr int kCrossHeight = 110;
// The frame starts 11 below kCrossTop and ends at kCrossTop + 121; the buttons start at kCrossTop
// + 128, which leaves a gap of 7.
constexpr int kButtonsTop = kCrossTop + 12 + kCrossHeight + 6;
constexpr int kBarWidth = 172;
constexpr int kPromptWidth = 2000;

// The controls of one column have consecutive ids, one for each row, so id - First is the row. The
// id ranges of the columns must not overlap, or the first test that matches would claim another
// column's control.
template <int First>
bool InRow(int id) {
    return id >= First && id < First + B::kRows;
}

// Handed to terrainAnswerToolTip as a callback. Ids that belong to a row are tested as ranges
// before the switch, which handles the single controls. A control without a tip gives an empty
// string, not null.
const char* BarTip(int id, bool /*enabled*/) {
    if (InRow<B::kCheck>(id))
        return "Display the longsection of a DTM surfce along with the string longsection";
    if (InRow<B::kSurface>(id))
        return "Surface whose corresponding ground line you wish to see";
    if (InRow<B::kHeight>(id))
        return "Raise or lower the ground line";
    if (InRow<B::kPen>(id))
        return "Colour of displayed ground line";
    switch (id) {
        case B::kUpdateDisplay:
            return "Refresh the view";
        case B::kClose:
            return "Close and be prompted whether to save changes";
        // The window stands where its frame is.
        case B::kCrossFrame:
        case B::kCrossWindow:
            return "Cross section through this string family. Chosen string is highlighted";
        case B::kMoreStrings:
            return "Display additional strings of this family";
        default:
            return "";
    }
}

std::vector<DlgControl> BarControls() {
    using K = DlgKind;
    // The group box has id -1 because no code looks it up.
    std::vector<DlgControl> controls{
        {-1, K::GroupBox, "Ground Lines", nullptr, 4, 3, kBarWidth - 8, kRowTop + B::kRows * kRowStep - 2}};
    // Each id is the column's base plus the row, which is what Create, EnableRow and OnCommand
    // count on. The small offsets to y centre the lower controls on the row: a check box 10 high
    // starts 2 down beside a list 14 high.
    for (int n = 0; n < B::kRows; ++n) {
        const int y = kRowTop + n * kRowStep;
        controls.push_back({B::kCheck + n, K::CheckBox, "", nullptr, 9, y + 2, 10, 10});
        controls.push_back({B::kSurface + n, K::ComboDropList, "", nullptr, 21, y, 62, 14});
        controls.push_back({B::kPen + n, K::PushButton, "", nullptr, 86, y, 22, 14, BS_OWNERDRAW});
        controls.push_back({B::kHeightLabel + n, K::Static, "Height", nullptr, 111, y + 3, 23, 8});
        controls.push_back({B::kHeight + n, K::Edit, "", nullptr, 135, y, 30, 13});
    }
    controls.push_back({B::kCrossLabel, K::Static, "Cross Section View: ", nullptr, 4, kCrossTop, 100, 8});
    // Besides drawing the border, this control marks the place for the cross-section window:
    // Initialise reads its rectangle and creates the window there.
    controls.push_back(
        {B::kCrossFrame, K::Static, "", nullptr, 4, kCrossTop + 11, kBarWidth - 8, kCrossHeight, SS_BLACKFRAME});
    controls.push_back({B::kMoreStrings, K::PushButton, "More Strings", nullptr, 4, kButtonsTop, 52, 14});
    controls.push_back({B::kUpdateDisplay, K::PushButton, "Update Display", nullptr, 59, kButtonsTop, 60, 14});
    controls.push_back({B::kClose, K::PushButton, "Close", nullptr, 122, kButtonsTop, 46, 14});
    return controls;
}

// The status panes' indicators: the editor's string-table entries 0 to 4.
constexpr UINT kIndicators[5] = {0, 1, 2, 3, 4};
// In the same order as kIndicators. CreateBars registers one of these only when the string table
// has no text for that id.
constexpr const char* kIndicatorTexts[5] = {"Chainage", "Elevation", "String", "Slope", "Ground"};

}  // namespace

// ---- CStringLSToolBar ----

CStringLSToolBar::CStringLSToolBar() : m_images(std::make_unique<CImageList>()) {}

// Defined here, where CImageList is a complete type, because unique_ptr needs that to delete it.
CStringLSToolBar::~CStringLSToolBar() = default;

// Gives an empty string, never null, for an unknown id and for a separator, since OnNotify looks
// at the first character without a null test.
const char* CStringLSToolBar::Tip(UINT id) {
    for (const tLSButton& button : Buttons())
        if (button.id == id && id != kSeparator)
            return button.tip;
    return "";
}

// Needs the tool bar's window, so CreateBars calls it after CreateEx. The buttons are collected
// first and added in one call, so a picture that fails leaves the bar without any.
BOOL CStringLSToolBar::LoadButtons() {
    // Room for the nine pictures of the table, growing by two if more are added. Separators take
    // no image.
    if (!m_images->Create(kButtonWidth, kButtonHeight, ILC_MASK | ILC_COLOR24, 9, 2))
        return FALSE;
    std::vector<TBBUTTON> items;
    for (const tLSButton& button : Buttons()) {
        TBBUTTON item;
        if (button.id == kSeparator) {
            item.fsStyle = TBSTYLE_SEP;
        } else {
            CBitmap picture;
            if (!PaintButton(picture, button.picture))
                return FALSE;
            // The index comes from the image list and not from the place in the table, because
            // separators shift the two apart. The list copies the pixels, so the local bitmap may
            // go afterwards.
            item.iBitmap = m_images->Add(&picture, kImageBackground);
            item.idCommand = static_cast<int>(button.id);
            item.fsState = TBSTATE_ENABLED;
            item.fsStyle = TBSTYLE_BUTTON;
        }
        items.push_back(item);
    }
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // The control uses the list without owning it, which is why m_images is a member that lives as
    // long as the bar.
    ctrl.SetImageList(m_images.get());
    return ctrl.AddButtons(static_cast<int>(items.size()), items.data());
}

BOOL CStringLSToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    TOOLTIPTEXT* request = dbfToolTipRequest(lParam);
    if (request == nullptr || *Tip(static_cast<UINT>(request->hdr.idFrom)) == '\0')
        return CToolBar::OnNotify(wParam, lParam, result);
    // A tip longer than szText is cut to fit and still ends with a null character.
    std::snprintf(request->szText, sizeof request->szText, "%s", Tip(static_cast<UINT>(request->hdr.idFrom)));
    request->lpszText = nullptr;
    return TRUE;
}

// ---- CStringLSBar ----

struct CStringLSBar::Controls {
    // Indexed by row. Create attaches these objects to the template's controls, and they have no
    // windows before that.
    CSurfaceCombo surfaces[kRows];
    CColourButton pens[kRows];
    CFloatEdit heights[kRows];
};

const DlgTemplate& CStringLSBar::Template() {
    // Static, so the reference stays valid for whoever receives the template. The height leaves 4
    // below the buttons, which are 14 high.
    static const DlgTemplate kTemplate{static_cast<int>(kResourceId), nullptr, BarControls(), kBarWidth,
                                       kButtonsTop + 18};
    return kTemplate;
}

CStringLSBar::CStringLSBar() : m_controls(std::make_unique<Controls>()) {}

// The cross-section window is destroyed while its C++ object still exists; the unique_ptr deletes
// the object only after this body has run.
CStringLSBar::~CStringLSBar() {
    if (m_cross && m_cross->m_hWnd != nullptr)
        m_cross->DestroyWindow();
}

BOOL CStringLSBar::Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) {
    if (!CDialogBar::Create(parent, dialogTemplate, style, id))
        return FALSE;
    Controls& c = *m_controls;
    for (int n = 0; n < kRows; ++n) {
        // Each object takes over the template control with its id. One that is missing makes the
        // whole call fail, and CreateBars then stops.
        if (!c.surfaces[n].SubclassDlgItem(kSurface + n, this) || !c.pens[n].SubclassDlgItem(kPen + n, this) ||
            !c.heights[n].SubclassDlgItem(kHeight + n, this))
            return FALSE;
        c.heights[n].SetParameters(-99, 99, "%.3lf");
    }
    return TRUE;
}

// Fills the bar from the frame's settings and creates the cross-section window the first time.
// StoreSettings and the button commands do nothing with the frame until this has set m_frame.
void CStringLSBar::Initialise(CStringLSFrame& frame) {
    m_frame = &frame;
    Controls& c = *m_controls;
    const StringLSSettings& settings = frame.Settings();
    for (int n = 0; n < kRows; ++n) {
        const StringGroundLineSet& set = settings.ground[n];
        c.surfaces[n].SetSurface(static_cast<unsigned short>(set.surface));
        c.pens[n].SetPen(set.pen);
        c.heights[n].SetValue(set.raise);
        // The check box has to be set before EnableRow, which reads its state from the control.
        CheckDlgButton(kCheck + n, set.enabled != 0 ? BST_CHECKED : BST_UNCHECKED);
        EnableRow(n);
    }
    // The family's section is drawn where the template keeps its frame.
    if (!m_cross) {
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates, hence the conversion. If the template has no such control the box
        // stays empty.
        CWnd* place = GetDlgItem(kCrossFrame);
        CRect box(0, 0, 0, 0);
        if (place != nullptr) {
            place->GetWindowRect(&box);
            ScreenToClient(&box);
        }
        m_cross = std::make_unique<CStringCrossWnd>();
        if (m_cross->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, box, this, kCrossWindow)) {
            double extents[4];
            m_cross->GetViewExtents(extents);
            m_cross->SetHomeExtents(extents);
        }
    }
    // After a failed creation m_cross is still set but has no window, so the frame is given null.
    // Otherwise the frame gets a plain pointer, and the bar remains the owner.
    frame.SetCrossWindow(m_cross->m_hWnd != nullptr ? m_cross.get() : nullptr);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
}

// The check box itself is not in the list: it stays enabled so that a row switched off can be
// switched on again.
void CStringLSBar::EnableRow(int row) {
    const BOOL on = IsDlgButtonChecked(kCheck + row) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {kSurface + row, kPen + row, kHeightLabel + row, kHeight + row})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// The reverse of Initialise: copies the rows from the controls into the frame's settings. Before
// Initialise there is no frame, and the call does nothing.
void CStringLSBar::StoreSettings() {
    if (m_frame == nullptr)
        return;
    Controls& c = *m_controls;
    StringLSSettings& settings = m_frame->Settings();
    for (int n = 0; n < kRows; ++n) {
        StringGroundLineSet& set = settings.ground[n];
        set.pen = c.pens[n].GetPen();
        set.raise = c.heights[n].GetValue();
        set.enabled = IsDlgButtonChecked(kCheck + n) == BST_CHECKED ? 1 : 0;
        set.surface = c.surfaces[n].GetSurface();
    }
}

// Handles the row controls and the three buttons and passes the rest to the base class. Ticking a
// row or choosing another surface changes only the controls; the settings follow when Update
// Display or the frame calls StoreSettings.
BOOL CStringLSBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (InRow<kCheck>(id) && code == BN_CLICKED) {
        EnableRow(id - kCheck);
        return TRUE;
    }
    if (InRow<kSurface>(id) && code == CBN_SELCHANGE) {
        const int n = id - kSurface;
        // The colour follows the newly chosen surface and replaces one picked earlier for this
        // row.
        m_controls->pens[n].SetPen(dbfTerrainPen(m_controls->surfaces[n].GetSurface()));
        return TRUE;
    }
    if (code == BN_CLICKED && m_frame != nullptr) {
        switch (id) {
            case kUpdateDisplay:
                // A click let through while the ground is being extracted is
                // dropped: run inside that extraction it would free its lines.
                if (m_frame->IsExtracting())
                    return TRUE;
                // Stored first, so that the settings hold what the bar shows by the time the
                // ground lines are extracted; the redraw comes last to show them.
                StoreSettings();
                m_frame->ExtractGroundLines();
                m_frame->Redraw();
                return TRUE;
            case kMoreStrings:
                m_frame->ShowMoreStrings();
                return TRUE;
            case kClose:
                // SendMessage returns only after the close has been handled. The frame owns this
                // bar and may be gone by then, so no member is touched afterwards.
                m_frame->SendMessage(WM_CLOSE);
                return TRUE;
            default:
                break;
        }
    }
    return CDialogBar::OnCommand(wParam, lParam);
}

BOOL CStringLSBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, BarTip) ? TRUE : CDialogBar::OnNotify(wParam, lParam, result);
}

BOOL CStringLSBar::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, kEditorHelp);
    return TRUE;
}

// ---- CStringPromptBar ----

const DlgTemplate& CStringPromptBar::Template() {
    static const DlgTemplate kTemplate{
        static_cast<int>(kResourceId),
        nullptr,
        // Wider than any screen: the editor cuts the bar, and its field, to its width.
        {{kPrompt, DlgKind::Edit, "", nullptr, 2, 2, kPromptWidth - 4, 12, ES_READONLY}},
        kPromptWidth,
        16};
    return kTemplate;
}

// The edit field is attached only if the bar itself was created; a failure of either step gives
// FALSE.
BOOL CStringPromptBar::Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) {
    return CDialogBar::Create(parent, dialogTemplate, style, id) && m_edit.SubclassDlgItem(kPrompt, this);
}

// Opens the bar for prompts. A text passed to SetPrompt before this is dropped, not kept for
// later.
void CStringPromptBar::Initialise() {
    m_edit.SetWindowText("");
    m_initialised = true;
}

void CStringPromptBar::Stretch(int width) {
    if (m_edit.m_hWnd != nullptr) {
        CRect box;
        m_edit.GetWindowRect(&box);
        ScreenToClient(&box);
        // Keeps the same margin on the right as on the left: with the field at 3 in a bar 600 wide
        // it becomes 594 wide. The width never falls below 1, however narrow the bar is.
        m_edit.MoveWindow(box.left, box.top, std::max(width - 2 * box.left, 1), box.Height());
    }
}

void CStringPromptBar::SetPrompt(const char* text) {
    if (m_initialised)
        m_edit.SetWindowText(text != nullptr ? text : "");
}

// ---- the frame's steps ----

bool CStringLSFrame::CreateBars() {
    // A text already in the string table is kept. This runs before SetIndicators, which loads the
    // pane texts by these ids.
    for (int i = 0; i < 5; ++i) {
        std::string held;
        if (!AfxLoadString(kIndicators[i], held))
            AfxRegisterString(kIndicators[i], kIndicatorTexts[i]);
    }
    m_statusBar.SetIndicators(kIndicators, 5);
    // The editor's frame has no dock sides of its own: it places its bars
    // itself (LayOutBars), the tool bar left, the string bar right and the
    // prompt bar along the top.
    m_toolBar = std::make_unique<CStringLSToolBar>();
    // LoadButtons is reached only if CreateEx succeeded, as it needs the window. A failure here or
    // below returns false and leaves the bars made so far in their members, so other code tests
    // both the pointer and the window.
    if (!m_toolBar->CreateEx(this, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                             CRect(0, 0, 0, 0), CStringLSToolBar::kResourceId) ||
        !m_toolBar->LoadButtons())
        return false;
    m_toolBar->EnableDocking(CBRS_ALIGN_LEFT);

    m_stringBar = std::make_unique<CStringLSBar>();
    if (!m_stringBar->Create(this, &CStringLSBar::Template(), CBRS_RIGHT | CBRS_SIZE_FIXED,
                             CStringLSBar::kResourceId))
        return false;
    m_stringBar->EnableDocking(CBRS_ALIGN_RIGHT);

    m_promptBar = std::make_unique<CStringPromptBar>();
    if (!m_promptBar->Create(this, &CStringPromptBar::Template(), CBRS_TOP | CBRS_SIZE_FIXED,
                             CStringPromptBar::kResourceId))
        return false;
    m_promptBar->EnableDocking(CBRS_ALIGN_TOP);
    return true;
}

// Places the bars and returns the area left between them. The order decides who gets the corners:
// the prompt and status bars span the full width, and the other two share the height between them.
// With 800 by 600, a prompt 26 high, a status bar 20 high, a tool bar 30 wide and a string bar 300
// wide, the rest is 470 by 554.
CRect CStringLSFrame::LayOutBars(const CRect& client) {
    // Each bar takes what it needs of what is left, never more: in a small
    // window the bars are cut rather than laid over each other.
    CRect area = client;
    // A client whose sides are reversed becomes an empty one, so the widths and heights below are
    // never negative.
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    if (m_promptBar && m_promptBar->m_hWnd != nullptr) {
        const int height = std::min(static_cast<int>(m_promptBar->m_sizeDefault.cy), area.Height());
        m_promptBar->MoveWindow(area.left, area.top, area.Width(), height);
        m_promptBar->Stretch(area.Width());
        area.top += height;
    }
    if (m_statusBar.m_hWnd != nullptr) {
        CRect bar;
        m_statusBar.GetWindowRect(&bar);
        const int height = std::min(static_cast<int>(bar.Height()), area.Height());
        m_statusBar.MoveWindow(area.left, area.bottom - height, area.Width(), height);
        area.bottom -= height;
    }
    if (m_toolBar && m_toolBar->m_hWnd != nullptr) {
        // Asks for the size of the bar when docked vertically and uses only its width; the height
        // is whatever is left.
        const int width = std::min(static_cast<int>(m_toolBar->CalcDynamicLayout(-1, LM_VERTDOCK).cx), area.Width());
        m_toolBar->MoveWindow(area.left, area.top, width, area.Height());
        area.left += width;
    }
    if (m_stringBar && m_stringBar->m_hWnd != nullptr) {
        // The string bar comes after the tool bar and is the one cut first: in a client 200 wide
        // with a tool bar of 30 it gets 170 of its 300, and the returned area has no width.
        const int width = std::min(static_cast<int>(m_stringBar->m_sizeDefault.cx), area.Width());
        m_stringBar->MoveWindow(area.right - width, area.top, width, area.Height());
        area.right -= width;
    }
    return area;
}

// Comes after CreateBars. A bar that was not made is passed over.
void CStringLSFrame::InitialiseBars() {
    if (m_promptBar) {
        m_promptBar->Initialise();
    }
    if (m_stringBar) {
        m_stringBar->Initialise(*this);
    }
}

void CStringLSFrame::StoreBarSettings() {
    // The values are read from the controls, so the window must still exist; once it is gone the
    // settings stay as they were last stored.
    if (m_stringBar && m_stringBar->m_hWnd != nullptr) {
        m_stringBar->StoreSettings();
    }
}

void CStringLSFrame::ShowMoreStrings() {
    CWnd* parent = m_stringBar && m_stringBar->m_hWnd != nullptr ? static_cast<CWnd*>(m_stringBar.get()) : this;
    // The dialog belongs to the string bar if that has a window, otherwise to the frame. Any
    // result but IDOK leaves the view as it is.
    if (terrainMoreStringsDialog(parent, m_file, m_settings.overlay, m_displayRows) == IDOK) {
        FitToWindow();
        Redraw();
    }
}
