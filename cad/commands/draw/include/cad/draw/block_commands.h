#pragma once
// The block verbs: BLOCK (a block from the selection), STARTBLOCK and
// ENDBLOCK (a block from everything drawn in between), STARTXREF (an external
// reference read from a drawing file), INSERT and INSERTINT, the questions
// they share and the "Select Block" dialog.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadEngine;

// What STARTBLOCK or STARTXREF began and ENDBLOCK finishes; one per process,
// so a block begun in one window can be ended in another.
struct tBlockBuilding {
    std::string name;
    std::string fileName;
    double baseX = 0, baseY = 0;
    std::int16_t kind = 0;  // 0 a block, 4 an external reference
};
CAD_EXPORT tBlockBuilding& cadBlockBuilding();

// The name (upper case, at most 260 characters) and base point of a new block;
// an existing name is overwritten only when the user says so. 0, or -1 when
// cancelled.
CAD_EXPORT int cadAskBlockNameAndBase(tCadEngine& engine, std::string& name, double& baseX, double& baseY);
// The key of the block to use: named by a macro or typed-ahead answer (read
// from the drawing file of that name when no block has it), else chosen in
// the Select Block dialog. -1 when none.
CAD_EXPORT std::int32_t cadChooseBlock(tCadEngine& engine, const char* prompt);
// One insert of the block placed at the view centre, then moved, scaled and
// turned on screen. 0, or -1 when the move is cancelled.
CAD_EXPORT int cadInsertBlockByDragging(tCadEngine& engine, std::int32_t key);

CAD_EXPORT std::int32_t cadBlockCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadStartBlockCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadStartXrefCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadEndBlockCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadInsertCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadInsertIntCommand(tCadEngine& engine);

// The blocks of a drawing listed by key; the result is the chosen block's key.
class CAD_EXPORT CBlockNameDlg : public CDialog {
public:
    static constexpr int IDD = 132;
    static constexpr int kList = 101;

    CBlockNameDlg(tCadEngine& engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    // The position selected on entry (0); the chosen key, or -1, on exit.
    std::int32_t result = 0;

private:
    tCadEngine& m_engine;
};
