#pragma once
// "Orientation observation": the station and the observed direction (D.MMSS)
// of one orientation observation of a tacheometric set-up, the set's current
// entry; OK stores both into it and enables it.

#include <memory>

#include "survey/adjustments/tache_orientation.h"
#include "survey/entry/survey_dialog.h"

class CTacheOrientEditDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 155;
    static constexpr int kStation = 1265, kDirection = 1107;

    CTacheOrientEditDlg(CWnd* parent, const TacheOrientEntry& entry);
    ~CTacheOrientEditDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As given, or as OK took it.
    const TacheOrientEntry& Entry() const { return m_entry; }

private:
    TacheOrientEntry m_entry;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
