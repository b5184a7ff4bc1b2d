#pragma once
// "Surface Details", the two-surface dialog the surface change and the height
// interpolation and difference share: the caller gives its caption and the
// labels of its two surfaces, and only the height commands ask the search
// distance (the dialog is made with the search-distance flag). The help page
// and the tool tips follow the caption. OK saves both surfaces to the project.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "survey/entry/survey_dialog.h"

class CSurfaceDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 150;
    static constexpr int kFromLabel = 1349, kFrom = 1248, kToLabel = 1350, kTo = 1249, kDistanceLabel = 1351,
                         kDistance = 1250;
    // A search distance taken below this is used as this.
    static constexpr double kMinimumDistance = 100;

    struct Values {
        std::string title;
        std::string fromLabel;
        std::string toLabel;
        std::uint16_t baseSurface = 1;
        std::uint16_t workSurface = 2;
        double searchDistance = 100;
    };

    CSurfaceDetailDlg(CWnd* parent, Values values, bool withSearchDistance);
    ~CSurfaceDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The values as they were given, with the surfaces and (with the flag)
    // the search distance as OK took them.
    const Values& Taken() const { return m_values; }

    // The help page and the tool tips of the dialog by its caption.
    static const char* HelpPageFor(const std::string& title);
    static std::span<const DbfToolTip> ToolTipsFor(const std::string& title);

private:
    Values m_values;
    bool m_withSearchDistance;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
