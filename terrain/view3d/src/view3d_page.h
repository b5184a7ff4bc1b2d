#pragma once
// What the four pages of the 3D view dialog share: the link to the view
// window (none until it exists), the initialised and changed flags, the
// controls' tips while the library's tips are on, F1 opening the page's
// part of the dialog's help page, and number fields stepped by their spin
// buttons, a step that would leave the field's range leaving it as it is
// (or, for a field that wraps, going round to the other end).

#include <vector>

#include "core/number_edit.h"
#include "dialog_tool_tips.h"
#include "platform/ui/property_sheet.h"

class CViewWnd;

class C3DViewPage : public CPropertyPage {
public:
    // The help page of the dialog and its pages.
    static constexpr const char* kHelpPage = "Terrain/Dialogs/3D_View_Dialog.htm";

    C3DViewPage(const DlgTemplate& pageTemplate, const char* helpAnchor, tToolTipText tips);

    void SetView(CViewWnd* view) { m_view = view; }
    CViewWnd* GetView() const { return m_view; }
    bool IsInitialised() const { return m_initialised; }
    bool IsChanged() const { return m_changed; }

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // Copies the controls into the record when the page is initialised and
    // changed and has one; clears the changed flag; 1 when copied, else 0.
    virtual int Commit() = 0;

protected:
    // A number field and its spin button; an integer field's spin follows
    // its value, a floating-point field's spin stays at 0.
    struct SpinField {
        int spinId;
        CFloatEdit* real;
        CIntEdit* whole;
        double step;
        bool wraps;
    };
    // The page's fields with spins, made in its initialisation.
    void AddSpinField(int editId, CFloatEdit& edit, int spinId, double least, double most, const char* format,
                      double step);
    void AddSpinField(int editId, CIntEdit& edit, int spinId, int least, int most, double step,
                      bool wraps = false);
    // Shows an integer field's value with its spin at it.
    void ShowWhole(CIntEdit& edit, int value);
    // A spin step that changed its field's value (the changed flag is set).
    virtual void OnSpinStep(int spinId) = 0;

    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Check(int id, bool checked) { CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void Enable(int id, bool enabled);
    // The changed flag cleared, and whether the page may copy its controls.
    bool TakeChanges(bool hasRecord);

    CViewWnd* m_view = nullptr;
    bool m_initialised = false;
    bool m_changed = true;

private:
    bool Step(const SpinField& field, int direction);

    const char* m_helpAnchor;
    tToolTipText m_tips;
    std::vector<SpinField> m_spins;
};
