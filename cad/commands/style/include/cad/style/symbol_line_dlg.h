#pragma once
// The "Symbol LineStyle" dialog (CSymbolLine) that chooses the block and
// repeat distance of a symbol line style, and the operations that run it on
// the drawing's line and arc defaults.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/style/line_style.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

// The repeat distance (millimetres of paper) that places a block's copies
// nose to tail: its width at insert scale 1 by the current layer's scale and
// the drawing scale.
CAD_EXPORT double cadAutomaticRepeat(tDrawingDocument& engine, std::int32_t key);

class CAD_EXPORT CSymbolLine : public CDialog {
public:
    static constexpr int IDD = 213;
    static constexpr int kBlockName = 1019;
    static constexpr int kRepeat = 1020;
    static constexpr int kViewBlocks = 1021;
    static constexpr int kContinuous = 2550;

    // Edits a copy of style, which OK writes back.
    CSymbolLine(tCadView* window, tDrawingDocument& engine, tLineStyle& style, CWnd* parent = nullptr);
    ~CSymbolLine() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    std::string SelectedName() const;
    std::int32_t KeyOf(const std::string& name) const;
    void ShowRepeat(double repeat);
    void BlockChosen();
    void ContinuousClicked();
    void ViewBlocks();

    struct Edits;
    tCadView* m_window;
    tDrawingDocument& m_engine;
    tLineStyle& m_callerStyle;
    tLineStyle m_style;
    std::unique_ptr<Edits> m_edits;
};

// Runs CSymbolLine on style when the drawing has blocks: 0 (also when
// cancelled), or -1 with line type 0 after a warning when it has none.
CAD_EXPORT int CreateLineSymbols(tDrawingDocument& engine, tLineStyle& style);
// CreateLineSymbols on a copy of the defaults, which stay as they are: the
// copy's block and whole repeat distance, or error 1 and block 0 when the
// drawing has no blocks.
CAD_EXPORT void ChooseLineSymbol(tDrawingDocument& engine, std::int16_t& block, int& error, int& repeat);
