#include "cad/window/cad_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "cad/base/all_paths.h"
#include "cad/base/drag_state.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/option_bars.h"
#include "cad/base/plotter_language.h"
#include "cad/draw/parallel_lines.h"
#include "cad/draw/symbol_files.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/rescale.h"
#include "cad/edit/selection.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/input/cursor.h"
#include "cad/input/digitiser.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_table.h"
#include "cad/render/print_pens.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/line_type_table.h"
#include "cad/store/value_format.h"
#include "cad/store/zoom_defaults.h"
#include "cad/style/pen_dialog.h"
#include "cad/window/bar_controls.h"
#include "cad/window/cad_app.h"
#include "cad/window/control_bar.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/hatch_dialogs.h"
#include "cad/window/hpgl_import.h"
#include "cad/window/open_by_type.h"
#include "cad/window/polyline_style_dlg.h"
#include "cad/window/prompt_area_bars.h"
#include "cad/window/ruler.h"
#include "cad/window/tablet_points.h"
#include "cad/window/text_default_dlg.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"

namespace {

// The size of the last-point marker and the offset of its top left corner.
constexpr int kLastPointSize = 32;
constexpr int kLastPointOffset = 15;
// Drawn elements are shown at most this often.
constexpr std::chrono::milliseconds kBackBufferShowSpacing{30};
constexpr UINT_PTR kBackBufferShowTimer = 0x7456;

// A control of the control bar (or the edit inside one of its combo boxes) has the keyboard focus.
bool ControlBarHasFocus() {
    if (!cadControlBarsInUse())
        return false;
    CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr)
        return false;
    const gControlBar& bar = cadControlBar();
    return bar.FindControl(focus) != nullptr || bar.FindControl(focus->GetParent()) != nullptr;
}

}  // namespace

namespace {

// What the base asks of the windows, registered once when the library loads.
const bool windowHooksRegistered = [] {
    tCadLibrary& lib = cadLibrary();
    lib.restoreStandardCursor = [](CCadWindow* window) {
        if (window->m_hWnd == nullptr)
            return;
        window->Input().SetCustomCursor(nullptr);
        window->Input().UpdateCursorShape();
    };
    lib.parentFrameOf = [](CCadWindow* window) { return window->GetParentFrame(); };
    lib.viewMadeCurrent = [](CCadWindow* window) {
        cadSetCurrentEngine(window != nullptr ? &window->Engine() : nullptr);
    };
    // Information boxes belong to the current view.
    cadSetMessageOwnerQuery([] {
        CCadWindow* view = cadGetCurrentView();
        return view != nullptr ? view->m_hWnd : HWND{};
    });
    return true;
}();

}  // namespace

const char* const CCadWindow::szTCDigitize = "TCDigitize";
// Tablet points arrive under this message until a digitiser driver registers its own.
UINT CCadWindow::WM_PQDIGITIZE = RegisterWindowMessage(CCadWindow::szTCDigitize);

CCadWindow* cadWindowOf(tDrawingDocument& e) {
    for (CCadWindow* w : cadLibrary().openWindows)
        if (&w->Engine() == &e)
            return w;
    return nullptr;
}

CCadWindow::CCadWindow(CWnd* parentFrame)
    : tPrimBuffer(*engine),
      m_parentFrame(parentFrame),
      m_cursor(std::make_unique<tCursor>(engine->GetPrototype(kRecCursor))),
      m_renderer(std::make_unique<tRenderer>(*engine)),
      m_input(std::make_unique<tInputEngine>(*this)) {
    cadEnsurePenTable();
    engine->GetViewPort().SetOwner(this);
    m_ruler = std::make_unique<CRuler>(engine.get());
    engine->SetPainter(m_renderer.get());
    engine->Commands().SetHost(this);
    engine->Commands().Prompts().SetUserPrompts(&m_userPrompts);
    m_cursor->Reset();
    cadResetCornerOptions(engine->WorldToDrawingLength(5.0));
    cadLibrary().openWindows.push_back(this);
    cadRegisterTextDefaultsDialog();
    cadRegisterPolylineStyleDialog();
    cadRegisterHatchDialogs();
    cadRegisterHpglImport();
    cadRegisterSeedFileReader();
}

CCadWindow::CCadWindow() : CCadWindow(nullptr) {
    m_incorrect = true;
    cadErrorBox("Incorrect CCadWindow constructor");
}

CCadWindow::~CCadWindow() {
    engine->SetPainter(nullptr);
    engine->Commands().SetHost(nullptr);
    engine->Commands().Prompts().SetUserPrompts(nullptr);
    m_ruler.reset();  // a child of this window: it goes first
    if (m_hWnd != nullptr)
        DestroyWindow();
    m_renderer->SetDC(nullptr);
    m_dc.reset();  // it selects its objects out of the back buffer's context
    if (m_backOld != nullptr)
        m_backDC.SelectObject(m_backOld);
    tCadLibrary& lib = cadLibrary();
    lib.openWindows.erase(std::remove(lib.openWindows.begin(), lib.openWindows.end(), this),
                          lib.openWindows.end());
    if (lib.current == this)
        lib.current = nullptr;
    if (cadPointInput().owner == this)
        cadPointInput().owner = nullptr;
    if (cadCurrentEngine() == engine.get())
        cadSetCurrentEngine(nullptr);
}

