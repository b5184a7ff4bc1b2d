#pragma once
// "Kerb Editor": the kerbs of one kerb library, the current kerb's outline
// and quantity lines in a two-sheet grid, a preview of the kerb with the
// regions of its quantity formulas, kerbs added, renamed and deleted. Every
// edit goes to a work copy beside the library (its name with "b" appended;
// "Temp.krb" in the defaults folder for a library not saved yet); the
// library changes only on saving, when the finished work copy is renamed
// over it.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"
#include "templates/kerb_formula.h"
#include "templates/kerb_grid.h"
#include "templates/kerb_picture.h"

class CKerbGroup;
class CTemplateWnd;
class UI_LIST;
struct EVENT;

// "Add Kerb" (or "Rename Kerb" for a position of the library).
class CAddKerbDlg : public CDialog {
public:
    static constexpr int kResourceId = 326;
    static constexpr int kName = 1901;
    static constexpr int kNameLength = 20;

    // position: the kerb to rename, from 0; -1 adds a kerb.
    CAddKerbDlg(CWnd* parent, CKerbGroup* group, int position);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The kerb index of the added kerb after OK.
    int KerbIndex() const { return m_kerbIndex; }

private:
    CKerbGroup* m_group;
    int m_position;
    int m_kerbIndex = 0;
};

class CKerbEditorDlg : public CDialog, public KerbGridOwner {
public:
    static constexpr int kResourceId = 325;
    static constexpr int kKerbList = 1896, kOffset = 1905, kPreview = 1599, kPrompt = 1585, kCursorX = 1908,
                         kCursorY = 1730, kGrid = 1471, kAddKerb = 1902, kDeleteKerb = 1903, kRenameKerb = 1959,
                         kFormulaPen = 1907, kLoad = 1906, kSave = 1527, kSaveAs = 1900, kNew = 1532;
    // The base of a library the editor opens itself.
    static constexpr int kOwnBase = 100;

    // kerbIndex 0 and no list: stand-alone; else the list's library holding
    // that kerb, which stays the caller's.
    CKerbEditorDlg(CWnd* parent, int kerbIndex, UI_LIST* libraries);
    ~CKerbEditorDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // The buttons' and the list's actions.
    void OnAddKerb();
    void OnDeleteKerb();
    void OnRenameKerb();
    void OnLoad();
    void OnSave();
    void OnSaveAs();
    void OnNew();
    void OnKerbSelected();

    // The preview's input, in world units.
    void OnPreviewEvent(const EVENT& event);

    // The grid's requests.
    void KerbGridRedraw() override { RedrawPreview(); }
    void KerbGridDefineRegion(long row) override;
    void KerbGridTestFormula(long row) override;

    CKerbGrid* Grid() const { return m_grid.get(); }
    CKerbGroup* Library() const { return m_library; }
    CKerbGroup* WorkCopy() const { return m_work.get(); }
    int CurrentKerb() const { return m_currentKerb; }
    bool Defining() const;
    // What the preview was last given to draw.
    const KerbPicture& Picture() const { return m_picture; }
    CTemplateWnd* Preview() const { return m_preview.get(); }

private:
    bool MakeWorkCopy();
    void ReleaseWorkCopy();
    void ReleaseLibrary();
    void OpenLibrary(const std::string& path, int base);
    void FillKerbList();
    void UpdateControls();
    void LoadKerb();
    void StoreKerb();
    bool KerbChanged();
    bool LibraryChanged();
    // pressed: the user pressed "Save", so nothing is asked. False when the
    // edits could not be put in place.
    bool SaveGroup(bool pressed);
    // False when the chosen file could not be written.
    bool SaveAs();
    // Puts the finished work file in place of target; false when it is not there.
    bool PutWorkFile(const std::string& target);
    void SetTitle();
    void ClearChanged();
    double OffsetShown();
    void SetOffsetShown(double offset);
    void SetPrompt(const std::string& text);
    void RedrawPreview();
    void ResetPreviewView();
    void EndRegion();
    void CancelRegion();
    // "Volume = Length x ..." for the row's formula; false when it does not evaluate.
    bool ShowEvaluation(int type);
    void DrawPicture();

    CWnd* m_parent;
    UI_LIST* m_libraries;
    std::unique_ptr<CKerbGroup> m_ownLibrary;
    CKerbGroup* m_library = nullptr;
    std::unique_ptr<CKerbGroup> m_work;
    int m_currentKerb = 0;
    double m_offset = 0;
    bool m_libraryChanged = false;
    std::unique_ptr<CKerbGrid> m_grid;
    CKerbFormula m_formula;
    KerbPicture m_picture;
    double m_aspect = 1;
    std::unique_ptr<CTemplateWnd> m_preview;
    // The mouse was last seen over the preview: its keys go there.
    bool m_overPreview = false;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
