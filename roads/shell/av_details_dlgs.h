#pragma once
// The further details some area/volume processes ask for after the range:
// "Batter Details", "Dam Details", "Optimisation Details", and "Add
// Template Details" of the template added to the sections' ends. Each
// shows the area/volume values and, on OK only, takes them back and
// stores their settings.

#include <memory>

#include "shell/dialog_fields.h"

class CAVBatterDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 100;
    // Left cut, left fill, right cut, right fill.
    static constexpr int kMinimum = 1000, kSlope = 1004, kCentreLine = 1008, kShoulders = 1009,
                         kStoreBatters = 1010;

    explicit CAVBatterDetailsDlg(CWnd* parent);
    ~CAVBatterDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CAVDamDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 101;
    static constexpr int kWater = 1014;

    explicit CAVDamDetailsDlg(CWnd* parent);
    ~CAVDamDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CAVOptimumDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 102;
    static constexpr int kStrip = 1015, kTolerance = 1016, kTemplate = 1017, kBatters = 1018;

    explicit CAVOptimumDetailsDlg(CWnd* parent);
    ~CAVOptimumDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CAVTemplateDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 104;
    static constexpr int kTemplateList = 1024;

    explicit CAVTemplateDetailsDlg(CWnd* parent);
    ~CAVTemplateDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
