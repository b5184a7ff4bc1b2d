#pragma once
// The "Select" sheet: a modeless property sheet over a CAD window that edits
// its engine's selection filter on three pages (Objects, Properties, Text)
// and runs the selection commands from buttons. The pages are written into
// the filter whenever the sheet stops being the active window, so picks in
// the CAD window use what the pages show.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/engine/selection_def.h"
#include "platform/ui/property_sheet.h"

class CCadWindow;
class CSelectSheet;
class tCadEngine;

// What the three pages share: check boxes bound in control order to values
// of the filter, loaded from it when the page is made and written back whole.
class CAD_EXPORT CSelectFilterPage : public CPropertyPage {
public:
    struct Binding {
        int id;
        tSelectionDef::Value field;
    };
    CSelectFilterPage(const DlgTemplate& pageTemplate, CSelectSheet& sheet, std::span<const Binding> bindings,
                      const char* helpPage);

    // The page's values from the filter, shown when the page is made.
    void LoadFilter();
    // The shown values (when the page is made) into the filter.
    void WriteFilter();
    // The value of a bound control as the page holds it.
    std::int32_t Value(int id) const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // Page values to and from the controls.
    virtual void ToControls();
    virtual void FromControls();
    // The filter's extra text, read and written beside the bound values.
    virtual void LoadExtra(const tSelectionDef&) {}
    virtual void WriteExtra(tSelectionDef&) {}
    // After the values reach the controls.
    virtual void Loaded() {}
    void SetValue(int id, std::int32_t value);
    bool Made() const { return m_hWnd != nullptr; }

    CSelectSheet& m_sheet;
    std::vector<Binding> m_bindings;
    std::vector<std::int32_t> m_values;

private:
    const char* m_helpPage;
};

// Objects: the kinds the selection may pick, and the selection commands.
class CAD_EXPORT CSelectionDef : public CSelectFilterPage {
public:
    enum : int {
        kAllowAll = 157,
        kLines = 170,
        kBlockInserts = 179,
        kPolygon = 151,
        kName = 152,
        kLayer = 153,
        kObject = 155,
        kHatch = 156,
        kClear = 190,
        kSelectAll = 191,
        kFilterReset = 192,
    };
    explicit CSelectionDef(CSelectSheet& sheet);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The page's values taken and the focus given to the CAD window (which
    // writes every page to the filter), then the command run.
    void RunSelection(int id);
};

// Properties: what an element must share with the current defaults.
class CAD_EXPORT CSelectProperty : public CSelectFilterPage {
public:
    enum : int {
        kAllowAll = 157,
        kColour = 180,
        kLineType = 181,
        kLayer = 182,
        kWidth = 183,
        kSymbol = 184,
        kCurrentHatch = 185,
        kFill = 186,
        kHatchAndNonHatch = 1044,
        kHatchOnly = 1049,
    };
    explicit CSelectProperty(CSelectSheet& sheet);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void Loaded() override;

private:
    void EnableHatchBoxes();
};

// Text: the text attributes a text must share, and the fragment it must contain.
class CAD_EXPORT CSelectTextDef : public CSelectFilterPage {
public:
    enum : int {
        kAllowAll = 157,
        kFont = 1035,
        kAlignment = 1041,
        kMatchText = 1042,
        kFragment = 1043,
    };
    static constexpr int kMaxFragment = 100;
    explicit CSelectTextDef(CSelectSheet& sheet);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    const std::string& Fragment() const { return m_fragment; }

protected:
    void ToControls() override;
    void FromControls() override;
    void LoadExtra(const tSelectionDef& def) override;
    void WriteExtra(tSelectionDef& def) override;

private:
    std::string m_fragment;
};

class CAD_EXPORT CSelectSheet : public CPropertySheet {
public:
    // How much narrower than the layer makes it the sheet opens.
    static constexpr int kNarrower = 170;

    explicit CSelectSheet(CCadWindow& window);
    ~CSelectSheet() override;

    CCadWindow& Window() const { return m_window; }
    tCadEngine& Engine() const;
    CSelectionDef& Objects() { return m_objects; }
    CSelectProperty& Properties() { return m_properties; }
    CSelectTextDef& Text() { return m_text; }
    // The active page's kept rectangle (in the page area).
    const RECT& PageRect() const { return m_pageRect; }

    // Every page's values into the filter (the pages not yet made keep theirs out).
    void WriteFilter();
    // The filter reset and every made page loaded from it.
    void ResetFilter();
    // Ends the sheet: the window destroyed; the object is freed later.
    void Close();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CCadWindow& m_window;
    CSelectionDef m_objects;
    CSelectProperty m_properties;
    CSelectTextDef m_text;
    RECT m_pageRect{};
};

// SELECTDEF without typed answers: a new sheet made modeless over the window.
// Sheets closed earlier are freed first.
CAD_EXPORT CSelectSheet* cadOpenSelectSheet(CCadWindow& window);
// The sheet made last while it is open; null otherwise.
CAD_EXPORT CSelectSheet* cadLastSelectSheet();
// Closes and frees every sheet (at the library's end).
CAD_EXPORT void cadFreeSelectSheets();
