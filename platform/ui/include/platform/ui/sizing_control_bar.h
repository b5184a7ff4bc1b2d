#pragma once
// CSizingControlBar: a resizable docking bar. The user drags its inner edge
// to size it; it keeps one size docked on the top or bottom, one on the left
// or right and one floating, and saves them to the registry profile. A
// derived bar fills its client area with its children in OnSize.

#include "platform/ui/control_bar.h"

// Bar kit styles: SCBS_SIZECHILD sizes the bar's one child to its client area.
inline constexpr DWORD SCBS_EDGELEFT = 0x00000001;
inline constexpr DWORD SCBS_EDGERIGHT = 0x00000002;
inline constexpr DWORD SCBS_EDGETOP = 0x00000004;
inline constexpr DWORD SCBS_EDGEBOTTOM = 0x00000008;
inline constexpr DWORD SCBS_EDGEALL = 0x0000000F;
inline constexpr DWORD SCBS_SHOWEDGES = 0x00000010;
inline constexpr DWORD SCBS_SIZECHILD = 0x00000020;

class CSizingControlBar : public CControlBar {
public:
    CSizingControlBar();
    ~CSizingControlBar() override;

    // A bar titled title (its floating caption) of defaultSize in every
    // position, with or without a gripper, the id and the CBRS_ style.
    virtual BOOL Create(LPCSTR title, CWnd* parent, CSize defaultSize, BOOL hasGripper, UINT id,
                        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP);

    void SetSCBStyle(DWORD style);
    DWORD GetSCBStyle() const;

    // The sizes kept for horizontal docking, vertical docking and floating.
    CSize GetHorzSize() const;
    CSize GetVertSize() const;
    CSize GetFloatSize() const;
    // Stores or reads the sizes under profileName in the registry profile
    // (section "<profileName>-SizingBar-<id>"); LoadState keeps the sizes it finds no value for.
    BOOL LoadState(LPCSTR profileName);
    BOOL SaveState(LPCSTR profileName) const;

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnSize(UINT type, int cx, int cy) override;

    struct SizingData;
    SizingData& Sizing() const { return *m_sizing; }

private:
    std::unique_ptr<SizingData> m_sizing;
};
