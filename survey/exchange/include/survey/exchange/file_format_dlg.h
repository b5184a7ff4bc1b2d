#pragma once
// "File Format": whether the file conversion's source and destination are in
// fixed columns or delimited.

#include "survey/entry/survey_dialog.h"

class CFileFormatDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 115;
    static constexpr int kSourceFixed = 1001, kSourceDelimited = 1002;
    static constexpr int kDestinationFixed = 1003, kDestinationDelimited = 1004;

    CFileFormatDlg(CWnd* parent, bool sourceDelimited, bool destinationDelimited);

    BOOL OnInitDialog() override;
    void OnOK() override;

    bool SourceDelimited() const { return m_sourceDelimited; }
    bool DestinationDelimited() const { return m_destinationDelimited; }

private:
    bool m_sourceDelimited;
    bool m_destinationDelimited;
};
