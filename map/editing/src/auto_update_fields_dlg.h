#pragma once
// "AutoUpdate Fields": which values the browser's selected objects get from
// their geometry. Only the boxes the theme's kind and fields allow are
// enabled.

#include <string>

#include "map/database/map_dialog.h"

class CAutoUpdateFieldsDlg : public CMapDialog {
public:
    static constexpr int IDD = 148;
    static constexpr int kArea = 3127;
    static constexpr int kPerimeter = 3128;
    static constexpr int kLength = 3129;
    static constexpr int kCentroid = 3130;
    static constexpr int kAngle = 3131;

    explicit CAutoUpdateFieldsDlg(CWnd* parent);

    void SetTheme(const std::string& themeName) { m_themeName = themeName; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After IDOK: the boxes checked.
    bool Area() const { return m_area; }
    bool Length() const { return m_length; }
    bool Perimeter() const { return m_perimeter; }
    bool Centroid() const { return m_centroid; }
    bool Angle() const { return m_angle; }

private:
    std::string m_themeName;
    bool m_area = false;
    bool m_length = false;
    bool m_perimeter = false;
    bool m_centroid = false;
    bool m_angle = false;
};
