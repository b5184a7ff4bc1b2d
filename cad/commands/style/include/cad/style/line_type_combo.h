#pragma once
// The owner-drawn line-type list of the dialogs (`CLineTypeCombo`): the
// drawing's line types, each with a sample of its pattern, then "ByLayer",
// "ByBlock" and the symbol line. Items hold the numbers; the labels and
// samples are painted from the current CAD window's drawing.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/controls.h"

class CAD_EXPORT CLineTypeCombo : public CComboBox {
public:
    CLineTypeCombo();
    ~CLineTypeCombo() override;

    // Adds the count + 3 items ("%d" of position + 1), selects line type
    // lineType (position lineType - 1) and starts painting.
    void Setup(int lineType);
    // The symbol the symbol-line item shows.
    void SetSymbolIndex(int index);
    int GetSymbolIndex() const { return m_symbolIndex; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;

private:
    bool m_ready = false;
    std::int32_t m_symbolIndex = 0;
};