tCursor& CCadWindow::Cursor() {
    return *m_cursor;
}

BOOL CCadWindow::CreateView(int width, int height) {
    const DWORD style = (m_parentFrame != nullptr ? WS_CHILD : WS_POPUP) | WS_VISIBLE;
    return CreateEx(WS_EX_CLIENTEDGE, nullptr, "", style, RECT{0, 0, width, height}, m_parentFrame, 0);
}

BOOL CCadWindow::CreateInRect(const RECT& rect, DWORD style, UINT id) {
    if (m_parentFrame == nullptr)
        return FALSE;
    if (!Create(nullptr, "", style, rect, m_parentFrame, id))
        return FALSE;
    // The view takes the rectangle's size now: a dialog draws into it before it is first shown.
    AdjustSizeAndRuler();
    return TRUE;
}

LRESULT CCadWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const tDigitiser* driver = cadGetDigitiser();
        driver != nullptr && message == driver->GetMessageId() && message != 0) {
        if (wParam == 0 && lParam != 0)
            OnTCDigitize(*reinterpret_cast<const tDigitPoint*>(lParam));
        cadShowPendingNotices();
        return 0;
    }
    if (message == ShowBackBufferMessage()) {
        ShowBackBuffer();
        return 0;
    }
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // What the drawing reported while the message was handled is shown now.
    cadShowPendingNotices();
    return result;
}

int CCadWindow::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1 || m_incorrect)
        return -1;
    cadSetCurrentView(this);
    Setup();
    LoadLineStyles();
    m_backDC.CreateCompatibleDC(nullptr);
    m_backBitmap.CreateCompatibleBitmap(&m_backDC, 10, 10);
    m_backOld = m_backDC.SelectObject(&m_backBitmap);
    m_backDC.SetDrawnNotice([this](const RECT&) { BackBufferDrawn(); });
    m_dc = std::make_unique<tDC>(&m_backDC, &engine->GetLayerTable(), cadStandardColours.selectionPen);
    m_currentDC = m_dc.get();
    m_renderer->SetDC(m_currentDC);
    SetupPlot();
    m_ruler->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER, RECT{}, this, 0);
    OnInitialUpdate();
    return 0;
}

void CCadWindow::OnInitialUpdate() {
    if (m_initialised)
        return;
    // Editing time and the backup interval count from the window's first set-up.
    cadResetStoreTimes();
    // The zoom history starts empty and the zoom views divide the paper's view.
    cadResetZoomDefaults(*engine);
    // The counts and the objects' marks start from what the elements carry.
    cadRecountSelection(*engine);
    // The user's start-up drawing, when there is one, is every new drawing's beginning.
    const std::string startup = GetAllPaths()->StartupDrawingPath();
    std::error_code error;
    if (std::filesystem::is_regular_file(startup, error)) {
        tDrgLoadRequest request;
        request.path = startup;
        cadLoadDrawing(*engine, request);
        engine->SetDataDirty(false);
    }
    engine->SetDrawingPath("");
    engine->SetDrawingName("Untitled");
    if (m_parentFrame != nullptr)
        m_parentFrame->SetWindowText("Untitled");
    UpdatePenCombo();
    // A new drawing is selected from without the filter the last one was given.
    engine->SelectionDef().Reset();
    // The arrow-key moves start at 10 world units, once per process.
    static bool movesSet = false;
    if (!movesSet) {
        movesSet = true;
        const double step = 10.0 / engine->DrawingToWorldLength(1.0);
        cadPut(m_cursor->Record(), CursorLayout::kMoveStepX, step);
        cadPut(m_cursor->Record(), CursorLayout::kMoveStepY, step);
    }
    m_initialised = true;
}

void CCadWindow::OnDestroy() {
    if (tDigitiser* driver = cadGetDigitiser())
        driver->RemoveClient(m_hWnd);
    // No other window shows this drawing: it is closed with the window.
    engine->GetVirtualDrawing().Close();
    CWnd::OnDestroy();
}

void CCadWindow::Setup() {
    tCadLibrary& lib = cadLibrary();
    lib.folderName = "CAD";
    cadResetPlotterChannel();
    for (int degree = 0; degree <= 180; ++degree)
        lib.sineTable[degree] = std::sin(degree * M_PI / 180.0);
    if (tDigitiser* driver = cadCreateDigitiser(m_hWnd))
        driver->AddClient(m_hWnd);
}

void CCadWindow::OnTCDigitize(const tDigitPoint& point) {
    const tDigitPoint copy = point;
    const tDigitiser* driver = cadGetDigitiser();
    if (driver != nullptr && !driver->IsTestRunning())
        cadOnDigitize(copy, *this);
}

