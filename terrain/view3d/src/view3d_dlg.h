#pragma once
// CView3D: the modal "3D View" dialog: the four settings pages on its left,
// the OpenGL view in its centre and the height colour bar with its eleven
// labels on its right. The 3D view command runs it on the view file it wrote.
// Without a view (its creation failed) the pages only change the records
// and the labels keep "9999".

#include <memory>
#include <string>

#include "platform/ui/dialog.h"
#include "view3d_settings.h"

class CViewWnd;
class CSizablePropertySheet;
class C3DViewP1Dlg;
class C3DViewP2Dlg;
class C3DViewP3Dlg;
class C3DViewP4Dlg;

class CView3D : public CDialog {
public:
    static constexpr int kSheetArea = 10073, kViewArea = 10072, kColourBar = 10144, kFirstHeightLabel = 10145,
                         kHeightLabels = 11;
    static constexpr UINT kViewWindowId = 101;
    // Sent by the view: after a mouse navigation step, and after it built its surfaces.
    static constexpr UINT kRefreshViewPageMessage = WM_APP, kUpdateHeightLabelsMessage = WM_APP + 1;

    CView3D(CWnd* parent, const char* viewFile, int dualSurface);
    ~CView3D() override;

    // The view window; null when its creation failed.
    CViewWnd* View() const { return m_view.get(); }
    ViewParams& View3DParams() { return m_viewParams; }
    MaterialParams& Material() { return m_material; }
    LightingParams& Lighting() { return m_lighting; }
    CSizablePropertySheet* Sheet() const;

    BOOL OnInitDialog() override;
    // "Apply": the first three pages committed and the view brought up to them; the dialog stays.
    void OnOK() override;
    // "Close", stopping a fly-through first.
    void OnCancel() override;
    // The view goes before the dialog's window.
    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    LRESULT OnRefreshViewPage();
    LRESULT OnUpdateHeightLabels();
    // The colour bar painted again with the view's colour ramp.
    void PaintColourBar();

protected:
    // The shown page's controls first, as its tabs would be.
    CWnd* ScriptItem(int id) const override;

private:
    // Paints over the colour bar's frame each time it paints.
    void DrawColourBar(CDC& dc);
    void LoadSettings();
    void MakeSheet();
    bool MakeView();
    RECT ChildRect(int id) const;

    CWnd* m_parent;
    std::string m_viewFile;
    int m_dualSurface = 0;
    std::unique_ptr<CViewWnd> m_view;
    ViewParams m_viewParams{};
    MaterialParams m_material{};
    LightingParams m_lighting{};
    SIZE m_leastClient{};  // the dialog's client size after creation
    SIZE m_lastClient{};   // 0 by 0 until known
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
