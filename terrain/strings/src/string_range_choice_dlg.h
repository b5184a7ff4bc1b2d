#pragma once
// "Ambiguous range": which of the two ranges between two vertices of a ring
// the next operation takes, the one crossing the ring's start and end or the
// one avoiding them; each is highlighted in the CAD window while chosen.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CStringRangeChoiceDlg : public CDialog {
public:
    static constexpr int kResourceId = 10076;
    static constexpr int kCrossing = 10375, kCrossingCount = 10377, kAvoiding = 10376, kAvoidingCount = 10378;

    // The family file at path is held open while the dialog lives; without
    // it nothing is highlighted.
    CStringRangeChoiceDlg(int start, int end, int count, const char* name, const char* path, CWnd* parent);
    ~CStringRangeChoiceDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnOption();
    // 0 the range crossing the start and end, 1 the one avoiding them.
    int Option() const { return m_option; }
    int CrossingCount() const { return m_crossing; }
    int AvoidingCount() const { return m_avoiding; }

private:
    void Highlight() const;
    int CheckedOption() const;

    int m_start, m_end, m_count;
    int m_crossing, m_avoiding;
    int m_option;
    char m_name[256] = "";
    std::string m_path;  // as long as the range holds it
    FILE* m_file = nullptr;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
