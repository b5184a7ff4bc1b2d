#pragma once
// CTextImportDlg, "Import ASCII File": the wizard in which the user tells
// the ASCII point imports how their text file is laid out; with another
// kind (text_import_kind.h) the breakline or geographic import's. It shows the
// file's first lines and makes its three steps in turn inside itself, each
// a dialog of its own destroyed on leaving it: the options (the import
// options' delimiter, filter, skipping and constants), the column breaks of
// a fixed-width file, and which column holds which value of a point. Finish
// turns breaks and columns into the layout and may keep them all as the
// defaults of the next import.

#include <memory>
#include <string>
#include <vector>

#include "core/fixed_list.h"
#include "survey/entry/survey_dialog.h"
#include "survey/exchange/text_import_columns.h"
#include "survey/exchange/text_import_fields.h"
#include "survey/exchange/text_import_kind.h"
#include "survey/exchange/text_import_preview.h"

class CTextImportPage;

// The "Save settings as defaults" box of each step; all start off.
struct TextImportSaving {
    bool options = false;
    bool breaks = false;
    bool fields = false;
};

class CTextImportDlg : public CSurveyDialog, public tFixedListOwner {
public:
    static constexpr int kResourceId = 176;
    static constexpr int kInstruction = 1001, kPageArea = 1002, kBack = 1003, kNext = 1004;
    // Finish is the OK button.
    static constexpr int kFinish = IDOK;
    enum Step { kOptionsStep = 0, kBreaksStep = 1, kFieldsStep = 2 };

    // The wizard for the import's file (the import record's file name) and
    // the import options (and the D.MMSS switch) as its settings runner read
    // them; layout the layout the runner loaded.
    CTextImportDlg(CWnd* parent, const ASCII_LAYOUT& layout, const TextImportKind& kind = kPointImportKind);
    ~CTextImportDlg() override;

    // A file that cannot be read ends the wizard at once, cancelled.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // Finish, from the last step only: the layout built, the import options
    // (and the D.MMSS switch) taken and the defaults kept in the kind's
    // section as the steps' boxes say.
    void OnOK() override;
    void OnDestroy() override;

    // After Finish: the layout filled.
    const ASCII_LAYOUT& Layout() const { return m_layout; }

    // What the steps share.
    const TextImportKind& Kind() const { return m_kind; }
    const TextImportPreview& Preview() const { return m_preview; }
    ASCII_OPTIONS& Options() { return m_options; }
    // Degrees as packed D.MMSS: the geographic wizard's choice.
    bool& Dmmss() { return m_dmmss; }
    TextFileType FileType() const { return surveyTextFileType(m_options); }
    // The text of a column of a preview line as the steps show it (-1 the
    // whole line); empty beyond the preview.
    std::string CellText(int line, int column) const;
    TextImportFields& Fields() { return m_fields; }
    TextImportSaving& Saving() { return m_saving; }
    void SetInstruction(const char* text);
    void EnableButtons(bool back, bool next, bool finish);
    Step CurrentStep() const { return m_step; }
    CTextImportPage* Page() const { return m_page.get(); }

    // The break list of the fixed-width step asks for its lines and breaks.
    std::string FixedListText(int item) override;
    // Refused with "Exceeded maximum column count" once 64 are set.
    bool AddColumnBoundary(int position) override;
    bool RemoveColumnBoundary(int position) override;
    const std::vector<int>& ColumnBoundaries() const override { return m_breaks.Breaks(); }

protected:
    // The shown step's controls first.
    CWnd* ScriptItem(int id) const override;

private:
    void ShowStep(Step step);
    void Next();
    void Back();

    const TextImportKind& m_kind;
    ASCII_LAYOUT m_layout;
    ASCII_OPTIONS m_options;
    bool m_dmmss;
    std::string m_fileName;
    TextImportPreview m_preview;
    ColumnBreakList m_breaks;
    TextImportFields m_fields;
    TextImportSaving m_saving;
    Step m_step = kOptionsStep;
    std::unique_ptr<CTextImportPage> m_page;
};
