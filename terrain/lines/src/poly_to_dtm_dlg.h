#pragma once
// "Polyline to DTM": the name, height and surface of the points a polyline
// becomes, break or feature lines between them and the maximum spacing.

#include <memory>

#include "platform/ui/dialog.h"
#include "poly_to_dtm_fields.h"

struct SURVCOORD;

class CPolyDTMDlg : public CDialog, public PolyDtmFieldIds {
public:
    static constexpr int kResourceId = 10020;
    static constexpr int kHeight = 1412;

    explicit CPolyDTMDlg(CWnd* parent);
    ~CPolyDTMDlg() override;

    BOOL OnInitDialog() override;
    // Takes the values into the polyline settings and the job's PolyDTM.
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// PolyDTM read, the dialog shown; on OK the template gets the name, height
// and surface. 1 on OK, else 0.
int terrainPolyToDTMDialog(SURVCOORD& pointTemplate);