void CCadWindow::LoadLineStyles() {
    tCadLibrary& lib = cadLibrary();
    if (lib.runUserMacro != nullptr && lib.runUserMacro(*engine, "LINETYPE") != -1)
        return;
    // No user macro: the built-in styles, as the line-style editor would take them.
    tLineTypeTable& table = cadLineTypes();
    for (const char* line : kBuiltInLineStyles)
        table.Define(line);
}

void CCadWindow::SetupPlot() {
    cadPut<std::int32_t>(engine->GetDrawingState().GetLineArcDefaults(), LineArcDefaultsLayout::kPen, 1);
    cadResetParallelDefaults(cadParallelDefaultsOf(*engine));
    // The cursor's angle and arc locks are released.
    m_cursor->Set16(CursorLayout::kAngleLock, 0);
    m_cursor->Set16(CursorLayout::kArcLock, 0);
    cadPut(m_cursor->Record(), CursorLayout::kLockedAngle, 0.0);
    cadPut(m_cursor->Record(), CursorLayout::kLockCos, 1.0);
    cadPut(m_cursor->Record(), CursorLayout::kLockSin, 0.0);
    OutputKind = 0;
    tViewPort& vp = engine->GetViewPort();
    vp.SetObjectFlag(1);
    // The next symbol-file load fills the index again.
    cadSymbolTable().entries.clear();
    double paper[4];
    for (int i = 0; i < 4; ++i)
        paper[i] = cadGet<double>(engine->GetDrawingState().GetDrawingDefaults(),
                                  DrawingDefaultsLayout::kPaper + 8 * i);
    vp.FitPaper(paper);
    m_cursor->SetPosition(0, 0);
    m_cursor->SetSnapLetter('A');
    m_viewDirty = true;
}

void CCadWindow::SetCursorPosition(double x, double y) {
    m_cursor->SetPosition(x, y);
    engine->SetCursorPosition(x, y);
}

tDC* CCadWindow::SetpDC(tDC* dc) {
    tDC* old = m_currentDC;
    m_currentDC = dc != nullptr ? dc : m_dc.get();
    m_renderer->SetDC(m_currentDC);
    return old;
}

void CCadWindow::FillBackground(CDC& dc, const RECT& r) {
    dc.FillSolidRect(&r, m_renderer->Background());
}

void CCadWindow::AdjustSizeAndRuler() {
    tViewPort& vp = engine->GetViewPort();
    // The drawing's own switch alone decides the strip, so that the view
    // keeps its size whatever the window's switch.
    const bool hidden =
        cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewRulersHidden) != 0;
    vp.SetClientRect(nullptr, hidden ? 0 : m_rulerHeight);
    if (m_ruler)
        m_ruler->Layout();
    RECT client;
    GetClientRect(&client);
    const int w = std::max<int>(1, client.right - client.left),
              h = std::max<int>(1, client.bottom - client.top);
    if (w != m_backWidth || h != m_backHeight) {
        m_backDC.SelectObject(m_backOld);
        m_backBitmap.DeleteObject();
        m_backBitmap.CreateCompatibleBitmap(&m_backDC, w, h);
        m_backDC.SelectObject(&m_backBitmap);
        m_backWidth = w;
        m_backHeight = h;
    }
    m_viewDirty = true;
}

bool CCadWindow::RulerShown() const {
    return m_showRuler &&
           cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewRulersHidden) == 0;
}

void CCadWindow::UpDateRuler() {
    // Not while the view goes to a printer, an image or another device's wrapper.
    if (OutputElsewhere() || !m_ruler || m_ruler->m_hWnd == nullptr)
        return;
    m_ruler->Invalidate(TRUE);
    m_ruler->UpdateWindow();
}

void CCadWindow::UpdateLayerCombo() {
    if (m_hWnd == nullptr)
        return;
    if (cadControlBarsInUse() && !cadMacroState().InputPending())
        if (gControl* layers = cadBarControl(tBarControl::LayerCombo))
            layers->Refresh();
    if (m_renderer->CanRedraw)
        UpDateRuler();
}

void CCadWindow::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (type != 1)  // not minimised
        AdjustSizeAndRuler();
}

void CCadWindow::RunPaintHooks(bool before) {
    const tViewPort& vp = engine->GetViewPort();
    const CadRect& w = vp.WorldClip();
    double x1 = w.left, y1 = w.bottom, x2 = w.right, y2 = w.top;
    engine->DrawingToWorld(x1, y1);
    engine->DrawingToWorld(x2, y2);
    _bsRECT rect{.left = x1, .right = x2, .bottom = y1, .top = y2};
    static constexpr int kBefore[] = {0, 7, 2};
    static constexpr int kAfter[] = {3, 5, 4, 6, 1};
    auto run = [&](int slot) {
        if (m_paintHooks[slot] != nullptr && !m_abort && m_hWnd != nullptr) {
            HideScrollBarsForHooks();
            m_paintHooks[slot](&rect);
        }
    };
    if (before) {
        cadSetWaitCursor(true);
        if (++m_paintDepth == 1)
            m_abort = false;
        m_redrawing = true;
        for (int slot : kBefore)
            run(slot);
    } else {
        for (int slot : kAfter)
            run(slot);
        if (--m_paintDepth <= 0) {
            m_paintDepth = 0;
            m_redrawing = false;
        }
        m_abort = false;
        cadSetWaitCursor(false);
    }
}

