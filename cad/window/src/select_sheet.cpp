// The "Select" sheet and its Objects page: the selection filter edited beside
// the CAD window and the selection commands run from it.
#include "cad/window/select_sheet.h"

#include <algorithm>
#include <memory>

#include "cad/base/dialog_settings.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/style/centre_on_parent.h"
#include "cad/window/cad_window.h"
#include "platform/ui/ui_defs.h"

namespace {

// Posted after a page change: the page goes back to the kept rectangle.
constexpr UINT kPlacePage = WM_USER + 1;

using S = tSelectionDef;

// The kind boxes are tied to kObjectBindings by number alone. An id changed here must be changed
// there and in kObjectTips as well, or the box would still show but would no longer be loaded,
// saved or explained.
const DlgTemplate kObjectsTemplate{
    109,
    "Objects",
    {
        {CSelectionDef::kAllowAll, DlgKind::CheckBox, "All&ow All", "kinds"},
        {170, DlgKind::CheckBox, "L&ines", "kinds"},
        {171, DlgKind::CheckBox, "&Arcs", "kinds"},
        {172, DlgKind::CheckBox, "Te&xt", "kinds"},
        {173, DlgKind::CheckBox, "&Dims", "kinds"},
        {174, DlgKind::CheckBox, "Arro&ws", "kinds"},
        {175, DlgKind::CheckBox, "Data Ite&ms", "kinds"},
        {176, DlgKind::CheckBox, "Bitmaps", "kinds"},
        {177, DlgKind::CheckBox, "PolyLines", "kinds"},
        {178, DlgKind::CheckBox, "&Points", "kinds"},
        {179, DlgKind::CheckBox, "Bloc&kInserts", "kinds"},
        {CSelectionDef::kSelectAll, DlgKind::PushButton, "&Select All"},
        {CSelectionDef::kClear, DlgKind::PushButton, "&Clear"},
        {CSelectionDef::kPolygon, DlgKind::PushButton, "Poly&gon..."},
        {CSelectionDef::kObject, DlgKind::PushButton, "O&bject..."},
        {CSelectionDef::kName, DlgKind::PushButton, "&Name..."},
        {CSelectionDef::kHatch, DlgKind::PushButton, "&Hatch..."},
        {CSelectionDef::kLayer, DlgKind::PushButton, "&Layer..."},
        {CSelectionDef::kFilterReset, DlgKind::PushButton, "&Filter Reset"},
        {IDCANCEL, DlgKind::PushButton, "Clos&e"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

// Each pair ties a check box id to the filter field it edits. LoadFilter, WriteFilter and the
// control transfers walk this list, so a new kind needs a row here as well as a box in the
// template.
constexpr CSelectFilterPage::Binding kObjectBindings[] = {
    {157, S::kAllKinds},  {170, S::kLines},  {171, S::kArcs},         {172, S::kText},
    {173, S::kDims},      {174, S::kArrows}, {175, S::kDataItems},    {176, S::kBitmaps},
    {177, S::kPolylines}, {178, S::kPoints}, {179, S::kBlockInserts},
};

constexpr tDialogToolTip kObjectTips[] = {
    {IDCANCEL, "Exit, saving the current settings"},
    {151, "Select entities by drawing a box or polygon around them (also uses the selection filters)"},
    {152, "Select entities by specifying their name"},
    {153, "Select entities in a given layer (also uses the selection filter)"},
    {155, "Select entities by clicking on them in the drawing"},
    {156, "Select hatches only"},
    {157, "Switch off entity type selection filter (allow all entities to be selected)"},
    {170, "Allow the selection of lines"},
    {171, "Allow the selection of arcs, circles and ellipses"},
    {172, "Allow the selection of text"},
    {173, "Allow the selection of dimensions"},
    {174, "Allow the selection of arrows"},
    {175, "Allow the selection of data items"},
    {176, "Allow the selection of bitmaps"},
    {177, "Allow the selection of polylines"},
    {178, "Allow the selection of points"},
    {179, "Allow the selection of block inserts"},
    {190, "Clear the current selection (unselect eveything)"},
    {191, "Select all entities as per the selection filters"},
    {192, "Reset all selection filters to their default settings"},
};

// The sheets made so far; a closed one waits here until the next is made.
std::vector<std::unique_ptr<CSelectSheet>>& Sheets() {
    // Built on the first call, so it can be used whatever the order of start-up initialisation.
    // The sheets are held by pointer because their pages refer back to them, and a sheet must not
    // move when the vector grows.
    static std::vector<std::unique_ptr<CSelectSheet>> sheets;
    return sheets;
}

}  // namespace

// ---- The shared page

CSelectFilterPage::CSelectFilterPage(const DlgTemplate& pageTemplate, CSelectSheet& sheet,
                                     std::span<const Binding> bindings, const char* helpPage)
    : CPropertyPage(pageTemplate),
      m_sheet(sheet),
      m_bindings(bindings.begin(), bindings.end()),
      m_values(bindings.size(), 0),
      m_helpPage(helpPage) {}

// Reads the page's kept copy, not the check box, so a click shows up here only after FromControls.
// An id with no binding gives 0, the same as an unchecked box.
std::int32_t CSelectFilterPage::Value(int id) const {
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        if (m_bindings[i].id == id)
            return m_values[i];
    return 0;
}

// Changes only the kept copy. ToControls must follow for the user to see it and WriteFilter for
// the engine to get it; on a made page WriteFilter reads the controls first, so without ToControls
// the new value is lost.
void CSelectFilterPage::SetValue(int id, std::int32_t value) {
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        if (m_bindings[i].id == id)
            m_values[i] = value;
}

// A check box has room for on or off only, so a field holding 3 is shown checked and comes back
// from FromControls as 1.
void CSelectFilterPage::ToControls() {
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        CheckDlgButton(m_bindings[i].id, m_values[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CSelectFilterPage::FromControls() {
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        m_values[i] = IsDlgButtonChecked(m_bindings[i].id) == BST_CHECKED ? 1 : 0;
}

// Engine to page: the bound fields are copied first, then LoadExtra takes what the bindings do not
// cover. The values are kept even when the page has no window yet, and the controls follow only
// when they exist.
void CSelectFilterPage::LoadFilter() {
    const tSelectionDef& def = m_sheet.Engine().SelectionDef();
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        m_values[i] = def.Get(m_bindings[i].field);
    LoadExtra(def);
    if (Made()) {
        ToControls();
        Loaded();
    }
}

// Page to engine, the reverse of LoadFilter. A page without a window has no controls to read, so
// its kept values are written as they stand.
void CSelectFilterPage::WriteFilter() {
    if (Made())
        FromControls();
    tSelectionDef& def = m_sheet.Engine().SelectionDef();
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        def.Set(m_bindings[i].field, m_values[i]);
    WriteExtra(def);
}

BOOL CSelectFilterPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The controls exist from this point on, so this is the first load that can reach them. A page
    // opened late therefore starts from the engine's present filter and not from its constructor's
    // values.
    LoadFilter();
    return TRUE;
}

BOOL CSelectFilterPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case IDHELP:
                cadShowDialogHelp(GetSafeHwnd(), m_helpPage);
                return TRUE;
            case IDOK:
            case IDCANCEL:
                // This destroys the window whose message is being handled. The C++ objects live on
                // in Sheets(), so returning is still possible, but nothing after this call may use
                // the window.
                m_sheet.Close();
                return TRUE;
            default:
                break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// ---- Objects

CSelectionDef::CSelectionDef(CSelectSheet& sheet)
    : CSelectFilterPage(kObjectsTemplate, sheet, kObjectBindings,
                        "Dialogs/Object_Selection_Filters_Dialog.htm") {
    // Until LoadFilter has run, the page stands for every kind allowed, where the base constructor
    // would leave every kind at 0.
    for (std::int32_t& v : m_values)
        v = 1;
}

BOOL CSelectionDef::OnInitDialog() {
    CSelectFilterPage::OnInitDialog();
    cadSetToolTips(*this, kObjectTips);
    return TRUE;
}

BOOL CSelectionDef::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CSelectFilterPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    switch (id) {
        case kAllowAll: {
            const UINT state = IsDlgButtonChecked(kAllowAll);
            // The kind boxes all take the state of Allow All, so clearing it clears them too. The
            // loop relies on the ids from kLines to kBlockInserts being consecutive.
            for (int kind = kLines; kind <= kBlockInserts; ++kind)
                CheckDlgButton(kind, state);
            WriteFilter();
            return TRUE;
        }
        case kSelectAll:
        case kClear:
        case kPolygon:
        case kObject:
        case kName:
        case kHatch:
        case kLayer:
            RunSelection(id);
            return TRUE;
        case kFilterReset:
            m_sheet.ResetFilter();
            return TRUE;
        default:
            return CSelectFilterPage::OnCommand(wParam, lParam);
    }
}

// The order matters: the filter is stored before the command starts, since the commands select by
// the engine's filter and not by the check boxes.
void CSelectionDef::RunSelection(int id) {
    FromControls();
    CCadWindow& window = m_sheet.Window();
    // Leaving the sheet writes every page; written here too, as a sheet that
    // is not shown is never deactivated.
    m_sheet.WriteFilter();
    // The keyboard focus goes to the drawing before the command runs, so that keys typed for its
    // prompts do not land on the sheet's buttons.
    window.SetFocus();
    tCadEngine& engine = window.Engine();
    switch (id) {
        case kSelectAll:
            cadMarkAll(engine, 1);
            break;
        case kClear:
            cadDeselectAll(engine);
            break;
        case kPolygon:
            engine.ExecuteCommandLine("SELECTPOLY");
            break;
        case kObject:
            engine.ExecuteCommandLine("SELECTOBJ");
            break;
        case kName:
            engine.ExecuteCommandLine("SELECTNAME");
            break;
        case kHatch:
            engine.ExecuteCommandLine("SELECTHATCH");
            break;
        case kLayer:
            // Runs SelectByLayer in selection_layer_verb.cpp, which asks for the layer, shows it
            // if it is hidden and then adds its items to the selection.
            engine.ExecuteCommandLine("SELECTLAYER");
            break;
        default:
            break;
    }
}

// ---- The sheet

CSelectSheet::CSelectSheet(CCadWindow& window)
    : CPropertySheet("Select", &window),
      m_window(window),
      m_objects(*this),
      m_properties(*this),
      m_text(*this) {
    // The pages are members of the sheet and keep a reference to it, so sheet and pages share one
    // lifetime. The order of these calls is the order of the tabs.
    AddPage(&m_objects);
    AddPage(&m_properties);
    AddPage(&m_text);
}

// The window must go here, while the page members still exist; they are destroyed right after this
// body, and their windows are children of this one.
CSelectSheet::~CSelectSheet() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

tCadEngine& CSelectSheet::Engine() const {
    return m_window.Engine();
}

BOOL CSelectSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    // The sheet has no Apply button: the space it would take goes.
    auto narrow = [](CWnd* wnd, bool child) {
        // GetDlgItem gives null when the sheet has no tab control, and then there is nothing to
        // narrow.
        if (wnd == nullptr)
            return;
        RECT r{};
        wnd->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, but MoveWindow places a child relative to
        // its parent's client area. Without the conversion the tab control would be shifted by the
        // sheet's own position on the screen.
        if (child && wnd->GetParent() != nullptr)
            wnd->GetParent()->ScreenToClient(&r);
        const int width = std::max<int>(r.right - r.left - kNarrower, 1);
        wnd->MoveWindow(r.left, r.top, width, r.bottom - r.top);
    };
    narrow(this, false);
    narrow(GetDlgItem(AFX_IDC_TAB_CONTROL), true);
    if (CPropertyPage* page = GetActivePage()) {
        RECT r{};
        page->GetClientRect(&r);
        // The narrowed rectangle is kept as well as applied, because WindowProc puts every later
        // page into the same place. The lower bound of 1 keeps the width positive on a very small
        // page.
        m_pageRect = RECT{0, 0, std::max<int>(r.right - kNarrower, 1), r.bottom};
        page->MoveWindow(&m_pageRect);
    }
    // Centring comes last because it depends on the final width.
    cadCentreOnParent(*this);
    return TRUE;
}

BOOL CSelectSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The base class handles the tab change first. The placing is posted, not done here, so that
    // it runs from the message queue once the switch is over and GetActivePage names the new page.
    const BOOL handled = CPropertySheet::OnNotify(wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == AFX_IDC_TAB_CONTROL && header->code == TCN_SELCHANGE)
        PostMessage(kPlacePage, 0, 0);
    return handled;
}

LRESULT CSelectSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Going back to the drawing is enough to apply the filter, with no button pressed. The message
    // still goes on to the base class below, unlike kPlacePage, which ends here.
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        WriteFilter();
    } else if (message == kPlacePage) {
        if (CPropertyPage* page = GetActivePage(); page != nullptr && page->m_hWnd != nullptr)
            page->MoveWindow(&m_pageRect);
        return 0;
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

void CSelectSheet::WriteFilter() {
    m_objects.WriteFilter();
    // A page whose tab was never opened has not loaded the engine's filter. Writing it would put
    // its constructor's values over settings the user never saw.
    if (m_properties.m_hWnd != nullptr)
        m_properties.WriteFilter();
    if (m_text.m_hWnd != nullptr)
        m_text.WriteFilter();
}

void CSelectSheet::ResetFilter() {
    // The engine is reset first and the pages then read it back. Pages without a window are left
    // out, as they load the filter when they are made.
    Engine().SelectionDef().Reset();
    for (CSelectFilterPage* page :
         {static_cast<CSelectFilterPage*>(&m_objects), static_cast<CSelectFilterPage*>(&m_properties),
          static_cast<CSelectFilterPage*>(&m_text)})
        if (page->m_hWnd != nullptr)
            page->LoadFilter();
}

void CSelectSheet::Close() {
    // Written while the check boxes can still be read. The object itself stays in Sheets() and is
    // freed by a later cadOpenSelectSheet or by cadFreeSelectSheets.
    WriteFilter();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CSelectSheet::OnOK() {
    Close();
}

void CSelectSheet::OnCancel() {
    // Cancel keeps the edits just as OK does; the sheet has no way to discard them.
    Close();
}

// Opens a further sheet even when another is still showing. The result is owned by Sheets() and
// must not be deleted by the caller; once its window is closed, the next opening frees it. Null
// means the window could not be created.
CSelectSheet* cadOpenSelectSheet(CCadWindow& window) {
    auto& sheets = Sheets();
    // A sheet whose window went with its CAD window is closed too.
    std::erase_if(sheets, [](const std::unique_ptr<CSelectSheet>& s) { return !s->IsWindow(); });
    auto sheet = std::make_unique<CSelectSheet>(window);
    if (!sheet->Create(&window))
        return nullptr;
    sheet->ShowWindow(SW_SHOW);
    sheets.push_back(std::move(sheet));
    return sheets.back().get();
}

CSelectSheet* cadLastSelectSheet() {
    const auto& sheets = Sheets();
    // Looks at the newest sheet only: if that one has been closed the answer is null, even when an
    // older sheet is still open.
    return !sheets.empty() && sheets.back()->IsWindow() ? sheets.back().get() : nullptr;
}

void cadFreeSelectSheets() {
    // Each destructor also destroys a window still open, so the pointers handed out earlier are
    // dead after this.
    Sheets().clear();
}

namespace {

// SELECTDEF without typed answers shows the sheet over the engine's window.
const bool selectSheetRegistered = [] {
    // Runs during start-up, before there is an engine, so the opener looks up the window each time
    // it is called. An engine without a live window opens nothing.
    cadSetSelectSheetOpener([](tCadEngine& engine) {
        if (CCadWindow* window = cadWindowOf(engine); window != nullptr && window->m_hWnd != nullptr)
            cadOpenSelectSheet(*window);
    });
    return true;
}();

}  // namespace
