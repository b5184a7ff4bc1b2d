#pragma once
// "Volume Calculation Details": the range, start volume, topsoil, bulking
// or compaction and the two layers of a volume listing. Once the listing
// has begun only the next stop, topsoil and factor are asked for, and
// "Results to Output" ends it with the totals. The base layer is locked
// while the batter layer's sections in the range hold results worked from
// their base (dump, connect, dam, footprint).

#include <memory>

#include "shell/dialog_fields.h"

class CAVVolumeDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 105;
    static constexpr int kStart = 1019, kStop = 1020, kStartVolume = 1025, kTopsoil = 1026, kFactor = 1027,
                         kBaseLayer = 1030, kBatterLayer = 1028, kSpreadsheet = 1023, kResults = 1029,
                         kExplain = 1960, kStartLabel = 1385, kStartVolumeLabel = 1386, kBaseLabel = 1387,
                         kBatterLabel = 1388;

    explicit CAVVolumeDetailsDlg(CWnd* parent);
    ~CAVVolumeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The base layer combo enabled unless the batter layer's sections lock it.
    void LockBaseLayer();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// Whether a section of the open road from start to stop holds a batter
// layer record whose results were worked from its base layer (state above
// 2 but not 6), so that another base would not fit them.
bool roadBatterRecordsFixBase(double start, double stop, short batterLayer);
