#pragma once
// "Range Edit": the values the range edit applies along a range of a child
// string: for an offset string the offset calculation and the grades (or
// vertical offsets) and offsets at the range's ends, for a toeline string
// the surface it grades to, its slopes and the bank search distance.

#include <initializer_list>
#include <memory>

#include "platform/ui/dialog.h"

class CFloatEdit;
struct StringSettings;

class CStringRangeEditDlg : public CDialog {
public:
    static constexpr int kResourceId = 10081;
    static constexpr int kName = 10405, kKind = 10406, kTypeLabel = 10417, kType = 10414, kStartHead = 10407,
                         kEndHead = 10408, kStartValueLabel = 10409, kStartValue = 10411,
                         kEndValueLabel = 10329, kEndValue = 10314, kStartOffsetLabel = 10410,
                         kStartOffset = 10412, kEndOffsetLabel = 10322, kEndOffset = 10323,
                         kSurfaceLabel = 10321, kSurface = 9013, kCutLabel = 10327, kCut = 1089,
                         kFillLabel = 10328, kFill = 1090, kSearchLabel = 10310, kSearch = 1092;
    static constexpr int kTypes = 3;
    static constexpr int kVerticalOffsets = 2;  // the type whose values are vertical offsets

    // settings holds what is shown, and on OK what was entered.
    CStringRangeEditDlg(const char* name, bool toeline, StringSettings& settings, CWnd* parent = nullptr);
    ~CStringRangeEditDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnSelChangeType();

private:
    void LineUpSurfaceRows();
    bool RefuseZeroOffset(int id, double offset, const char* message);
    static bool Corrected(std::initializer_list<CFloatEdit*> fields);

    char m_name[32] = "";
    bool m_toeline;
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
