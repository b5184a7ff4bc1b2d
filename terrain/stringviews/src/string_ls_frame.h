#pragma once
// CStringLSFrame: the string long-section editor. A modal frame over the
// main window on a working copy of one string family: the string against
// chainage, the ground of up to five surfaces under it, the family's cross
// section at the cursor; every accepted edit goes to the working file at
// once and the family is recalculated.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "core/ui_list.h"
#include "database/road/long_section.h"
#include "database/strings/cross_section_from_strings.h"
#include "database/strings/xsection.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/splitter_wnd.h"
#include "platform/ui/status_bar.h"
#include "string_ls_settings.h"

class CStringLSBar;
class CStringLSToolBar;
class CStringPromptBar;
class CStringCrossWnd;
class CLongSectionGraph;
class CLongSectionText;
class CVertexEle;

// The tool bar's commands.
constexpr UINT ID_LS_EDIT_VERTEX = 32771;
constexpr UINT ID_LS_MOVE_VERTEX = 32772;
constexpr UINT ID_LS_MOVE_INTERPOLATE = 32773;
constexpr UINT ID_LS_GRADE = 32774;
constexpr UINT ID_LS_EXAGGERATION = 32775;
constexpr UINT ID_LS_SMOOTH = 32776;
constexpr UINT ID_LS_CURVE_LENGTH = 32777;
constexpr UINT ID_LS_CURVE_POINT = 32779;
constexpr UINT ID_LS_PRINT = 32780;

// The family as the cross section reads it, kept while the file stays as it
// was (until the next save), so a mouse move reads nothing from the file.
struct StringLSFamily {
    bool found = false;  // a master header was found
    bool mString = false;
    STR_HEADER master{};
    STR_HEADER firstChild{};
    // The first child's vertices, chainages walked along its plan.
    std::unique_ptr<UI_LIST> firstChildVertices;
    // With exactly one child below the first child: the side of that
    // string's first offset (-1, +1; 0 when it has no vertex).
    double side = 0;
    tStringFamilyCopy strings;
};

class CStringLSFrame : public CFrameWnd {
public:
    // Loads the string from the open working file (not owned).
    CStringLSFrame(CWnd* parent, FILE* file, const char* name);
    ~CStringLSFrame() override;

    // Creates the window "Longitudinal Section" owned by the parent, which is
    // disabled while the loop runs; the answer of "Save changes?" (IDCANCEL
    // when nothing changed).
    int RunModal();
    bool SaveRequested() const { return m_saveRequested; }

    // Views and bars.
    void Redraw();
    void FitToWindow();
    // rect in graph logical pixels.
    void ZoomToRect(const CRect& rect);
    // x, y in logical pixels of the graph (textView 0) or the text view (1).
    void UpdateStatus(int textView, int x, int y);
    void SetPrompt(const char* text);
    void SaveAndRecalculate();
    // The print dialog, then one page "String Long Section".
    void Print();
    void ExtractGroundLines();
    void UpdateCrossSection(double chainage);
    bool IsExtracting() const { return m_extracting; }
    // The string bar's cross-section window: it is given the five ground
    // sections now and the section with its view at every readout.
    void SetCrossWindow(CStringCrossWnd* window);

    // Read access.
    bool IsModified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    bool IsReady() const { return m_ready; }
    bool IsBusy() const { return m_busy; }
    double HorizontalScale() const { return m_hScale; }
    double VerticalScale() const { return m_vScale; }
    double Exaggeration() const { return m_exaggeration; }
    double MinimumElevation() const { return m_minElevation; }
    double MaximumElevation() const { return m_maxElevation; }
    double Length() const { return m_length; }
    double StartChainage() const { return m_startChainage; }
    unsigned DisplayRows() const { return m_displayRows; }
    const StringLSSettings& Settings() const { return m_settings; }
    StringLSSettings& Settings() { return m_settings; }
    UI_LIST* StoredVertices() const { return m_stored.get(); }
    UI_LIST* WorkingVertices() const { return m_working.get(); }
    UI_LIST* GroundLine(int n) const { return m_groundLines[n].get(); }
    const XSECTION& CrossSection() const { return m_cross; }
    LongSection* GroundSection(int n) const { return m_groundSections[n].get(); }
    const char* StringName() const { return m_name; }
    int TextPaneHeight() const { return m_textPaneHeight; }
    bool FitMode() const { return m_fitMode; }
    bool IsClosing() const { return m_closing; }
    FILE* StringsFile() const { return m_file; }
    CLongSectionGraph* Graph() const { return m_graph.get(); }
    CLongSectionText* Text() const { return m_text.get(); }
    CStatusBar& StatusBar() { return m_statusBar; }
    const std::string& Prompt() const { return m_prompt; }
    // The cross-section view last handed to the string bar's window: left
    // and right offset, top and bottom level.
    const double* CrossView() const { return m_crossView; }
    // The overlay slot's string as the graph draws it: read from the file
    // and aligned to the working vertices once, again after a save or when
    // the slot names another string; null when the slot shows nothing.
    const UI_LIST* OverlayString(int slot);
    int GroundPen(int n) const { return m_groundPens[n]; }

