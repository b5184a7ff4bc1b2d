#pragma once
// "Layer Record Edit": the work layer's record at each chainage (area
// indicator, user code, template, batter flag, batter slopes, minimum
// batter offsets), edited record by record. The template is chosen by name
// from the road's template index; a name the index does not hold is refused.
// Save stores the record at the typed chainage, making the chainage and its
// layer record when missing, and stays open.

#include <memory>

#include "index/record_editor_dlg.h"

class CIXSurfEditDlg : public CIXRecordEditDlg {
public:
    static constexpr int kResourceId = 143;
    static constexpr int kAreaIndicator = 1199, kUserCode = 1200, kTemplate = 1024, kBatterFlag = 1201,
                         kSlopes = 1202, kMinOffsets = 1206;

    explicit CIXSurfEditDlg(CWnd* parent);
    ~CIXSurfEditDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    const LAYBASE& LayerRecord() const { return m_layer; }

protected:
    void ShowFields() override;
    bool StepAllowed() override { return true; }

private:
    // The number of the template named in the box, 0 for none (an empty
    // box); false, after telling the user, when no template has that name.
    bool ChosenTemplate(std::int16_t& number);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    LAYBASE m_layer{};
};
