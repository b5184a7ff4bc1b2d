#pragma once
// What the query and join dialogs share: the existing theme chosen from the
// project's themes (its attribute table giving the builder's fields), the new
// theme's name, and the derived theme they make on OK.

#include <string>

#include "map/records/derived_theme.h"
#include "map/records/where_builder.h"

class CDerivedThemeDlg : public CWhereBuilderDlg {
public:
    static constexpr int kThemes = 3042, kNewName = 3043;
    static constexpr int kLongestName = 80;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    const std::string& NewName() const { return m_newName; }
    const DerivedThemeSource& Source() const { return m_source; }
    const DerivedTheme& Theme() const { return m_theme; }

protected:
    // join: the dialog has the joined table's field button too, and the
    // theme's fields go in as [attribute table].[field].
    CDerivedThemeDlg(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const MapToolTip> tips,
                     bool join);

    // The text of a drop-down list's chosen item; empty when none is chosen.
    std::string ChosenText(int list) const;
    // The name typed (the edit takes at most 80 characters), without the
    // blanks at its ends.
    std::string TypedName() const;
    // A theme or one of the views of the name exists: told (and the name's
    // edit focused).
    bool NameInUse(const std::string& name);
    // The theme chosen; false when none is.
    bool TakeSource();
    void FocusName();
    // The derived theme made under the wait cursor from m_theme's attribute
    // statement; false on failure (the user has been told).
    bool MakeTheme();

    std::string m_newName;
    DerivedThemeSource m_source;
    DerivedTheme m_theme;

private:
    void OnThemeChanged();

    bool m_join;
};
