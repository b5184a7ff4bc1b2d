#pragma once
// "Kerb Settings": the kerbs of the template under test at its shoulders
// (and on a dual carriageway its medians), typed by name or chosen through
// the kerb selector. The template's four kerb indexes change only on OK,
// once every name shown is a kerb of the libraries.

#include <array>

#include "platform/ui/dialog.h"

class UI_LIST;
struct TEMPLATE;

class CKerbSettingsDlg : public CDialog {
public:
    static constexpr int kResourceId = 321;
    static constexpr int kDualPicture = 319, kSinglePicture = 320;
    static constexpr int kDualPictureControl = 1894, kSinglePictureControl = 1895;
    // Name fields and their "..." buttons.
    static constexpr int kLeftShoulder = 1889, kLeftShoulderButton = 1890;
    static constexpr int kLeftMedian = 1731, kLeftMedianButton = 1891;
    static constexpr int kRightMedian = 1732, kRightMedianButton = 1892;
    static constexpr int kRightShoulder = 1730, kRightShoulderButton = 1893;

    // groups: the libraries the names are found in (not owned); the
    // template's kerbs are replaced on OK. parent null: the main frame.
    CKerbSettingsDlg(UI_LIST* groups, TEMPLATE* templ, CWnd* parent);
    ~CKerbSettingsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // A "..." button: the selector on that kerb (0 left shoulder, 1 right
    // shoulder, 2 left median, 3 right median).
    void ChooseKerb(int kerb);
    // The kerb indexes while the dialog is open, in the order above.
    const std::array<int, 4>& Kerbs() const { return m_kerbs; }

private:
    UI_LIST* m_groups;
    TEMPLATE* m_template;
    std::array<int, 4> m_kerbs{};
};

// Registers the pictures of the dual ("#319") and the single ("#320")
// carriageway unless they are there.
void roadRegisterKerbPictures();
