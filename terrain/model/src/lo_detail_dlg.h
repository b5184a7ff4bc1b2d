#pragma once
// "Projection Details": the hemisphere, projection, datum and transverse
// Mercator constants of a point file that records no projection of its own.
// The dialog starts from the program's [Global] projection settings and, on
// OK, fills the caller's record only; the settings are not written.

#include <memory>

#include "platform/ui/dialog.h"

struct LOLATCONST;

class CLODetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 262;
    static constexpr int kSouthern = 1290, kNorthern = 1291, kProjection = 1292, kDatum = 1293,
                         kPrimeLongitude = 1294, kEast = 1295, kWest = 1296, kOriginLatitude = 1297,
                         kNorth = 1298, kSouth = 1299, kScaleFactor = 1300, kFalseEasting = 1301,
                         kFalseNorthing = 1302;
    // The Projection list's entries: its index - 1 is the record's projection.
    static constexpr int kLocalEntry = 0, kTransverseMercatorEntry = 1;
    // The Datum entry a Local projection fixes (counting from 0).
    static constexpr int kLocalDatumEntry = 44;

    CLODetailDlg(CWnd* parent, LOLATCONST* projection);
    ~CLODetailDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void OnProjectionChanged();
    void EnableTransverseMercator(bool enable);

    LOLATCONST* m_projection;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// Shows the dialog over the main frame on projection: 1 on OK with the record
// filled, 0 with it unchanged.
int terrainLODetailDialog(LOLATCONST* projection);
