// The editor's life: loading the string into a working list, the window and
// its panes, the commands, and the close with its settings written back.

#include "string_ls_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/dialog_help.h"
#include "database/strings/strings_file.h"
#include "platform/ui/win_app.h"
#include "string_ls_bars.h"
#include "string_ls_graph_view.h"
#include "string_ls_text_view.h"

namespace {

// Runs a modal editing window for one string. The constructor copies the stored vertices into a
// working list with chainages laid out along the plan; RunModal creates the window, whose OnCreate
// builds bars, splitter and views, and then loops until OnClose ends it. Tool commands are turned
// into a step for the graph view, which edits the working list that the frame holds for both
// views. Settings are read while the window is being created and written back on closing, so the
// members they fill are not meaningful before OnCreate has run.
constexpr const char* kPlacementSection = "StringLSFrame";
constexpr const char* kPlacementKey = "WindowPlacement";
constexpr const char* kPaneTexts[5] = {"Chainage:", "Elevation:", "String:", "Slope:", "Ground:"};

}  // namespace

// The name is cut to 255 characters and a null name becomes empty. It must be in place before
// LoadString and FindToelineParent, because both look the string up by m_name.
CStringLSFrame::CStringLSFrame(CWnd* parent, FILE* file, const char* name) : m_parentWnd(parent), m_file(file) {
    std::snprintf(m_name, sizeof m_name, "%s", name != nullptr ? name : "");
    m_settings = stringsLSDefaultSettings();
    m_cross.capacity = kSectionCapacity;
    for (auto& section : m_groundSections) {
        section = std::make_unique<LongSection>();
    }
    LoadString();
    FindToelineParent();
}

// The window goes first, while the views it contains still exist. The views were built with a
// reference to this frame, so they are released here, before the frame's own members are
// destroyed.
CStringLSFrame::~CStringLSFrame() {
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
    m_graph.reset();
    m_text.reset();
    dbfStringsClose();
}

// Fills two parallel structures: the working list and m_sourceOf, which names the stored vertex
// behind each working one. An edit of the working list therefore leaves m_stored as read.
void CStringLSFrame::LoadString() {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(m_name, &header, m_file);
    m_closed = dbfIsStringClosed(m_file) != 0;
    m_stored = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    m_working = std::make_unique<UI_LIST>(dbfStringCompareFunc);
    if (position != 0) {
        dbfGetStringData(position, m_stored.get(), 1, 0, m_file);
    }
    // Chainages walked along the plan from the first vertex; a ring gets its
    // first vertex again at the end of the closing segment.
    CVertexEle* previous = nullptr;
    double chainage = 0;
    for (auto* v = static_cast<CVertexEle*>(m_stored->First()); v != nullptr; v = v->Next(true)) {
        // The first vertex keeps its own chainage and later ones add the plan distance from their
        // predecessor. Starting at 100, a step of 3 in x and 4 in y gives 105. Stored chainages
        // after the first are ignored.
        chainage = previous == nullptr ? v->m_chainage
                                       : chainage + std::hypot(v->m_x - previous->m_x, v->m_y - previous->m_y);
        auto* copy = new CVertexEle(v);
        copy->m_chainage = chainage;
        m_working->Add(nullptr, copy);
        m_sourceOf.push_back(v);
        previous = v;
    }
    auto* first = static_cast<CVertexEle*>(m_stored->First());
    // A square ring with sides of 10 that starts at 0 has vertices at 0, 10, 20 and 30; the
    // closing copy lands at 40. A ring of one vertex gets no copy, since previous is still first.
    if (m_closed && first != nullptr && previous != nullptr && previous != first) {
        auto* copy = new CVertexEle(first);
        copy->m_chainage = chainage + std::hypot(first->m_x - previous->m_x, first->m_y - previous->m_y);
        m_working->Add(nullptr, copy);
        m_sourceOf.push_back(first);
    }
    // A section needs two vertices. With fewer, both lists become null, which is what the graph's
    // tools test for, and m_sourceOf is emptied because its pointers refer to vertices of the
    // stored list.
    if (m_working->Count() < 2 || m_working->First() == m_working->Last()) {
        m_stored.reset();
        m_working.reset();
        m_sourceOf.clear();
        return;
    }
    auto* w0 = static_cast<CVertexEle*>(m_working->First());
    auto* wn = static_cast<CVertexEle*>(m_working->Last());
    m_startChainage = w0->m_chainage;
    m_length = wn->m_chainage - m_startChainage;
    m_maxElevation = -2147483647.0;
    m_minElevation = 2147483647.0;
    for (auto* v = w0; v != nullptr; v = v->Next(true)) {
        // Half a unit of margin on both sides keeps the range from collapsing: a level string at
        // 100 spans 99.5 to 100.5, not zero.
        m_maxElevation = std::max(m_maxElevation, v->m_z + 0.5);
        m_minElevation = std::min(m_minElevation, v->m_z - 0.5);
    }
    m_displayRows = 3;
    m_exaggeration = 5;
    m_hScale = m_vScale = 0;
    m_closingSaved = wn->m_z;
}

