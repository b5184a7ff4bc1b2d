#pragma once
// What every page of the options sheet does alike: its number edits, pen
// buttons and lists are set up from a table of fields (id, kind, range,
// tool tip); becoming active loads the controls from the page's block,
// being left checks them and copies them back (a number out of range comes
// back into it with the edit's message); F1 opens the page's help topic.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control_looks.h"
#include "platform/ui/property_sheet.h"

struct OptionSettings;

enum class OptionKind { kInt, kDouble, kCheck, kText, kPen, kList };

struct OptionField {
    int id;
    OptionKind kind;
    double min = 0;  // number edits: the range; texts: the most characters
    double max = 0;
    const char* tip = nullptr;
};

// Placed rows of pen pages: a group box at (x, y), then a label and its pen
// button on each row of 14 dialog units; the next free y.
int AddPenGroup(std::vector<DlgControl>& controls, const char* caption, int x, int y,
                std::initializer_list<std::pair<const char*, int>> rows);

class COptionPage : public CPropertyPage {
public:
    COptionPage(const DlgTemplate& table, std::span<const OptionField> fields, const char* helpAnchor,
                OptionSettings* settings);
    ~COptionPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // Controls from the block (store false) or back into it (store true).
    virtual void Exchange(bool store) = 0;
    // Checks that come before any value is copied; false keeps the page.
    virtual bool Validate() { return true; }
    // Run once the values were copied back.
    virtual void AfterStore() {}
    // The road pens page has no tool tips.
    virtual bool HasToolTips() const { return true; }

    void Int(int id, int& value, bool store);
    void Double(int id, double& value, bool store);
    void Check(int id, int& value, bool store);
    void Text(int id, std::string& value, bool store);
    // A one-character field; empty (or, with commaEmpty, starting with ",") gives 0.
    void Char(int id, char& value, bool store, bool commaEmpty = false);
    void Pen(int id, int& value, bool store);
    // A drop-down list whose items stand for values; a value not among them selects fallback.
    void Choice(int id, int& value, bool store, std::span<const int> values, int fallback);

    OptionSettings* m_settings;

private:
    const OptionField* FieldOf(int id) const;
    CWnd* ControlOf(int id) const;

    std::span<const OptionField> m_fields;
    const char* m_helpAnchor;
    std::vector<std::pair<int, std::unique_ptr<CWnd>>> m_controls;
};
