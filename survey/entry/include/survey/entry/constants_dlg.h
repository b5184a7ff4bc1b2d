#pragma once
// "Constants": the LO system and the y, x and height constants that point
// entry, the listings and the legacy point import add to coordinates. The LO
// system can be typed only when the caller allows it.
//
// The Vazuv library has a dialog class of the same name: this one's virtual
// table and type stay inside the Survey library, so neither library's dialog
// is ever built with the other's.

#include <memory>

#include "survey/entry/survey_dialog.h"

class [[gnu::visibility("hidden")]] CConstantsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 106;
    static constexpr int kLo = 1073, kLoLabel = 1310;
    static constexpr int kY = 1038, kX = 1039, kHeight = 1040;
    static constexpr int kYLabel = 1307, kXLabel = 1308, kHeightLabel = 1309;

    struct Values {
        int lo = 0;
        double y = 0.0;
        double x = 0.0;
        double height = 0.0;
    };

    [[gnu::visibility("default")]] CConstantsDlg(CWnd * parent, int lo, double y, double x, double height,
                                                 bool loEditable);
    [[gnu::visibility("default")]] ~CConstantsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As shown, or as OK took them.
    const Values& Taken() const {
        return m_values;
    }

private:
    Values m_values;
    bool m_loEditable;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
