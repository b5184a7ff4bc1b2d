#pragma once
// "Point Details" for a new point: the caller proposes the record, the user
// changes its name, position, height and surface, and OK writes the answers
// back into the caller's record and lists the point in the report window.
// The caller adds the point.

#include "platform/ui/dialog.h"
#include "point_edit_fields.h"

struct SURVCOORD;

class CInsertPointDlg : public CDialog, public PointDetailsIds {
public:
    static constexpr int kResourceId = 16121;

    // point is not owned; it must outlive the dialog.
    CInsertPointDlg(CWnd* parent, SURVCOORD* point);
    ~CInsertPointDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    SURVCOORD* m_point;
    PointDetailsFields m_fields;
};
