#pragma once
// "Super Settings": how the road's superelevation develops (the TRH
// rotation or camber straight to full), where its transition curve begins,
// the RSA or UK formula of runoff and transition lengths with the RSA lane
// factor and the UK rate q, and the lane width of preliminary transitions.
// OK writes them to the road's design file and to the criteria file, or to
// the program settings without one.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class TINIFile;

class CDesSuperSettingsDlg : public CDialog {
public:
    static constexpr int kResourceId = 294;
    static constexpr int kLaneWidth = 1847, kTransitionStart = 1668, kDevelopment = 1667, kRsa = 1802,
                         kUk = 1803, kLaneFactor = 1341, kQFactor = 1804;

    // criteriaFile: the criteria dialog's file, "<none>" (or empty) for the program settings.
    CDesSuperSettingsDlg(CWnd* parent, const char* criteriaFile);
    ~CDesSuperSettingsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    // The picture and tip of a picture button for its state.
    void ShowState(int id);
    // RSA takes the lane factor, UK the rate q.
    void ApplyMethod();
    std::string ReadText(const char* key, const char* fallback) const;
    int ReadInt(const char* key, int fallback) const;
    double ReadDouble(const char* key, double fallback) const;

    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<TINIFile> m_criteria;
    bool m_developmentAtOpening = true;
};
