#pragma once
// The pages of the point filter sheet. Each edits the sheet's copy of the
// filter: the controls show it when the page is shown and write it back when
// the page is left.

#include <string>

#include "core/number_edit.h"
#include "database/points/name_filter.h"
#include "database/points/names_combo.h"
#include "database/points/surface_combo.h"
#include "platform/ui/property_sheet.h"

// Opens the filter's help page at anchor ("" for the page itself, "#Names" ...).
void ShowFilterHelp(HWND owner, const char* anchor);

// What every page of the sheet does alike: F1 opens its part of the help
// page, and its controls' tips are asked of it while tool tips are on.
class CFilterPage : public CPropertyPage {
public:
    CFilterPage(const DlgTemplate& table, NAMEFILT* filter, const char* helpAnchor);

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // The tip of the page's control, by whether it is enabled; null for none.
    virtual const char* ToolTip(int id, bool enabled) const = 0;

    NAMEFILT* m_filter;

private:
    const char* m_helpAnchor;
};

class CFilterSummaryPage : public CFilterPage {
public:
    CFilterSummaryPage(NAMEFILT* filter, unsigned pageMask);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    void ShowTexts();

    unsigned m_pageMask;
    std::string m_texts[4];
};

class CFilterNamesPage : public CFilterPage {
public:
    explicit CFilterNamesPage(NAMEFILT* filter);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    CNamesCombo m_combos[10];
};

class CFilterSurfacesPage : public CFilterPage {
public:
    explicit CFilterSurfacesPage(NAMEFILT* filter);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    CSurfaceCombo m_surfaces;
};

class CFilterHeightsPage : public CFilterPage {
public:
    explicit CFilterHeightsPage(NAMEFILT* filter);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    void EnableEdits();

    CFloatEdit m_edits[4];
};

class CFilterPositionPage : public CFilterPage {
public:
    explicit CFilterPositionPage(NAMEFILT* filter);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

protected:
    const char* ToolTip(int id, bool enabled) const override;

private:
    void EnableChoice(bool enable);
    void EraseFence();
    // Reads the fence of that name into the library's polygon and draws it
    // when it has more than 2 nodes; its node count.
    int ShowFence(const char* name);
    void OnSelectionChange();

    bool m_drawn = false;
};
