#pragma once
// The symbol picker: a font chosen from every installed family and one of
// its characters 32 to 255 clicked in a grid of 7 rows by 32 columns. The
// character under the mouse shows enlarged in a window above the grid; the
// click on a character is the dialog's OK.

#include <memory>
#include <string>
#include <vector>

#include "map/database/map_dialog.h"
#include "map/ui/font_families.h"
#include "platform/gdi/mfc_types.h"

class CSymbolPickerDlg : public CMapDialog {
public:
    static constexpr int IDD = 134;
    static constexpr int kFontCombo = 3086, kGridFrame = 3087;
    static constexpr int kRows = 7, kColumns = 32, kFirstChar = 32;
    static constexpr int kCellHeight = 25, kCellWidth = 20;

    explicit CSymbolPickerDlg(CWnd* parent = nullptr);
    ~CSymbolPickerDlg() override;

    // Set before DoModal; after IDOK the face of the font the character was chosen in.
    void SetFontName(const std::string& face) { m_fontName = face; }
    const std::string& GetFontName() const { return m_fontName; }
    // The entry's own character, highlighted in the grid.
    void SetCurrentChar(int code) { m_currentChar = code; }
    // The character under the mouse, -1 outside the grid; after IDOK the one chosen.
    int GetHoveredChar() const { return m_hoveredChar; }
    // Index into GetFonts of the font shown, -1 while none is.
    int GetChosenFont() const { return m_chosenFont; }
    const std::vector<FontSaver>& GetFonts() const { return m_fonts; }
    // The grid's area in the dialog's client coordinates.
    CRect GetGridRect() const;
    // The group box the grid covers once a font is shown.
    CWnd* GetGridFrame() const { return m_gridFrame; }
    // The window painting the grid and the enlarged character, null when it does not exist.
    CWnd* GetGridWindow() const;
    CWnd* GetPreviewWindow() const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnDestroy() override;

private:
    class GridWnd;
    class PreviewWnd;

    void SizeGridFrame();
    void ListFonts();
    void ShowGrid();
    void ChooseComboFont();
    // The font's face from the chosen font list entry, height in logical units.
    bool MakeFont(CFont& font, int height) const;
    void PaintGrid(CDC& dc);
    void PaintPreview(CDC& dc);
    void ToggleFocus();
    void UpdatePreview();
    void DestroyPreview();
    void LeaveGrid();

    // The group box; the grid window takes its id, so its tip is the grid's.
    CWnd* m_gridFrame = nullptr;
    std::string m_fontName = "WingDings";
    int m_chosenFont = -1;
    int m_hoveredChar = -1;
    int m_currentChar = -1;
    std::vector<FontSaver> m_fonts;
    int m_hoveredColumn = 0;
    int m_hoveredRow = 0;
    int m_focusShown = 0;
    int m_previewedChar = -1;
    std::unique_ptr<GridWnd> m_grid;
    std::unique_ptr<PreviewWnd> m_preview;
};
