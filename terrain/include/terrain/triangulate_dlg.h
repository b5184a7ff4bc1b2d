#pragma once
// "Triangulation Settings": the surface to triangulate, the longest triangle
// edge kept (or none, then the model's outside is thinned), and whether the
// feature lines go in before the points or with them.

#include <memory>

#include "platform/ui/dialog.h"

struct TriangulateSettings;

class CTriangulateDlg : public CDialog {
public:
    static constexpr int kResourceId = 135;
    static constexpr int kSurface = 1006, kNoLengthCheck = 1139, kLengthLabel = 10026, kMaxLength = 1138,
                         kSinglePass = 10226, kTwoPasses = 10227;

    // settings is shown, and on OK changed and written to the job's [Terrain].
    CTriangulateDlg(CWnd* parent, TriangulateSettings& settings);
    ~CTriangulateDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableLength();

    TriangulateSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