    // The bars: made with the window, filled once the settings are read;
    // the string bar's rows go back into the ground line sets.
    bool CreateBars();
    void InitialiseBars();
    void StoreBarSettings();
    // The bars along the client's sides; the rest is the views'.
    CRect LayOutBars(const CRect& client);
    // "More Strings": the overlay slots chosen, then the editor refits.
    void ShowMoreStrings();
    CStringLSToolBar* ToolBar() const { return m_toolBar.get(); }
    CStringLSBar* StringBar() const { return m_stringBar.get(); }
    CStringPromptBar* PromptBar() const { return m_promptBar.get(); }

    // Read by the caller after the run: the toeline's parent, or empty.
    char m_toelineParent[32] = "";

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // A family string's vertices with chainages walked along the plan from
    // its first vertex's (null when it is not found).
    std::unique_ptr<UI_LIST> ReadFamilyString(const char* name) const;

private:
    void LoadString();
    void FindToelineParent();
    void ApplyExaggeration();
    void ZoomAboutMouse(double factor);
    void LayoutViews();
    void ShowCrossSection();
    void SetPane(int index, const char* text);
    const StringLSFamily& Family();

    bool m_modified = false;
    bool m_ready = false;
    bool m_busy = false;
    double m_hScale = 0;
    double m_vScale = 0;
    double m_exaggeration = 5;
    double m_minElevation = 0;
    double m_maxElevation = 0;
    double m_length = 0;
    unsigned m_displayRows = 3;
    StringLSSettings m_settings;
    std::unique_ptr<UI_LIST> m_stored;
    std::unique_ptr<UI_LIST> m_working;
    std::unique_ptr<UI_LIST> m_groundLines[kStringLSSets];
    XSECTION m_cross{};
    std::unique_ptr<LongSection> m_groundSections[kStringLSSets];
    char m_name[256] = "";
    int m_textPaneHeight = 0;
    CStatusBar m_statusBar;
    CSplitterWnd m_splitter;
    bool m_fitMode = false;
    bool m_crossBusy = false;
    bool m_closing = false;
    bool m_readoutBusy = false;
    bool m_extracting = false;
    CWnd* m_parentWnd = nullptr;
    FILE* m_file = nullptr;
    double m_startChainage = 0;
    bool m_saveRequested = false;

    std::unique_ptr<CLongSectionGraph> m_graph;
    std::unique_ptr<CLongSectionText> m_text;
    std::string m_prompt;
    CStringCrossWnd* m_crossWnd = nullptr;
    double m_crossView[4] = {};
    int m_groundPens[kStringLSSets] = {};
    // Stored vertex each working vertex was copied from (the closing copy of
    // a ring names the first).
    std::vector<CVertexEle*> m_sourceOf;
    bool m_closed = false;
    std::unique_ptr<StringLSFamily> m_family;
    // The closing copy's height as last saved.
    double m_closingSaved = 0;
    std::unique_ptr<CStringLSToolBar> m_toolBar;
    std::unique_ptr<CStringLSBar> m_stringBar;
    std::unique_ptr<CStringPromptBar> m_promptBar;
    // The section line and surface each ground section was last extracted
    // along: a cursor that stays on one vertex extracts nothing again.
    struct GroundSectionLine {
        bool known = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int surface = 0;
    };
    GroundSectionLine m_groundSectionLines[kStringLSSets];
    struct OverlayCopy {
        bool read = false;
        std::string name;
        std::unique_ptr<UI_LIST> vertices;
    };
    OverlayCopy m_overlays[kStringLSSets];
};
