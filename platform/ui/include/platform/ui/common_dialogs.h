#pragma once
// The common dialogs: file open and save, folder browser, colour, font and
// printer. Each goes through the modal-answer queue (modal_answers.h); the
// answer's text is what a person would have chosen:
//   file dialogs: the path (several, one a line, with OFN_ALLOWMULTISELECT),
//     after a line "filter N" when the person chose the Nth file type; a
//     "filter N" line after a path is a type chosen once that name was typed
//     (the save dialog's type hook may then change the name)
//   folder browser: the folder
//   colour: "#RRGGBB"
//   font: "Face,size in points[,bold][,italic]"
//   printer: the PDF file to print to (a name ending in ".pdf"), or a printer's name
//     (PD_RETURNDEFAULT takes the default printer without a dialog or an answer)
// with the result IDOK or IDCANCEL. Headless and with no answer queued,
// every one of them is cancelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/wnd.h"

using INT_PTR = std::intptr_t;
using POSITION = std::intptr_t;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

// A picture the open dialog shows beside its list for the file under the
// cursor: pixels as red, green, blue bytes, rows from the top.
struct CFilePreview {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

struct OPENFILENAME {
    DWORD Flags = 0;
    // Set on an open dialog: the picture of a file, false for none (the pane
    // then shows the button face). With queued answers each chosen file is
    // previewed and recorded as a "FilePreview" (result 1 shown, 0 none).
    std::function<bool(const std::string& path, CFilePreview& picture)> preview;
    // Set on a save dialog: called when the person picks another file type
    // (1 is the first) with the default extension and the name typed so far,
    // both of which it may change.
    std::function<void(DWORD filterIndex, std::string& defaultExt, std::string& name)> typeChange;
    LPCSTR lpstrTitle = nullptr;
    LPCSTR lpstrInitialDir = nullptr;
    DWORD nFilterIndex = 1;  // 1 is the first filter
    DWORD nMaxFile = MAX_PATH;
};

class CFileDialog {
public:
    // filter: "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"
    CFileDialog(BOOL openFileDialog, LPCSTR defaultExt = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    virtual INT_PTR DoModal();

    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    std::string GetFolderPath() const;
    // The chosen files, one by one, when several may be chosen.
    POSITION GetStartPosition() const;
    std::string GetNextPathName(POSITION& position) const;

    OPENFILENAME m_ofn;

private:
    // Checks a chosen file against the options; false when the user must choose again.
    bool Accept(std::string& path) const;

    bool m_open;
    std::string m_defaultExt;
    std::string m_fileName;
    std::vector<std::pair<std::string, std::string>> m_filters;  // description, patterns
    CWnd* m_parent;
    std::vector<std::string> m_chosen;
};

// The folder browser: folder holds the start folder and receives the choice.
BOOL BrowseForFolder(CWnd* parent, LPCSTR title, std::string& folder);

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;  // 16 colours, kept by the caller between showings
    DWORD Flags = 0;
    // A button of the caller's under the chooser (no caption: none). Its action
    // may give a colour, which the chooser then shows as its choice. A queued
    // answer "press extra" presses it and then takes the colour shown.
    std::string extraButton;
    bool extraEnabled = true;
    std::function<bool(COLORREF&)> extraAction;
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // The custom colours shared by every colour dialog of the program.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLOR m_cc;

private:
    CWnd* m_parent;
};

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;

class CFontDialog {
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* printer = nullptr, CWnd* parent = nullptr);
    virtual ~CFontDialog() = default;
    virtual INT_PTR DoModal();
    void GetCurrentFont(LOGFONT* font) const;
    std::string GetFaceName() const { return m_logFont.lfFaceName; }
    // In tenths of a point.
    int GetSize() const { return m_pointSize; }
    BOOL IsBold() const { return m_logFont.lfWeight >= FW_SEMIBOLD ? TRUE : FALSE; }
    BOOL IsItalic() const { return m_logFont.lfItalic ? TRUE : FALSE; }
    COLORREF GetColor() const { return m_color; }

    LOGFONT m_logFont;

private:
    int m_pointSize = 100;
    COLORREF m_color = 0;
    CWnd* m_parent;
};

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;

// The extended error of the last printer dialog that failed (0 after a cancel).
inline constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;
inline constexpr DWORD PDERR_PRINTERNOTFOUND = 0x100B;
DWORD CommDlgExtendedError();

// The printer's device mode as far as the dialogs carry it.
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr short DMORIENT_PORTRAIT = 1;
inline constexpr short DMORIENT_LANDSCAPE = 2;
struct DEVMODE {
    DWORD dmFields = 0;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperLength = 0;  // tenths of a millimetre, portrait
    short dmPaperWidth = 0;
};

// The printer that PD_RETURNDEFAULT takes: $PRINTER when set (a name ending
// in ".pdf" is a PDF file), else the print system's default; empty when none.
std::string GetDefaultPrinterName();
// A printer context for a printer named as the dialogs name it (a ".pdf"
// name writes that file) in the device mode given; null when none.
HDC CreatePrinterDC(const std::string& printer, const DEVMODE* mode);

class CPrintDialog {
public:
    CPrintDialog(BOOL printSetupOnly,
                 DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                               PD_NOSELECTION,
                 CWnd* parent = nullptr);
    virtual ~CPrintDialog() = default;
    virtual INT_PTR DoModal();
    // A new context on the chosen printer (with the paper and orientation
    // chosen on the screen), for CDC::Attach; null before a choice.
    HDC CreatePrinterDC();
    std::string GetDeviceName() const { return m_device; }
    // The PDF file printed to, empty for a printer.
    std::string GetOutputFile() const { return m_output; }
    // The device names: the driver ("PDF" or "CUPS") and the port (the PDF
    // file, empty for a printer queue).
    std::string GetDriverName() const;
    std::string GetPortName() const { return m_output; }

    DWORD m_flags;
    // Given to the printer context made after the choice; a dialog shown on
    // the screen gives back the orientation and paper chosen.
    DEVMODE m_devMode;

private:
    struct PageSetup;  // what the person chose beyond the printer

    BOOL m_setupOnly;
    CWnd* m_parent;
    std::string m_device;
    std::string m_output;
    std::shared_ptr<PageSetup> m_pageSetup;
};

// Help pages. A help file "Name.chm" stands for the folder "Name" beside it,
// holding the pages; file may name a page as "Name.chm::/Folder/Page.htm".
inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
// Opens the page in the desktop's browser (only recorded when headless);
// null when the page does not exist or no browser could be started.
HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, std::uintptr_t data);
// The file of the page HtmlHelp opens for the same file and data: the folder's
// "index.htm" when no page is named.
std::string HtmlHelpPageFile(LPCSTR file, std::uintptr_t data = 0);
