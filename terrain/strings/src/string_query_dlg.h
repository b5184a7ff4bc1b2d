#pragma once
// "Query String": a string's head (name, children, vertices, code and
// identifier) with its name and its family's closed flag open to change.

#include <memory>
#include <string>

#include "database/strings/string_records.h"
#include "platform/ui/dialog.h"

class CStringQueryDlg : public CDialog {
public:
    static constexpr int kResourceId = 10069;
    static constexpr int kName = 10339, kChild1 = 10340, kChild2 = 10341, kVertices = 10342, kCode = 10343,
                         kIdentifier = 10344, kClosed = 10392;

    // vertices counts all the string's blocks, which the head's own count
    // cannot hold past 32,767; closed is read now and written on OK.
    CStringQueryDlg(const STR_HEADER& header, int vertices, int* closed, CWnd* parent);
    ~CStringQueryDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The name OK accepted.
    const std::string& NewName() const { return m_newName; }

private:
    STR_HEADER m_header;
    int m_vertices;
    int* m_closed;
    std::string m_newName;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
