#pragma once
// "Theme Buffer": the theme to buffer, the new theme's name (refused while a
// theme or either of its tables holds it) and the buffer distance.

#include <memory>
#include <string>

#include "map/database/map_dialog.h"

class CFloatEdit;

class CThemeBufferDlg : public CMapDialog {
public:
    static constexpr int IDD = 124;
    static constexpr int kThemes = 3042;
    static constexpr int kNewName = 3057;
    static constexpr int kDistance = 3058;
    static constexpr int kLongestName = 80;
    static constexpr double kLongest = 10000;

    explicit CThemeBufferDlg(CWnd* parent);
    ~CThemeBufferDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After IDOK.
    const std::string& ThemeName() const { return m_themeName; }
    const std::string& NewName() const { return m_newName; }
    double Distance() const { return m_distance; }

private:
    std::unique_ptr<CFloatEdit> m_distanceEdit;
    std::string m_themeName;
    std::string m_newName;
    double m_distance = 10.0;
};
