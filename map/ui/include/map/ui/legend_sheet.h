#pragma once
// The legend sheet of one theme: "Legend for <theme>", the legend page and
// the pages that reach the theme through it, sized by its frame but never
// lower than it opened nor narrower than its buttons. OK and Apply store
// what the pages changed; Cancel leaves the legend as the pages left it in
// memory.

#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CTheme;

class CLegendSheet : public CResizableSheet {
public:
    // caption: "Legend for " and the theme's name.
    explicit CLegendSheet(const char* caption, CWnd* parent = nullptr);
    // Known by name; made only with its caption.
    static const CRuntimeClass kRuntimeClass;

    BOOL OnInitDialog() override;
};

// The theme's legend sheet with its six pages, run modally over parent;
// whatever closes it, the caller shows the legend as it now is.
void mapRunLegendSheet(CTheme& theme, CWnd* parent);
