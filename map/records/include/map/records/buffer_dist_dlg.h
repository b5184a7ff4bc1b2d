#pragma once
// "Buffer": the distance a feature used as a selection polygon is widened
// by, 0 to 10000 drawing units. A point or line feature has no area of its
// own, so it needs a distance above 0.

#include <memory>

#include "map/database/map_dialog.h"

class CFloatEdit;

class CBufferDistDlg : public CMapDialog {
public:
    static constexpr int IDD = 155;
    static constexpr int kDistance = 3058;
    static constexpr double kLongest = 10000;
    // A distance of this size or less makes no buffer.
    static constexpr double kNoBuffer = 1e-12;

    CBufferDistDlg(bool bufferRequired, CWnd* parent);
    ~CBufferDistDlg() override;

    // The distance shown as the dialog opens; after IDOK the one taken.
    double Distance() const { return m_distance; }
    void SetDistance(double distance) { m_distance = distance; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    // No page of its own: F1 takes the window's ordinary course.
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    std::unique_ptr<CFloatEdit> m_distanceEdit;
    bool m_bufferRequired;
    double m_distance = 0;
};
