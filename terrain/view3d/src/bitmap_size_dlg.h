#pragma once
// "Bitmap Dimensions": the pixel size of a saved 3D view image, typed or
// one of four presets, and whether the image keeps the incoming aspect
// ratio or takes the new size's.

#include <memory>

#include "view3d_small_dlg.h"

class CBitmapSizeDlg : public CView3DSmallDlg {
public:
    static constexpr int kResourceId = 10016;
    static constexpr int kCustom = 10136, k320x200 = 10137, k640x480 = 10138, k800x600 = 10139,
                         k1024x768 = 10140, kKeepAspect = 10141, kWidth = 10142, kHeight = 10143;

    // The aspect ratio starts as width / height.
    CBitmapSizeDlg(int width, int height, CWnd* parent);
    ~CBitmapSizeDlg() override;

    // After OK: the chosen size and the aspect ratio to render with.
    int m_width;
    int m_height;
    double m_aspectRatio;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ApplySizeChoice();

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
