#pragma once
// "Chainage Insertion" and "Chainage Deletion": one chainage typed at a time,
// inserted (or deleted) and listed at each press, the dialog staying open
// for the next; the first of them heads the listing. The insertion's field
// goes back to 0 after each, the deletion's keeps the value typed.

#include <memory>

#include "shell/dialog_fields.h"

// What the two dialogs differ by.
struct ChainageEntryKind {
    int resourceId;
    const char* caption;
    const char* label;
    const char* button;
    const char* tip;
    const char* help;
    const char* heading;
    const char* underline;
    bool resetAfter;
    void (*apply)(double chainage);
};

class CIXChainageEntryDlg : public CRoadHelpDialog {
public:
    static constexpr int kChainage = 1171;

    CIXChainageEntryDlg(CWnd* parent, const ChainageEntryKind& kind);
    ~CIXChainageEntryDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    const ChainageEntryKind& m_kind;
    bool m_listed = false;
};

class CIXInsertDetailsDlg : public CIXChainageEntryDlg {
public:
    static constexpr int kResourceId = 138;
    explicit CIXInsertDetailsDlg(CWnd* parent);
};

class CIXDeleteDetailsDlg : public CIXChainageEntryDlg {
public:
    static constexpr int kResourceId = 137;
    explicit CIXDeleteDetailsDlg(CWnd* parent);
};
