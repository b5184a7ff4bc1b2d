#pragma once
// The offset list the full layer check and the tolerance check share: an
// offset field, Add and Remove, and the list the offsets are shown in, in
// the order added. OK is enabled while the list holds an offset.

#include <string>
#include <vector>

#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CSetOutOffsetList {
public:
    static constexpr int kOffset = 1038, kAdd = 1039, kRemove = 1040, kList = 1041;

    // format: how an added offset is shown; limit: the most offsets listed.
    CSetOutOffsetList(const char* format, int limit) : m_format(format), m_limit(limit) {}

    void Attach(CDialog& dialog);
    // Add or Remove pressed: true when the command was theirs.
    bool OnCommand(CDialog& dialog, int id);
    // The offsets listed, read back as numbers.
    std::vector<double> Offsets() const;

private:
    const char* m_format;
    int m_limit;
    CFloatEdit m_offset;
    CListBox m_list;
};

// Enables OK and a list's Remove while the list holds lines; focus goes
// back to the field the user types the next entry in.
void roadEnableListButtons(CDialog& dialog, const CListBox& list, int removeId, int focusId);
