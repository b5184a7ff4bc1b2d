#pragma once
// "Orientation Details": the orientation observations of a tacheometric
// set-up listed with their join bearings, corrections and distances, the
// correction they propose in D.MMSS for the user to accept or overrule, an
// observation disabled, enabled again or edited, and the proposal worked
// again after each change.

#include <memory>

#include "platform/gdi/gdi_objects.h"
#include "survey/adjustments/tache_orientation.h"
#include "survey/entry/survey_dialog.h"

class CListBox;

class CTacheOrientDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 154;
    static constexpr int kCorrection = 1107, kList = 1262, kEdit = 1263, kDisable = 1264;

    CTacheOrientDlg(CWnd* parent, const TacheOrientSet& set);
    ~CTacheOrientDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The set as edited, its correction (radians) the one OK took.
    const TacheOrientSet& Set() const { return m_set; }

private:
    CListBox& List() const;
    // The list and the proposed correction worked again, the entry selected.
    void Propose(int selected);
    void ShowToggleCaption();
    void OnToggle();
    void OnEditEntry();

    TacheOrientSet m_set;
    std::unique_ptr<CFloatEdit> m_correction;
    // The list's fixed-pitch font, made with the dialog and deleted with it.
    CFont m_font;
};