void CCadWindow::HideScrollBarsForHooks() {
    std::uint8_t* view = engine->GetDrawingState().GetViewDefaults();
    if (cadGet<std::int16_t>(view, kViewScrollBars) == 0)
        return;
    cadPut<std::int16_t>(view, kViewScrollBars, 0);
    engine->GetViewPort().UpdateScrollBars(false);
}

int CCadWindow::DrawOn(CDC& dc) {
    tDC wrapper(&dc, &engine->GetLayerTable(), cadStandardColours.selectionPen);
    tDC* old = SetpDC(&wrapper);
    RunPaintHooks(true);
    const int status = m_renderer->RedrawAll();
    RunPaintHooks(false);
    SetpDC(old);
    return status;
}

bool CCadWindow::OutputElsewhere() const {
    return OutputKind != 0 || ImageOutput != 0 || m_currentDC != m_dc.get() ||
           (m_currentDC != nullptr && m_currentDC->IsPrinter());
}

void CCadWindow::OnDraw(CDC* dc) {
    // While the view goes to a printer or a picture, the view port is the
    // page's: neither the walk nor the picture kept belong on the screen.
    if (OutputElsewhere())
        return;
    tViewPort& vp = engine->GetViewPort();
    const CadRect& view = vp.ViewWindow();
    const bool sameView = std::memcmp(&view, &m_lastDrawnView, sizeof view) == 0;
    // A window that may not redraw shows the picture it kept, its view to be
    // drawn once it may; so does a window whose drawing is being stored, as
    // the store swaps virtual drawings in and out while it writes them.
    m_backBufferUsed = (sameView && !m_viewDirty) || !m_renderer->CanRedraw || engine->IsSaving();
    if (!m_backBufferUsed)
        WalkIntoBackBuffer(*dc);
    dc->BitBlt(0, 0, m_backWidth, m_backHeight, &m_backDC, 0, 0, SRCCOPY);
    m_backBufferAhead = false;
}

void CCadWindow::WalkIntoBackBuffer(CDC& dc) {
    tViewPort& vp = engine->GetViewPort();
    const CadRect view = vp.ViewWindow();
    m_walking = true;
    // Marked dirty during the walk (a command ended by a paint hook's Escape
    // poll leaves marks drawn in it), the picture is walked again next time.
    m_viewDirty = false;
    RECT clip;
    if (dc.GetClipBox(&clip) == NULLREGION || clip.right <= clip.left)
        GetClientRect(&clip);
    vp.SetPaintRect(clip);
    FillBackground(m_backDC, RECT{0, 0, m_backWidth, m_backHeight});
    // The help pane is cleared for the walk.
    gsSetHelpText("");
    cadSetNormalMode();
    RunPaintHooks(true);
    const int status = m_renderer->RedrawAll();
    if (RulerShown())
        UpDateRuler();
    RunPaintHooks(false);
    RECT client;
    GetClientRect(&client);
    vp.SetPaintRect(client);
    m_walking = false;
    if (status != -1 && engine->Prompts().CheckUserBreak() == 0 && !cadIsViewCovered(this))
        m_lastDrawnView = view;
    else
        m_viewDirty = true;
}

void CCadWindow::BackBufferDrawn() {
    // Drawn outside a repaint (an element added or erased, a highlight): the
    // window shows the kept picture again once the drawing step is over.
    if (m_walking || m_hWnd == nullptr)
        return;
    m_backBufferAhead = true;
    if (m_showPosted)
        return;
    m_showPosted = true;
    PostMessage(ShowBackBufferMessage(), 0, 0);
}

UINT CCadWindow::ShowBackBufferMessage() {
    static const UINT message = RegisterWindowMessage("TerravaneShowBackBuffer");
    return message;
}

void CCadWindow::ShowBackBuffer() {
    m_showPosted = false;
    // While the view goes elsewhere the picture stays ahead, shown with what
    // is drawn next.
    if (!m_backBufferAhead || m_hWnd == nullptr || OutputElsewhere())
        return;
    // Elements coming in quick succession (a macro's) are shown together,
    // the whole picture copied at most once in a while.
    const auto now = std::chrono::steady_clock::now();
    if (now - m_backBufferShownAt < kBackBufferShowSpacing) {
        if (!m_showTimed)
            m_showTimed = SetTimer(kBackBufferShowTimer, kBackBufferShowSpacing.count()) != 0;
        return;
    }
    m_backBufferAhead = false;
    m_backBufferShownAt = now;
    const bool marked = m_lastShown;
    {
        CClientDC dc(this);
        dc.BitBlt(0, 0, m_backWidth, m_backHeight, &m_backDC, 0, 0, SRCCOPY);
    }
    RestoreMarks(marked);
}

