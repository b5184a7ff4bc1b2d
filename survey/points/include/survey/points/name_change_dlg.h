#pragma once
// "Name Details": the name the name change gives the points it processes, and
// whether the name goes up by one after each point ("P1", "P2", ...).

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CNameChangeDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 135;
    static constexpr int kName = 1113, kIncrement = 1026;

    CNameChangeDlg(CWnd* parent, std::string name, bool increment);
    ~CNameChangeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As OK took them; as given before.
    const std::string& Name() const { return m_name; }
    bool Increment() const { return m_increment; }

private:
    std::string m_name;
    bool m_increment;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
