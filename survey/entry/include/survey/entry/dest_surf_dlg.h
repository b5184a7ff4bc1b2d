#pragma once
// "Destination Surface Selection": for each surface an import file's points
// carry, the surface of the point database they go onto. It works on the
// import's surface map and the surfaces the file was seen to use; OK writes
// the listed rows into the map and, when asked, the whole map to the program
// defaults for the next import.

#include <cstdint>
#include <memory>
#include <vector>

#include "survey/entry/survey_dialog.h"

class CDestSurfDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 170;
    static constexpr int kFound = 1374, kDestination = 1005, kSaveDefaults = 1035;

    struct Row {
        int source = 0;  // 0 to 128
        std::uint16_t destination = 0;
    };

    explicit CDestSurfDlg(CWnd* parent);
    ~CDestSurfDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    void OnRowSelected();
    void ShowDestination(const Row& row);

    std::vector<Row> m_rows;
    int m_selected = -1;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