// Looks at the string's first leaf. If that leaf's first vertex has code z, the leaf's parent is
// the name handed to the caller; in other cases the result stays empty.
void CStringLSFrame::FindToelineParent() {
    m_toelineParent[0] = '\0';
    STR_HEADER leaf{};
    if (dbfGetLeafHeader(1, m_name, &leaf, m_file) == 0) {
        return;
    }
    const std::uint32_t position = dbfGetStringHeader(leaf.name, &leaf, m_file);
    UI_LIST vertices(dbfStringCompareFunc);
    if (position != 0) {
        dbfGetStringData(position, &vertices, 1, 1, m_file);
    }
    auto* first = static_cast<CVertexEle*>(vertices.First());
    STR_HEADER parent{};
    if (first != nullptr && first->m_code == 'z' && dbfGetParentHeader(leaf.name, &parent, m_file) != 0) {
        std::snprintf(m_toelineParent, sizeof m_toelineParent, "%s", parent.name);
    }
}

// Returns -1 when the window cannot be created, otherwise the value OnClose gave to EndModalLoop.
// The window is only hidden at the end; the destructor destroys it.
int CStringLSFrame::RunModal() {
    if (!CreateEx(0, nullptr, "Longitudinal Section", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600),
                  m_parentWnd, 0)) {
        return -1;
    }
    // The string opens fitted into the window as first laid out; the
    // views have their sizes only once the window is shown.
    FitToWindow();
    // A parent that was already disabled is left so afterwards, since somebody else disabled it.
    const bool parentEnabled = m_parentWnd != nullptr && m_parentWnd->IsWindowEnabled();
    if (parentEnabled) {
        m_parentWnd->EnableWindow(FALSE);
    }
    const int result = RunModalLoop(MLF_SHOWONIDLE);
    const bool wasActive = GetFocus() != nullptr && (GetFocus() == this || GetFocus()->GetOwner() == this);
    // The parent is enabled before this window is hidden, because Windows does not activate a
    // disabled window and would pass activation to some other one.
    if (parentEnabled) {
        m_parentWnd->EnableWindow(TRUE);
    }
    if (m_parentWnd != nullptr && wasActive) {
        m_parentWnd->BringWindowToTop();
    }
    ShowWindow(SW_HIDE);
    return result;
}

// The order matters: settings are read before the rows, pens and bars that depend on them, and the
// views exist before they are laid out. Returning -1 makes the creation, and so RunModal, fail.
int CStringLSFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1) {
        return -1;
    }
    if (!m_statusBar.Create(this)) {
        return -1;
    }
    if (!CreateBars()) {
        return -1;
    }
    for (int i = 0; i < 5; ++i) {
        UINT id = 0, style = 0;
        int width = 0;
        m_statusBar.GetPaneInfo(i, id, style, width);
        m_statusBar.SetPaneInfo(i, id, SBPS_NORMAL, 90);
        m_statusBar.SetPaneText(i, kPaneTexts[i]);
    }
    // Client area: the graph over the text band.
    stringsLSReadSettings(m_settings);
    m_displayRows = 3;
    for (int n = 0; n < kStringLSSets; ++n) {
        if (m_settings.overlay[n].enabled != 0) {
            // Bits 0 and 1 are set from the start and overlay slot n adds bit 2 + n. With slots 0
            // and 2 enabled the mask is 3 | 4 | 16 = 23.
            m_displayRows |= 1u << (2 + n);
        }
        m_groundPens[n] = m_settings.ground[n].pen;
    }
    m_graph = std::make_unique<CLongSectionGraph>(*this);
    m_text = std::make_unique<CLongSectionText>(*this);
    if (!m_splitter.CreateStatic(this, 2, 1) || !m_splitter.CreateView(0, 0, m_graph.get(), CSize(130, 100)) ||
        !m_splitter.CreateView(1, 0, m_text.get(), CSize(0, 0))) {
        return -1;
    }
    // The band's values stay under their vertices as the graph scrolls across.
    m_graph->ShareHorizontalScroll(m_text.get());
    m_graph->SetScrollSizes(MM_TEXT, CSize(100, 100));
    m_text->SetScrollSizes(MM_TEXT, CSize(100, 100));
    m_textPaneHeight = m_text->UpdateLayout(m_displayRows);
    m_splitter.SetActivePane(0, 0);
    InitialiseBars();

    SetWindowText((std::string("Long Section of String: ") + m_name).c_str());
    char placement[256] = "";
    coreGetDefault(kPlacementSection, kPlacementKey, "", placement, sizeof placement);
    WINDOWPLACEMENT wp;
    // The default is an empty text, and the window keeps its present placement when the saved one
    // cannot be parsed.
    if (stringsLSParsePlacement(placement, wp)) {
        SetWindowPlacement(&wp);
    }
    ExtractGroundLines();
    m_ready = true;
    return 0;
}

