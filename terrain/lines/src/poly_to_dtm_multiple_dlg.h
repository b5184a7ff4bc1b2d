#pragma once
// "Polyline to DTM" for the polylines a crossing line met: the first
// polyline's height, the interval to the next, the last one's height shown,
// the point name and whether it goes up from polyline to polyline, the
// surface, break or feature lines and the maximum spacing.

#include <memory>

#include "platform/ui/dialog.h"
#include "poly_to_dtm_fields.h"

class CPolyDTMMultipleDlg : public CDialog, public PolyDtmFieldIds {
public:
    static constexpr int kResourceId = 10086;
    static constexpr int kFound = 1420, kStart = 1421, kInterval = 1422, kEnding = 1423, kIncrement = 1425;

    CPolyDTMMultipleDlg(CWnd* parent, int polylines);
    ~CPolyDTMMultipleDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Takes the values into the polyline settings and the job's PolyDTM and
    // PolyDTMMultiple.
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void ShowEnding();

    int m_polylines;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// PolyDTM and PolyDTMMultiple read, the dialog shown for that many
// polylines. 1 on OK, else 0.
int terrainPolyToDTMMultipleDialog(int polylines);
