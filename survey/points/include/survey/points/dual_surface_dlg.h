#pragma once
// "Surface Details" of the surface duplication: the surface whose points are
// copied and the surface they are copied to. OK saves both to the project.

#include <cstdint>
#include <memory>

#include "survey/entry/survey_dialog.h"

class CDualSurfaceDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 111;
    static constexpr int kProcess = 1111, kDestination = 1112;

    CDualSurfaceDlg(CWnd* parent, std::uint16_t baseSurface, std::uint16_t workSurface);
    ~CDualSurfaceDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The process and destination surfaces, as OK took them.
    std::uint16_t BaseSurface() const { return m_baseSurface; }
    std::uint16_t WorkSurface() const { return m_workSurface; }

private:
    std::uint16_t m_baseSurface;
    std::uint16_t m_workSurface;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
