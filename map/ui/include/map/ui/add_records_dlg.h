#pragma once
// "Add Records": how many blank records the theme browser appends to a
// table theme, 1 to 1000.

#include <memory>

#include "map/database/map_dialog.h"

class CIntEdit;

class CAddRecordsDlg : public CMapDialog {
public:
    static constexpr int IDD = 150;
    static constexpr int kNumberEdit = 3135;
    static constexpr int kFewest = 1, kMost = 1000;

    explicit CAddRecordsDlg(CWnd* parent = nullptr);
    ~CAddRecordsDlg() override;

    // The number shown as the dialog opens; after IDOK the one taken.
    int GetNumberOfRecords() const { return m_numberOfRecords; }
    void SetNumberOfRecords(int count) { m_numberOfRecords = count; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<CIntEdit> m_numberEdit;
    int m_numberOfRecords = 1;
};
