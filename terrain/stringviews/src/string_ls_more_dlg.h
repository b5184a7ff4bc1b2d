#pragma once
// "Display Additional Strings": the other strings of the edited string's
// family that the long-section editor lays over its profile, five slots of
// a string name and a pen, each shown or not.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"

// One overlay slot of the long-section editor, as its settings keep it.
struct StringOverlaySlot {
    int enabled = 0;
    std::string name;
    int pen = 0;
};

class CMoreStringsDlg : public CDialog {
public:
    static constexpr int kResourceId = 10074;
    static constexpr int kSlots = 5;
    static constexpr int kChecks[kSlots] = {10358, 1301, 1300, 1299, 1302};
    static constexpr int kCombos[kSlots] = {10359, 1344, 1343, 1342, 1345};
    static constexpr int kPens[kSlots] = {1370, 1371, 1372, 1373, 1374};

    // The slots are shown and, on OK, changed with the display rows word
    // rebuilt (3, plus bit 2 + n for every slot n shown). file is the
    // editor's strings file, whose family the names come from.
    CMoreStringsDlg(CWnd* parent, FILE* file, StringOverlaySlot (&slots)[kSlots], std::uint32_t& displayRows);
    ~CMoreStringsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The names of the family's strings below its master, depth first.
    std::vector<std::string> FillFamilyNames() const;

private:
    void AddChildren(const std::string& name, std::vector<std::string>& names) const;

    FILE* m_file;
    StringOverlaySlot (&m_slots)[kSlots];
    std::uint32_t& m_displayRows;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The dialog over parent on the editor's slots: IDOK or IDCANCEL.
int terrainMoreStringsDialog(CWnd* parent, FILE* file, StringOverlaySlot (&slots)[CMoreStringsDlg::kSlots],
                             std::uint32_t& displayRows);
