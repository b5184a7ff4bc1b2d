#pragma once
// The "Bitmap Dimensions" dialog of STOREBITMAP: one of four fixed image
// sizes or a custom size of 1 to 3200 pixels each way, the custom size kept
// to the view's proportions while "Maintain aspect ratio" is ticked.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadEngine;

class CAD_EXPORT CSaveBmpDimDlg : public CDialog {
public:
    static constexpr int IDD = 176;
    static constexpr int kSize320 = 2636, kSize640 = 2637, kSize800 = 2638, kSize1024 = 2639;
    static constexpr int kCustom = 2640, kKeepAspect = 2641, kWidth = 2642, kHeight = 2643;
    static constexpr unsigned kMinSize = 1, kMaxSize = 3200;

    // The ratio is the initial width over the initial height, fixed here.
    CSaveBmpDimDlg(unsigned width, unsigned height, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    // The size chosen with OK.
    unsigned GetChosenWidth() const { return m_chosenWidth; }
    unsigned GetChosenHeight() const { return m_chosenHeight; }

private:
    void EnableCustom(bool enable);
    // The other edit follows an edited one while the ratio is kept.
    void FollowEdit(int edited);

    unsigned m_width, m_height;
    unsigned m_chosenWidth = 0, m_chosenHeight = 0;
    const double m_ratio;
    bool m_following = false;
};

// STOREBITMAP: the view rendered at a chosen size and saved as a Windows
// bitmap, JPEG or TIFF by the file type chosen (PNG when the name ends in
// ".png"); 0.
CAD_EXPORT std::int32_t cadStoreBitmapCommand(tCadEngine& engine);
