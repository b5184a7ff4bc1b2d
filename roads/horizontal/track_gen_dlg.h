#pragma once
// "Road Track Generator": the chainage range, the offset from the centre
// line, the pen and the CAD layer of a track line. OK takes them into the
// walk settings and the horizontal dialog values and stores the range and
// offset in the design file ([Vazuv] Range and Turn).

#include <memory>

#include "horizontal/alignment_dialog.h"

class CTrackGenDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 234;
    static constexpr int kStart = 1222, kStop = 1223, kOffset = 1356, kPen = 1319, kLayer = 1028;

    explicit CTrackGenDlg(CWnd* parent);
    ~CTrackGenDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
