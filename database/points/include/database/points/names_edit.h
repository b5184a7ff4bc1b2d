#pragma once
// CNamesEdit: the edit in which the suite's dialogs take a point name. It
// keeps a name to 16 characters and refuses commas, wildcards and suffix
// characters unless the dialog allows them.

#include "platform/ui/controls.h"

class CNamesEdit : public CEdit {
public:
    void SetName(const char* name);
    // Copies at most 16 characters and the terminator into buffer.
    void GetName(char* buffer) const;
    void SetAllowCommas(bool allow);
    void SetAllowSuffixes(bool allow);
    void SetAllowWildcards(bool allow);

    void OnChar(UINT character, UINT repeatCount, UINT flags) override;

private:
    void SetPermission(unsigned char bit, bool allow);

    unsigned char m_permissions = 0;
};
