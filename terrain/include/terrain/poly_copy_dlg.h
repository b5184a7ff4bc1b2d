#pragma once
// "Polygon copy/move": whether the points inside the polygon are copied or
// moved, and from which surface to which.

#include <cstdint>
#include <memory>

#include "platform/ui/dialog.h"

class CPolyCopyDlg : public CDialog {
public:
    static constexpr int kResourceId = 16135;
    static constexpr int kCopy = 1661, kMove = 1662, kSource = 1663, kDestination = 1664;

    // Copy is chosen at start. On OK the surfaces are written to the job's
    // [Terrain] WorkSurf (source) and BaseSurf (destination).
    CPolyCopyDlg(CWnd* parent, std::uint16_t source, std::uint16_t destination);
    ~CPolyCopyDlg() override;

    bool GetMove() const { return m_move; }
    std::uint16_t GetSource() const { return m_source; }
    std::uint16_t GetDestination() const { return m_destination; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    bool m_move = false;
    std::uint16_t m_source;
    std::uint16_t m_destination;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
