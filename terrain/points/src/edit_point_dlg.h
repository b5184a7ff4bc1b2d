#pragma once
// "Point Details" of a stored point: its name, position, height and surface
// changed and stored by Save, the change listed in the report window. Its
// shoulder and toe marks are kept through the edit. The point gets a new
// reference when stored.

#include "database/points/survey_coord.h"
#include "platform/ui/dialog.h"
#include "point_edit_fields.h"

class CEditPointDlg : public CDialog, public PointDetailsIds {
public:
    static constexpr int kResourceId = 16120;
    static constexpr int kSearch = 1006;

    // single: the dialog closes after storing, its Save button reads "OK".
    CEditPointDlg(CWnd* parent, unsigned ref, int single);
    ~CEditPointDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    unsigned m_ref;
    int m_single;
    unsigned short m_marks = 0;
    SURVCOORD m_point{};
    SURVCOORD m_loaded{};
    PointDetailsFields m_fields;
};
