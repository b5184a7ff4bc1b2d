#pragma once
// The template editor's "View" page: the template being edited drawn as a
// cross section in a preview (surface, kerbs, a dual template's pivots, a
// grid), a test ground line digitised in it, and the template tried on that
// ground with its batters and layers, each side told whether it lies in cut
// or fill at its testing point.

#include <memory>
#include <string>

#include "core/geometry_records.h"
#include "platform/ui/property_sheet.h"
#include "templates/template_editor_state.h"
#include "templates/template_test_routines.h"

class CTemplateWnd;
class CFloatEdit;
struct EVENT;

class CTemplateViewPage : public CPropertyPage {
public:
    static constexpr int kResourceId = 210;
    static constexpr int kShowGrid = 1326, kExaggeration = 1524, kSpin = 1525, kFrame = 1543, kLeftTest = 1497,
                         kRightTest = 1498, kOffset = 1546, kElevation = 1547, kAddGround = 1528, kTest = 1529;
    static constexpr int kPreviewId = 101;
    static constexpr const char* kHelpTopic = "Vazuv/Dialogs/Template_Editor_Dialog.htm#Template_Editor_View_Page";

    // The editor's state: the record, the ground line and design section and
    // the kerb libraries; it outlives the page.
    explicit CTemplateViewPage(TemplateEditorState& state);
    ~CTemplateViewPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnDestroy() override;

    // The design section made anew from the record, every point in offset order.
    void BuildDesignSection();
    // The design section rebuilt and shown; rehook also puts the page's
    // callback on the preview and fits its view to the section.
    void RefreshView(bool rehook);
    void DrawTemplateView();
    void OnPreviewEvent(const EVENT& event);

    void OnAddGround();
    void OnTest();
    void OnShowGrid();
    // A spin to position: true when taken (1 to 10).
    bool OnSpin(int position);

    CTemplateWnd* Preview() const { return m_preview.get(); }
    PNT_2D_record TestingOffsets() const { return m_testOffsets; }
    const XAREA& TestSettings() const { return m_area; }
    const std::string& TestLineText() const { return m_testText; }
    bool GridShown() const { return m_showGrid; }
    double GridAcross() const { return m_gridX; }
    double GridUp() const { return m_gridY; }
    int GridPen() const { return m_gridPen; }
    int LayerPen() const { return m_layerPen; }
    int KerbPen() const { return m_kerbPen; }

private:
    void DrawKerbs();
    void DrawLayers();
    void WriteTestLines();
    // One side's line; false when the side's break point or the counted
    // design point is missing.
    bool WriteTestLine(int side);

    TemplateEditorState& m_state;
    std::unique_ptr<CTemplateWnd> m_preview;
    std::unique_ptr<CFloatEdit> m_offsetField;
    std::unique_ptr<CFloatEdit> m_elevationField;
    XAREA m_area{};
    bool m_showGrid = false;
    double m_gridX = 5.0;
    double m_gridY = 5.0;
    int m_gridPen = 2;
    int m_layerPen = 1;
    int m_kerbPen = 8;
    PNT_2D_record m_testOffsets{0.0, 0.0};
    std::string m_testText;
};

// The view page the preview's events go to; null while none is shown.
CTemplateViewPage* roadTemplateViewPage();
