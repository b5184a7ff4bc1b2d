#pragma once
// CStringNamesEdit: the edit in which dialogs take a terrain string name:
// letters, digits and '_' only, at most 31 characters. '-' stays out, as
// strings files keep it for the names of sections.

#include "platform/ui/controls.h"

class CStringNamesEdit : public CEdit {
public:
    // Shows the name without the blanks around it.
    void SetName(const char* name);
    // Copies at most 31 characters and the terminator into buffer.
    void GetName(char* buffer) const;

    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
};
