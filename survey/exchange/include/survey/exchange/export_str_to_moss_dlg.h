#pragma once
// "Select String to export. ": the project's terrain string families
// ([TerrainStrings] StrName1 to 64) in a tree, each with the chain of first
// children of its file's head string below it. OK gives the chosen string
// and the family it belongs to (empty when a family itself was chosen).

#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CExportStrToMoss : public CSurveyDialog {
public:
    static constexpr int kResourceId = 186;
    static constexpr int kTree = 1001;

    explicit CExportStrToMoss(CWnd* parent);
    ~CExportStrToMoss() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const std::string& Family() const { return m_family; }
    const std::string& Selected() const { return m_selected; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    std::string m_family;
    std::string m_selected;
};

// Runs the dialog; on OK family and selected take its results and 1 is
// returned, else 0 with both unchanged.
int surveyExportStrToMossDialog(std::string& family, std::string& selected);