void CStringLSFrame::OnSize(UINT type, int cx, int cy) {
    CFrameWnd::OnSize(type, cx, cy);
    // Sizes can arrive before OnCreate has made the splitter, and a minimised window has no area
    // worth laying out.
    if (IsIconic() || m_splitter.m_hWnd == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const CRect area = LayOutBars(client);
    m_splitter.MoveWindow(area.left, area.top, area.Width(), area.Height());
    // The gap between the rows comes out of the graph's row, so the band
    // keeps all of its height.
    m_splitter.SetRowInfo(0, std::max(area.Height() - m_textPaneHeight - CSplitterWnd::kGap, 0), 0);
    m_splitter.RecalcLayout();
    if (m_fitMode) {
        FitToWindow();
    }
}

void CStringLSFrame::SetPane(int index, const char* text) {
    if (m_statusBar.m_hWnd != nullptr) {
        m_statusBar.SetPaneText(index, text);
    }
}

// The text is kept even while there is no prompt bar, so Prompt() can still return it. Null clears
// the prompt.
void CStringLSFrame::SetPrompt(const char* text) {
    m_prompt = text != nullptr ? text : "";
    if (m_promptBar) {
        m_promptBar->SetPrompt(m_prompt.c_str());
    }
}

void CStringLSFrame::Redraw() {
    Invalidate();
    if (m_graph && m_graph->m_hWnd != nullptr) {
        m_graph->Invalidate();
    }
    if (m_text && m_text->m_hWnd != nullptr) {
        m_text->Invalidate();
    }
}

// Choosing a tool puts the graph at that tool's first step, whatever step was under way, and shows
// the matching prompt. Ids that are not handled here go to the base class.
BOOL CStringLSFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    struct ToolCommand {
        UINT id;
        LSToolStep step;
        const char* prompt;
    };
    static constexpr ToolCommand kTools[] = {
        {ID_LS_EDIT_VERTEX, LSToolStep::EditVertex, "Edit Vertex: Indicate Vertex to edit"},
        {ID_LS_MOVE_VERTEX, LSToolStep::MovePick, "Move Vertex: Indicate Vertex to edit"},
        {ID_LS_MOVE_INTERPOLATE, LSToolStep::InterpolateStatic, "Move Vertex: Indicate static vertex"},
        {ID_LS_GRADE, LSToolStep::GradeStatic, "Grade: Indicate static vertex"},
        {ID_LS_SMOOTH, LSToolStep::SmoothStart, "Vertical Smooth: Indicate start vertex of curve"},
        {ID_LS_CURVE_LENGTH, LSToolStep::CurveStart, "Vertical Curve: Indicate start vertex of curve"},
        {ID_LS_CURVE_POINT, LSToolStep::PointCurveStart, "Vertical Curve: Indicate start vertex of curve"},
    };
    const UINT id = LOWORD(wParam);
    for (const ToolCommand& tool : kTools) {
        if (tool.id == id) {
            if (m_graph) {
                m_graph->SetTool(tool.step);
            }
            SetPrompt(tool.prompt);
            return TRUE;
        }
    }
    if (id == ID_LS_EXAGGERATION) {
        ApplyExaggeration();
        return TRUE;
    }
    if (id == ID_LS_PRINT) {
        Print();
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CStringLSFrame::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_Longsection_Dialog.htm");
    return TRUE;
}

void CStringLSFrame::OnClose() {
    if (m_crossBusy) {
        ErrorMessage("Still Extracting Ground sections", m_hWnd);
    }
    m_closing = true;
    // The bar's rows must be copied into m_settings before the settings are written, or the user's
    // latest choices there would not be saved.
    StoreBarSettings();
    stringsLSWriteSettings(m_settings);
    coreSetDefaultInt("QuickLongSection", "Flags", static_cast<int>(m_displayRows));
    WINDOWPLACEMENT wp;
    if (GetWindowPlacement(&wp)) {
        coreSetDefault(kPlacementSection, kPlacementKey, stringsLSFormatPlacement(wp).c_str());
    }
    // Without modifications nothing is asked and the result is IDCANCEL. IDYES alone raises the
    // flag behind SaveRequested; the writing is left to whoever reads it.
    int answer = IDCANCEL;
    if (m_modified) {
        answer = ConfirmMessage("Save changes?", m_hWnd);
        m_saveRequested = answer == IDYES;
    }
    EndModalLoop(answer);
}
