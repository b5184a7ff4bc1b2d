#pragma once
// CPipeImportMain: the three-page wizard reading pipes from a text file into
// the pipe sheet: the layout (delimited or fixed columns) and constants, the
// column breaks of a fixed-column file, and which column each field is
// taken from. Finish writes one row a line; the user saves them from the
// sheet. The fixed-column list asks it for its lines and breaks.

#include <memory>
#include <string>
#include <vector>

#include "core/fixed_list.h"
#include "pipes/pipe_import_fields.h"
#include "platform/ui/property_sheet.h"

class INI_LIST;
class CPipeDbSpread;
class CPipeImportSetupDlg;
class CPipeImportFixDlg;
class CPipeImportDLMDlg;

class CPipeImportMain : public CPropertySheet, public PipeImportFields, public tFixedListOwner {
public:
    // The settings of [PipeImport] read, the breaks as stored, no kind on a
    // column; the three pages added.
    CPipeImportMain(const char* title, CWnd* parent, UINT selectPage = 0);
    ~CPipeImportMain() override;

    // The file's lines, read once into the fields.
    void SetList(INI_LIST& lines);
    // Where Finish writes its rows; none writes none.
    void SetSheet(CPipeDbSpread* sheet) { m_sheet = sheet; }
    CPipeDbSpread* Sheet() const { return m_sheet; }
    // Finish: the lines into the sheet's rows, after its last row holding
    // data or, when the user agrees to overwrite, from row 1.
    void WriteRows();

    std::string FixedListText(int item) override;
    bool AddColumnBoundary(int position) override { return AddColumn(position) != 0; }
    bool RemoveColumnBoundary(int position) override { return RemoveColumn(position) != 0; }
    const std::vector<int>& ColumnBoundaries() const override { return Breaks(); }

    static constexpr int kSetupPage = 0, kFixPage = 1, kFieldsPage = 2;

private:
    std::unique_ptr<CPipeImportSetupDlg> m_setup;
    std::unique_ptr<CPipeImportFixDlg> m_fix;
    std::unique_ptr<CPipeImportDLMDlg> m_fields;
    CPipeDbSpread* m_sheet = nullptr;
};

// The IMPORTPIPEDBASE command: the sheet opened first, a file asked for and
// run through the wizard into it.
void ImportPipeDbaseCommand();
