#pragma once
// "Constants": the LO system and the y, x and height constants that point
// entry, the listings and the legacy point import add to coordinates. The LO
// system can be typed only when the caller allows it.
//
// The Vazuv library has a dialog class of the same name at the top level:
// this one lives in the Survey library's namespace, so the program, which
// loads both, never builds either library's dialog with the other's virtual
// table, and callers outside the library still see its type.

#include <memory>

#include "survey/entry/survey_dialog.h"

namespace survey {

class CConstantsDlg : public CSurveyDialog {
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

    CConstantsDlg(CWnd* parent, int lo, double y, double x, double height, bool loEditable);
    ~CConstantsDlg() override;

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

}  // namespace survey

using survey::CConstantsDlg;
