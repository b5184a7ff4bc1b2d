#pragma once
// The "Text Entry Dialog" (155, `CTextEntryDlg`): the text of a drawing text
// (several lines, at most 4000 characters) and its height, typed or edited,
// with the text defaults dialog a button away. The dialog can be resized;
// its size and whether Enter starts a new line carry over through CAD.INI
// [TEXTEDIT] DLGBOXSIZE and TAKERETURN.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class CFloatEdit;
class tCadEngine;

class CAD_EXPORT CTextEntryDlg : public CDialog {
public:
    static constexpr int IDD = 155;
    static constexpr int kUnitName = 101;
    static constexpr int kHeight = 102;
    static constexpr int kTextDefaults = 103;
    static constexpr int kText = 104;
    static constexpr int kHeightGroup = 109;
    static constexpr int kReturnGroup = 110;
    static constexpr int kReturnKey = 111;
    static constexpr int kReturnHint = 112;
    static constexpr int kAcceptReturn = 113;
    static constexpr int kTextLimit = 4000;

    // setDefault: OK also makes the font part the drawing's text default.
    // record: a text record, whose font part OK updates; text: its string in
    // the drawing's form ("\N" breaks), which OK replaces.
    CTextEntryDlg(int setDefault, std::uint8_t* record, std::string& text, CWnd* parent = nullptr);
    ~CTextEntryDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // 0 after OK, -1 after Cancel.
    int GetState() const { return m_state; }

private:
    struct tPlacedControl {
        int id;
        RECT rect;  // in the dialog's client area, as made
    };

    void ShowValues();
    // False, the dialog left as it is, when the height edit refused its value.
    bool ReadValues();
    bool ReadHeight();
    void OnAcceptReturn();
    void OnTextDefaults();
    void ApplySavedSize();
    void FreeBuffer();
    int TextUnit() const;

    tCadEngine* m_engine;  // of the CAD window current when the dialog was made
    std::uint8_t* m_record;
    bool m_setDefault;
    std::string& m_text;
    std::array<std::uint8_t, kTextDefaultLength> m_font{};
    std::array<std::uint8_t, kTextDefaultLength> m_startFont{};
    std::unique_ptr<char[]> m_buffer;  // the edit's text, CR LF breaks
    int m_length = 0;
    int m_state = -1;
    bool m_acceptReturn = false;
    RECT m_startRect{};
    int m_startWidth = 0;  // of the client area: the frame is not known before the dialog shows
    int m_startHeight = 0;
    RECT m_rect{};
    bool m_initialised = false;
    char m_sizeText[100] = {};
    std::vector<tPlacedControl> m_placed;
    std::unique_ptr<CFloatEdit> m_heightEdit;
};

// Runs the dialog on a text record and its string, owned by the current CAD
// window: 0 after OK, 1 otherwise.
CAD_EXPORT int cadTextEntryDialog(int setDefault, std::uint8_t* record, std::string& text);