void CCadWindow::OnTimer(UINT_PTR eventId) {
    if (eventId != kBackBufferShowTimer) {
        CWnd::OnTimer(eventId);
        return;
    }
    KillTimer(kBackBufferShowTimer);
    m_showTimed = false;
    ShowBackBuffer();
}

void CCadWindow::OnPaint() {
    if (m_hWnd == nullptr)
        return;
    {
        CPaintDC validated(this);
    }
    if (OutputElsewhere())
        return;
    // The whole window is painted again, whatever part was uncovered, so
    // that the marks drawn over it by inversion come back whole.
    {
        CClientDC dc(this);
        OnDraw(&dc);
    }
    // The mark of the last point shows after every paint, so that the next
    // move of the last point, which inverts it away first, finds it there.
    RestoreMarks(true);
}

void CCadWindow::RestoreMarks(bool lastPoint) {
    // The picture shown again has wiped the last-point mark and the figure
    // between picks: they come back over it.
    m_lastShown = false;
    if (lastPoint)
        ShowLastpt();
    m_cursor->Set32(CursorLayout::kBandDrawn, 0);
    cadResetHandles(*engine);
    ShowCursorCross(true);
}

BOOL CCadWindow::OnEraseBkgnd(CDC* dc) {
    RECT clip;
    if (dc->GetClipBox(&clip) == NULLREGION)
        GetClientRect(&clip);
    FillBackground(*dc, clip);
    return TRUE;
}

void CCadWindow::Refresh() {
    m_viewDirty = true;
    // A window that may not redraw keeps what it shows.
    if (m_hWnd == nullptr || !m_renderer->CanRedraw)
        return;
    cadSetWaitCursor(true);
    engine->GetViewPort().UpdateScrollBars(
        cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewScrollBars) != 0);
    Invalidate(FALSE);
    UpdateWindow();
    cadSetWaitCursor(false);
}

void CCadWindow::ZoomTo(double width, double cx, double cy) {
    engine->GetViewPort().SetWindowWidth(width, cx, cy);
    Refresh();
}

// The "lastposn" bitmap: a cross through a small square, white on black so
// that drawing it inverted twice leaves the screen as it was.
static const CBitmap& LastPositionBitmap() {
    static CBitmap bitmap;
    static const bool made = [] {
        std::uint32_t bits[kLastPointSize * kLastPointSize] = {};
        const int c = kLastPointOffset;
        for (int i = 0; i < kLastPointSize; ++i) {
            bits[c * kLastPointSize + i] = 0xFFFFFF;
            bits[i * kLastPointSize + c] = 0xFFFFFF;
        }
        for (int i = c - 6; i <= c + 6; ++i)
            for (const int edge : {c - 6, c + 6}) {
                bits[edge * kLastPointSize + i] = 0xFFFFFF;
                bits[i * kLastPointSize + edge] = 0xFFFFFF;
            }
        return bitmap.CreateBitmap(kLastPointSize, kLastPointSize, 1, 32, bits) != FALSE;
    }();
    (void)made;
    return bitmap;
}

void CCadWindow::ShowLastpt() {
    if (m_hWnd == nullptr || OutputKind != 0)
        return;
    const tPointInput& input = cadPointInput();
    int X, Y;
    engine->GetViewPort().WorldToScreen(input.lastPoint[0], input.lastPoint[1], X, Y);
    CClientDC dc(this);
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(const_cast<CBitmap*>(&LastPositionBitmap()));
    dc.BitBlt(X - kLastPointOffset, Y - kLastPointOffset, kLastPointSize, kLastPointSize, &source, 0, 0,
              SRCINVERT);
    source.SelectObject(old);
    m_lastShown = !m_lastShown;
}

void CCadWindow::gsSetPrompt(const char* text) {
    tCadLibrary& lib = cadLibrary();
    if (lib.frame == nullptr || m_hWnd == nullptr)
        return;
    lib.prompt = text != nullptr ? text : "";
    if (m_recordPrompts)
        m_standardPrompt = lib.prompt;
    PeekAndPump();
    lib.frame->SendMessage(kCadPromptMessage, reinterpret_cast<WPARAM>(lib.prompt.c_str()), 0);
}

void CCadWindow::gsSetHelpText(const char* text) {
    cadSetHelpText(text);
}

