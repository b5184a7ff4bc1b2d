#pragma once
// The pen colour dialog "Select Color": pictures of the standard pens, the
// greys (AutoCAD-compatible colours only) and the 240 palette colours, the
// logical pens ByLayer and ByBlock and a typed number. It also switches the
// colour mode and edits the native standard colours (right click). The
// selection and the logical-pens switch live in cadPenDialogPresets() and
// outlive the dialog.

#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadView;

class CAD_EXPORT CColorDlg : public CDialog {
public:
    static constexpr int IDD = 103;
    static constexpr int kColourEdit = 1009;
    static constexpr int kPaletteGroup = 1010;
    static constexpr int kAcadStandardGroup = 1011;
    static constexpr int kByLayer = 1012;
    static constexpr int kByBlock = 1013;
    static constexpr int kGreyGroup = 1014;
    static constexpr int kSwatchGroup = 1015;
    static constexpr int kAcadColours = 1022;
    static constexpr int kNativeStandardGroup = 1023;
    static constexpr int kComponents = 2649;

    // view: the window whose colour box and view follow colour changes (may be null).
    CColorDlg(CWnd* parent, tCadView* view, int currentPen, bool modeSwitch);
    ~CColorDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnOK() override;
    void OnCancel() override;

    // The pen a left click at a point of the dialog selects, or -1.
    int PenAt(CPoint point) const;
    // Fills the colour edit and the components text from the selection and repaints the swatch.
    void UpdateTexts();
    // Recomputes the picture rectangles from the groups of the current colour
    // mode (dialog client coordinates) and paints them.
    void PaintPictures(CDC& dc);
    const RECT& PaletteRect() const { return m_paletteRect; }
    const RECT& StandardRect() const { return m_standardRect; }
    const RECT& GreyRect() const { return m_greyRect; }
    const RECT& SwatchRect() const { return m_swatchRect; }
    bool PensChanged() const { return m_pensChanged; }

private:
    class Picture;
    void ShowModeGroups();
    void ComputeRects();
    void WriteTexts(bool colourEdit);
    void ReadColourEdit();
    void RepaintPictures();
    void EditStandardColour(int pen);
    void ViewColoursChanged();

    std::string m_colourText;
    int m_acadColours = 0;
    std::string m_componentsText;
    tCadView* m_view;
    RECT m_paletteRect{}, m_standardRect{}, m_greyRect{}, m_swatchRect{};
    int m_originalPen;
    bool m_pensChanged = false;
    bool m_modeSwitch;
    bool m_writingTexts = false;
    std::vector<std::unique_ptr<Picture>> m_pictures;
};

// Runs the pen dialog starting at currentPen; the pen it leaves (currentPen
// after Cancel or when it cannot open). The focus goes back to parent.
CAD_EXPORT int cadChoosePen(CWnd* parent, tCadView* view, bool logicalPens, int currentPen, bool modeSwitch);

// The colour chooser with the custom colours of CAD.INI [COLORS]; true with
// the chosen colour in colour, false (colour and CAD.INI untouched) after Cancel.
// fromCadPen enables its "&From CAD Pen" button, which takes the colour of a
// pen chosen in the pen dialog while a view is open.
CAD_EXPORT bool cadChooseColour(CWnd* owner, COLORREF& colour, bool fromCadPen);
