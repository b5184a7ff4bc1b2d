#pragma once
// CSpreadFrame: a spreadsheet window without a document, a child frame of the
// main window filled by one grid view with one or more sheets chosen by tabs.
// Callers drive it through these operations: rows, columns and sheets are
// numbered from 1 (except AddDropList's column and the current cell), cells
// are addressed row first. The edit hook tells the caller the sheet changed,
// the close hook that the window closes; a frame the user closes calls its
// close hook twice (close request and destruction), so hooks must allow that.

#include <memory>
#include <string>

#include "platform/ui/mdi_child_wnd.h"

class CMDIFrameWnd;
class CSpreadView;

using SpreadHook = void (*)();
using SpreadKerbCallback = void (*)(int row, int column);

class CSpreadFrame : public CMDIChildWnd {
public:
    CSpreadFrame();
    ~CSpreadFrame() override;

    static CWnd* CreateObject();
    static const CRuntimeClass classCSpreadFrame;

    void SetCloseHook(SpreadHook hook);
    void SetEditHook(SpreadHook hook);
    // Called by the close hook when the sheet's data could not be kept (its
    // save failed or was given up): a window the user closes then stays
    // open. False when the window is being destroyed and cannot stay.
    bool KeepOpen();
    // The context menu offers "&Kerb Selector" from firstSheet on; -1 and null turn it off.
    void AllowKerbsMenu(int firstSheet, SpreadKerbCallback callback);
    // The help file's name (no folder or extension) and the topic inside it.
    void SetHelpFile(const char* helpFile, const char* helpTopic);
    // Creates the view's window; for derived frames that replace OnCreate.
    int CreateGrid();

    // Painting off, and back on with the whole view redrawn.
    void StartLongOp();
    void EndLongOp();

    void NumSheets(int count);
    int NumSheets();
    // A tab with the title showing the sheet.
    void SheetName(int sheet, const char* title);
    void SetTabWidth(int width);
    // Switches sheets; with redraw 0 the keyboard focus stays where it was.
    void Sheet(int sheet, int redraw);
    int Sheet();
    void MaxRow(int count);
    int MaxRow();
    void MaxCol(int count);
    int MaxCol();
    void ColText(int column, const char* text);
    std::string ColText(int column);
    // Width in characters: that many "X" on the view's device context.
    void ColWidth(int column, short characters);
    // Width in pixels.
    short ColWidth(int column);
    void HdrHeight(short height);
    short HdrHeight();
    // Columns first..last show numbers with the decimals of format ("0.000": 3).
    void NumberFormat(int firstColumn, int lastColumn, const char* format);
    void NumberFormat(const char* format);
    std::string NumberFormat();
    void Modified(int flag);
    int Modified();
    // With saveAndValidate set, the cell being edited takes the text typed
    // so far, as if the edit had ended; FALSE when the cell refuses it.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void TextRC(int row, int column, const char* text);
    std::string TextRC(int row, int column);
    void NumberRC(int row, int column, double value);
    // The cell's text as a number: 0 for an empty cell or a text that is none.
    double NumberRC(int row, int column);
    // As NumberRC, but -2147483647.0 for an exactly empty cell.
    double NumberRCBlancInvalid(int row, int column);
    // Rows before the first row whose cells are all empty.
    int LastRow(int column);
    // The last row with any cell holding text, rows below a gap included; 0 when none.
    int LastFilledRow();
    // Blank rows before first (rows pushed past the end are lost), and rows
    // deleted (blank rows fill the end); the row count stays.
    void InsertRows(int firstRow, int lastRow);
    void DeleteRows(int firstRow, int lastRow);
    // Every row's cell of the 0-based column becomes a drop list of the entries (LF between them).
    void AddDropList(int column, const char* list);
    // 1 done; 0 when a cell is refused (the cells before it keep the flag).
    int SetReadOnly(int firstRow, int firstColumn, int lastRow, int lastColumn, int flag);
    // The selected cells, 1-based; 0 when one is returned, non-zero when none is left.
    int EnumFirstSelected(long* row, int* column);
    int EnumNextSelected(long* row, int* column);
    // The current cell, 0-based.
    long GetCurrentRow();
    int GetCurrentCol();
    void InsertRange(int a, int b, int c, int d);
    void DeleteRange(int a, int b, int c, int d);
    void SetSelection(int a, int b, int c, int d);
    void SelStartCol(int value);
    int SelStartCol();
    void SelStartRow(int value);
    int SelStartRow();
    void SelEndCol(int value);
    int SelEndCol();
    void SelEndRow(int value);
    int SelEndRow();

    // Window handling.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    void OnClose() override;
    void OnDestroy() override;
    BOOL OnHelpInfo(void* helpInfo) override;

protected:
    CSpreadView& View() const { return *m_view; }

private:
    std::unique_ptr<CSpreadView> m_view;
    SpreadHook m_closeHook = nullptr;
    SpreadHook m_editHook = nullptr;
    bool m_destroying = false;
    bool m_keepOpen = false;
    std::string m_helpFile;
    std::string m_helpTopic;
};

// Keeps the main frame that every spreadsheet frame is made in; the main
// program calls it at start-up.
void initSpreadAPI(CMDIFrameWnd* mainFrame);
// A new spreadsheet frame with the title, help file name and help topic; null
// when it cannot be made.
CSpreadFrame* createSpreadFrame(const char* title, const char* helpFile, const char* helpTopic);