void CCadWindow::SetCoords(double x, double y) {
    tCadLibrary& lib = cadLibrary();
    if (lib.statusWindow == nullptr || lib.progressActive)
        return;
    m_lastCoords[0] = x;
    m_lastCoords[1] = y;
    const std::uint8_t* dd = engine->GetDrawingState().GetDrawingDefaults();
    const int decimals = std::clamp<int>(cadGet<std::int16_t>(dd, kCoordDecimals), 0, 15);
    char text[2][64];
    if (x != 0 && y != 0) {
        std::snprintf(text[0], sizeof text[0], "%.*f", decimals, x);
        std::snprintf(text[1], sizeof text[1], "%.*f", decimals, y);
    } else if (cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewPolarCoords) != 0) {
        // Distance and bearing from the cursor's reference point.
        const double dx = m_cursor->X() - m_cursor->AnchorX(), dy = m_cursor->Y() - m_cursor->AnchorY();
        const double bearing = dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx) * 180.0 / M_PI;
        std::snprintf(text[0], sizeof text[0], "%s", engine->FormatLength(std::hypot(dx, dy)).c_str());
        std::snprintf(text[1], sizeof text[1], "%s", cadFormatBearing(*engine, bearing, 0).c_str());
    } else {
        double world[2] = {m_cursor->X(), m_cursor->Y()};
        engine->DrawingToWorld(world[0], world[1]);
        for (int i = 0; i < 2; ++i) {
            if (cadGet<std::int16_t>(dd, ValueFormatLayout::kUnits) == kUnitsFeetInches)
                std::snprintf(text[i], sizeof text[i], "%s",
                              cadFormatDimensionValue(*engine, world[i]).c_str());
            else
                std::snprintf(text[i], sizeof text[i], "%-12.*lf", decimals, world[i]);
            text[i][20] = '\0';
        }
    }
    // Surveyors read northing first.
    const int first = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0 &&
                              cadGet<std::int16_t>(dd, kCoordOrder) == 1
                          ? 1
                          : 0;
    PeekAndPump();
    ::SendMessage(lib.statusWindow, kCadStatusTextMessage, 2, reinterpret_cast<LPARAM>(text[first]));
    ::SendMessage(lib.statusWindow, kCadStatusTextMessage, 3, reinterpret_cast<LPARAM>(text[1 - first]));
}

void CCadWindow::SetDataDirty(bool dirty) {
    engine->SetDataDirty(dirty);
    if (dirty)
        m_viewDirty = true;
}

int CCadWindow::gsExecuteFunctionFromFrontEnd(const char* line, int pointSource) {
    cadLibrary().pointSource = pointSource;
    const int result = engine->ExecuteCommandLine(line);
    cadLibrary().pointSource = 0;
    return result;
}

void CCadWindow::SetAbortFlag(bool on) {
    if (!on) {
        m_abort = false;
        return;
    }
    if (m_inputFunction != nullptr) {
        EndFunc();
        return;
    }
    m_abort = true;
    m_input->CancelInput();
    if (m_redrawing)
        cadPointInput().interrupted = 2;
}

int CCadWindow::CheckEscapePressed(int& flag, int clear) {
    flag = m_abort ? 1 : 0;
    if (clear)
        m_abort = false;
    return flag;
}

void CCadWindow::gsSetDrawMode(int code) {
    cadSetDrawModeCode(code);
}

int CCadWindow::gsSetScale(int paperIndex, double scale) {
    return cadRescale(*engine, paperIndex, scale);
}

long CCadWindow::gsSetupPenDialog(const char*, long pen, CWnd* parent) {
    return cadChoosePen(parent, this, true, static_cast<int>(pen), false);
}

std::int16_t CCadWindow::gsHatchDlg(const char* message, tHatchDialogValues& settings) {
    settings.flag = 0;
    return cadHatchDialog(Engine(), message, settings);
}

bool CCadWindow::CancelInput() {
    // A new command starts: an earlier break is over.
    cadPointInput().interrupted = 0;
    return m_input->CancelInput();
}

void CCadWindow::FunctionHook(tInputFunction function) {
    m_suspended = false;
    cadResetRubberBand(*this);
    m_canSelect = true;
    if (m_inputFunction != nullptr)
        m_inputFunction(this, kCodeEnd, 0, 0);
    m_inputFunction = function;
    if (function != nullptr) {
        m_canSelect = false;
        m_maySelect = false;
        m_cursor->Set32(CursorLayout::kHandleMode, 0);
        m_input->UpdateCursorShape();
        function(this, kCodeStart, 0, 0);
    }
}

void CCadWindow::EndFunc() {
    m_suspended = false;
    tInputFunction function = m_inputFunction;
    if (function != nullptr)
        function(this, kCodeEnd, 0, 0);
    // The function may have hooked another one while ending.
    if (m_inputFunction == function)
        m_inputFunction = nullptr;
    m_canSelect = true;
    m_maySelect = true;
    m_cursor->Set32(CursorLayout::kHandleMode, 1);
    m_input->UpdateCursorShape();
}

void CCadWindow::SuspendFunc() {
    if (!m_suspended && m_inputFunction != nullptr) {
        m_suspended = true;
        m_inputFunction(this, kCodeSuspend, 0, 0);
    }
}

