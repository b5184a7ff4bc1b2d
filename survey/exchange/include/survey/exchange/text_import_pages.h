#pragma once
// The three steps of the text import wizard (text_import_dlg.h), each a
// dialog made inside the wizard on entering its step and destroyed on
// leaving it; each reaches the wizard as its parent and keeps its values
// there.

#include <functional>
#include <span>

#include "core/fixed_list.h"
#include "core/number_edit.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "survey/entry/survey_dialog.h"

class CTextImportDlg;
struct TextImportKind;

// A dialog keeps its template by reference: the wizard's and its steps' of
// each kind are made once, from the point imports' (base) with the kind's
// resource id and caption, or by make when one is given.
const DlgTemplate& surveyTextImportTemplate(const DlgTemplate& base, const TextImportKind& kind, int id,
                                            const std::function<DlgTemplate()>& make = nullptr);

class CTextImportPage : public CSurveyDialog {
public:
    // step: the step's page of the kind's help topic.
    CTextImportPage(const DlgTemplate& table, CTextImportDlg& wizard, int step, std::span<const DbfToolTip> tips);

    // Made inside the wizard over area (the wizard's client coordinates) and shown.
    BOOL CreateIn(const RECT& area);
    // "Next >": the step's values into the wizard; false keeps the step.
    virtual bool TakeValues() { return true; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The wizard ends; a step never ends itself.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    CTextImportDlg& Wizard() const { return m_wizard; }
    // The step's "Save settings as defaults" box of id shown from flag,
    // which then follows its clicks.
    void ShowSaveBox(int id, bool& flag);
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

private:
    CTextImportDlg& m_wizard;
    int m_saveBox = 0;
    bool* m_saveFlag = nullptr;
};

// Step 1: the kind of file, the import options and the preview. The
// filter, skipping and crossing check are the point imports' only; the
// geographic wizard chooses between D.MMSS and decimal degrees.
class CTextImportPage1 : public CTextImportPage {
public:
    static constexpr int kResourceId = 177;
    static constexpr int kFixedWidth = 1101, kTab = 1102, kComma = 1103, kOther = 1104;
    static constexpr int kDelimiter = 1105, kFilter = 1106, kSkipLines = 1107, kSkipCount = 1108;
    static constexpr int kCheckCrossing = 1109, kSave = 1110, kConstants = 1111;
    static constexpr int kFirstLabel = 1112, kFirstConstant = 1115;  // three of each
    static constexpr int kAdd = 1118, kMultiply = 1119, kPreview = 1120;
    static constexpr int kDmmss = 1121, kDecimalDegrees = 1122;

    explicit CTextImportPage1(CTextImportDlg& wizard);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Refused while a constant is zero in multiply mode.
    bool TakeValues() override;

private:
    void ShowPreview();
    // The filter, skipping and crossing check from the options.
    void ShowPointOptions();
    // The delimiter code of the checked kind of file, its edit open for "Other" only.
    void ApplyFileType(int button);
    // The constants open while "Apply constants" is checked, the skip count
    // while "Skip lines between imports" is.
    void EnableDependents();

    CIntEdit m_delimiter;
    CIntEdit m_skipCount;
    CFloatEdit m_constants[3];
    CListBox m_preview;
    CFont m_font;
};

// Step 2: the column breaks of a fixed-width file, clicked on its lines.
class CTextImportPage2 : public CTextImportPage {
public:
    static constexpr int kResourceId = 178;
    static constexpr int kBreakList = 1201, kSave = 1202;

    explicit CTextImportPage2(CTextImportDlg& wizard);
    BOOL OnInitDialog() override;
    CFixedList& List() { return m_list; }

private:
    CFixedList m_list;
    CFont m_font;
};

// Step 3: the value each column holds, chosen from the column's heading.
class CTextImportPage3 : public CTextImportPage {
public:
    static constexpr int kResourceId = 179;
    static constexpr int kFieldList = 1301, kSave = 1302;
    // The heading menu's commands: the slot (0 "Ignore", then the layout's items) added.
    static constexpr UINT kFirstFieldCommand = 10000;

    explicit CTextImportPage3(CTextImportDlg& wizard);
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Slot chosen from column's heading menu.
    void ChooseField(int slot, int column);

private:
    void Heading(int column);
    void EnableFinish();

    CListCtrl m_list;
};
