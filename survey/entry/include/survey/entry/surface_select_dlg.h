#pragma once
// "Destination Surface": the surface of the point database that new points
// go onto. In MOSS mode the strings may go to a terrain strings file instead,
// under a name typed here (OK waits for one); outside it only the surface is
// asked.

#include <cstdint>
#include <memory>
#include <string>

#include "survey/entry/survey_dialog.h"

class CSurfaceSelectDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 151;
    static constexpr int kSurface = 1005, kToSurface = 1435, kToStrings = 1436, kStringName = 1437,
                         kStringLabel = 1438;
    // The chosen surface when the strings go to a strings file.
    static constexpr std::uint16_t kStringsFile = 129;

    CSurfaceSelectDlg(CWnd* parent, std::uint16_t surface, bool moss);
    ~CSurfaceSelectDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

    std::uint16_t Surface() const { return m_surface; }
    const std::string& StringName() const { return m_stringName; }

private:
    void ShowDestinationKind();
    void EnableOk();

    std::uint16_t m_surface;
    bool m_moss;
    std::string m_stringName;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