void CCadWindow::ResumeFunc() {
    if (m_suspended && m_inputFunction != nullptr) {
        m_suspended = false;
        // The cursor keeps its place on the sheet; the function works in the world.
        double x = m_cursor->X(), y = m_cursor->Y();
        engine->DrawingToWorld(x, y);
        m_inputFunction(this, kCodeResume, x, y);
    }
}

void CCadWindow::NotifyFunc(short code, double x, double y) {
    if (m_inputFunction != nullptr && !m_suspended)
        m_inputFunction(this, code, x, y);
}

void CCadWindow::DLLMouseMess(short message, WPARAM wParam, LPARAM lParam) {
    double x = m_cursor->X(), y = m_cursor->Y();
    engine->DrawingToWorld(x, y);
    OnFuncMessage(message, x, y, static_cast<long>(wParam), static_cast<long>(lParam));
}

void CCadWindow::OnFuncMessage(short message, double x, double y, long, long lParam) {
    switch (message) {
        case 2028:
            NotifyFunc(kCodeMove, x, y);
            break;
        case 2029: {
            cadLibrary().pointSource = 1;
            const char letter =
                static_cast<char>(std::toupper(static_cast<unsigned char>(m_cursor->SnapLetter())));
            if (std::strchr("AEGIJNPTXZ", letter) != nullptr && letter != '\0') {
                double sx = m_cursor->X(), sy = m_cursor->Y();
                if (letter == 'P' || letter == 'T')
                    cadSnapTangentPerp(*this, sx, sy);  // recorded for the line being drawn
                else if (cadApplySnapLetter(*this, letter, sx, sy))
                    m_cursor->SetPosition(sx, sy);
            }
            // A held or arc-locked cursor takes its constrained position.
            if (m_cursor->Get16(CursorLayout::kHold) != 0 || m_cursor->Get16(CursorLayout::kArcLock) != 0) {
                cadDrag(*this, m_cursor->X(), m_cursor->Y(), 0);
                m_cursor->SetPosition(cadGet<double>(m_cursor->Record(), CursorLayout::kConstrainedX),
                                      cadGet<double>(m_cursor->Record(), CursorLayout::kConstrainedY));
                cadDrag(*this, m_cursor->X(), m_cursor->Y(), 1);
            }
            m_input->JumpToCursor();
            double wx = m_cursor->X(), wy = m_cursor->Y();
            engine->DrawingToWorld(wx, wy);
            SetCoords(wx, wy);
            NotifyFunc(kCodePoint, wx, wy);
            break;
        }
        case 2030:
            NotifyFunc(kCodeLeftUp, x, y);
            break;
        case 2031:
            NotifyFunc(kCodeLeftDouble, x, y);
            break;
        case 2032:
            if (m_inputFunction != nullptr) {
                NotifyFunc(kCodeRightDown, x, y);
            } else if (CWnd* frame = cadLibrary().frame) {
                PeekAndPump();
                frame->SendMessage(kCadContextMenuMessage, LOWORD(static_cast<std::uintptr_t>(lParam)),
                                   HIWORD(static_cast<std::uintptr_t>(lParam)));
            }
            break;
        case 2033:
            NotifyFunc(kCodeRightUp, x, y);
            break;
        case 2034:
            NotifyFunc(kCodeRightDouble, x, y);
            break;
        case 2035: {
            const tPointInput& input = cadPointInput();
            double px = input.lastPoint[0], py = input.lastPoint[1];
            engine->DrawingToWorld(px, py);
            m_lastCoords[0] = px;
            m_lastCoords[1] = py;
            if (m_inputFunction != nullptr)
                m_inputFunction(this, kCodePoint, px, py);
            break;
        }
        default:
            break;
    }
}

void CCadWindow::MoveMousePointer(int pixelX, int pixelY) {
    POINT point{pixelX, pixelY};
    ClientToScreen(&point);
    m_pointerMoved = true;
    m_pointerTarget = CPoint(pixelX, pixelY);
    SetCursorPos(point.x, point.y);
}

