#pragma once
// C3DPlotDlg: "3D Plot Settings", the perspective plot's model, view,
// sheet, layer, hidden lines, contours and pens. The view angles are typed
// as D.MMSS. OK stores them into the plot's settings (angles in radians)
// and the sheet size, and writes [3DPlot] View, Pens and Layer.

#include <memory>

#include "platform/ui/dialog.h"

class C3DPlotDlg : public CDialog {
public:
    static constexpr int kResourceId = 10025;
    static constexpr int kLines = 10199, kTopo = 10200, kTopoBase = 10201, kHorizontal = 10202,
                         kVertical = 10203;
    static constexpr int kHorizontalAngle = 10204, kVerticalAngle = 10205, kExaggeration = 10206;
    static constexpr int kSkip = 10207, kSheetSize = 10208, kSurface = 10209, kLayer = 10210;
    static constexpr int kHiddenLines = 10211, kContours = 10212;
    static constexpr int kHorizontalPen = 10213, kVerticalPen = 10214, kBasePen = 10215, kDesignPen = 10216,
                         kContoursPen = 10217, kNorthPen = 10218;

    explicit C3DPlotDlg(CWnd* parent);
    ~C3DPlotDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int SelectedType() const;
    // The surface list only serves the Lines model.
    void EnableSurface();
    // Whether the plot may go on with the contours asked for: with their
    // file there, or without them when the user agrees (contours then off).
    bool ContoursAgreed(int type, unsigned short surface, int& contours);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
