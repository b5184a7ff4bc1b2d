#pragma once
// What the chainage and layer record editors share: stepping through the
// current road's chainages, switched-off ones included, one record shown at
// a time. Find shows the first record at or after the typed chainage,
// Previous and Next the neighbours of the record shown (nothing at the
// ends), and the scroll bar places the shown chainage between the road's
// first and last.

#include <span>

#include "core/number_edit.h"
#include "database/road/road_records.h"
#include "shell/dialog_fields.h"

class CIXRecordEditDlg : public CRoadHelpDialog {
public:
    static constexpr int kChainage = 1171, kFind = 1170, kPrevious = 1172, kNext = 1173, kScroll = 1418;
    static constexpr int kScrollEnd = 255;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;

    const CHGBASE& ChainageRecord() const { return m_record; }
    double FirstChainage() const { return m_first; }
    double LastChainage() const { return m_last; }

protected:
    CIXRecordEditDlg(const DlgTemplate& table, CWnd* parent, const char* helpTopic,
                     std::span<const DbfToolTip> tips);

    // The data fields filled from the record just read, the focus put on the
    // first of them.
    virtual void ShowFields() = 0;
    // Whether Find and Previous may go ahead.
    virtual bool StepAllowed() = 0;

    CFloatEdit& ChainageEdit() { return m_chainage; }
    CHGBASE& Record() { return m_record; }

private:
    void ShowFound(double chainage);
    void ShowRecord(unsigned number);
    void Step(bool forward);
    void PlaceThumb(double chainage);
    // The chainage edit's number as typed, unchecked.
    double TypedChainage();
    CScrollBar& Scroll();

    CFloatEdit m_chainage;
    CHGBASE m_record{};
    double m_first = 0.0;
    double m_last = 0.0;
};