void CCadWindow::OnMouseMove(UINT flags, CPoint point) {
    // The move the pointer made when this window put it on a point is not the user's
    // (where the system makes none, the next move is the user's own).
    if (std::exchange(m_pointerMoved, false) && point == m_pointerTarget)
        return;
    tViewPort& vp = engine->GetViewPort();
    if (vp.GetScaleRef()[0] != 0) {
        double x, y;
        vp.ScreenToDrawing(point.x, point.y, x, y);
        cadApplyShiftConstraint(x, y, (flags & MK_SHIFT) != 0);
        cadDrag(*this, m_cursor->X(), m_cursor->Y(), 0);
        m_cursor->SetPosition(x, y);
        cadDrag(*this, x, y, 1);
        tPointInput& input = cadPointInput();
        input.currentPoint[0] = x;
        input.currentPoint[1] = y;
        if (input.waiting && m_cursor->Get16(CursorLayout::kPickMode) != 0) {
            input.waiting = 0;
            input.endedOnMove = 1;
        }
    }
    // The coordinate panes follow the mouse only when the view shows coordinates, and not
    // while the user types into a control of the control bar.
    const bool showCoordinates = cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(),
                                                      ViewDefaultsLayout::kCoordinates) != 0;
    if (showCoordinates && !ControlBarHasFocus())
        SetCoords(0, 0);
    m_input->UpdateCursorShape();
    if (!cadLibrary().holdHelpText)
        ShowScaleHelp();
    if (!m_canDrag)
        cadDragState().SetMode(kDragNone, this);
    DLLMouseMess(2028, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CCadWindow::ShowScaleHelp() {
    const std::uint8_t* dd = engine->GetDrawingState().GetDrawingDefaults();
    const tLayerTable& layers = engine->GetLayerTable();
    const double magnification = layers.MagX(layers.GetCurrentLayer());
    const int paper = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize);
    char text[200];
    std::snprintf(
        text, sizeof text, "Scale = 1:%lg  Paper = %s",
        cadGet<double>(dd, DrawingDefaultsLayout::kScale) / (magnification != 0 ? magnification : 1.0),
        paper >= 0 && paper < 18 ? kCadPaperSizes[paper] : "");
    std::string help = text;
    const std::uint8_t* grid = engine->GetDrawingState().GetRecord(kRecGridDefaults);
    if (grid != nullptr && cadGet<std::int16_t>(grid, 36) != 0 && cadGet<std::int16_t>(grid, 38) != 0) {
        const double spacing = cadGet<double>(grid, 10), shown = cadGet<double>(grid, 26);
        std::snprintf(text, sizeof text, " Grid = %lg", spacing);
        help += text;
        if (shown != spacing) {
            std::snprintf(text, sizeof text, " Display every %lg", shown);
            help += text;
        }
    } else {
        help += "  No Grid";
    }
    cadSetHelpText(help.c_str());
}

void CCadWindow::OnLButtonDown(UINT flags, CPoint point) {
    if (!m_inputEnabled)
        return;
    SetFocus();
    if (GetFunctionActive())
        DLLMouseMess(2029, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    else if (cadPointInput().waiting && cadPointInput().owner == this)
        m_pressedHere = true;  // the release gives the waiting point input its point
    else
        SelectionPress(flags);
    cadLibrary().menuFlag = false;
}

void CCadWindow::OnLButtonUp(UINT flags, CPoint point) {
    if (GetFunctionActive()) {
        DLLMouseMess(2030, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return;
    }
    ::ReleaseCapture();
    if (!(flags & MK_SHIFT))
        OnMouseMove(flags, point);
    if (!m_inputEnabled)
        return;
    tPointInput& input = cadPointInput();
    if (m_pressedHere && input.waiting && input.owner == this) {
        input.waiting = 0;
        input.accepted = 1;
        m_pressedHere = false;
        return;
    }
    if (m_pressedHere)
        SelectionRelease(flags);
    m_pressedHere = false;
}

void CCadWindow::OnLButtonDblClk(UINT flags, CPoint point) {
    if (GetFunctionActive())
        DLLMouseMess(2031, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    else
        EditAtCursor();
}

void CCadWindow::OnRButtonDown(UINT flags, CPoint point) {
    if (m_inputEnabled)
        DLLMouseMess(2032, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CCadWindow::OnRButtonUp(UINT flags, CPoint point) {
    if (m_inputEnabled)
        DLLMouseMess(2033, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CCadWindow::OnRButtonDblClk(UINT flags, CPoint point) {
    if (m_inputEnabled)
        DLLMouseMess(2034, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CCadWindow::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (CWnd* frame = cadLibrary().frame) {
        MSG msg;
        msg.hwnd = m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        frame->SendMessage(kCadKeyPressedMessage, reinterpret_cast<WPARAM>(&msg), 0);
    }
    CWnd::OnKeyDown(key, repeatCount, flags);
}

void CCadWindow::OnSysKeyUp(UINT key, UINT repeatCount, UINT flags) {
    // Alt takes the user to the menus: the cursor's figure goes and a drag
    // in progress lets the mouse go.
    ShowCursorCross(false);
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    CWnd::OnSysKeyUp(key, repeatCount, flags);
}

void CCadWindow::OnSetFocus(CWnd* oldWnd) {
    CWnd::OnSetFocus(oldWnd);
    cadPointInput().interrupted = 0;  // the library's abort request, not the engine's flag
    SetViewChangeStuff();
}

void CCadWindow::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    engine->GetViewPort().OnHScroll(code, pos, PageStep());
}

void CCadWindow::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    engine->GetViewPort().OnVScroll(code, pos, PageStep());
}

int CCadWindow::PageStep() {
    const int step = cadGet<std::int16_t>(engine->GetDrawingState().GetViewDefaults(), kViewPageStep);
    return step > 0 ? step : 20;
}
