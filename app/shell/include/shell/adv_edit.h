#pragma once
// CAdvEdit: an edit that shows numbers with a fixed number of decimals,
// checks times as hh:mm, inserts the texts of a pop-up menu at the caret
// (right button) and keeps line breaks as the two characters "\n".

#include <cstddef>
#include <string>

#include "platform/ui/controls.h"

class CMenu;

class CAdvEdit : public CEdit {
public:
    static constexpr UINT kFirstMenuText = 10000;
    static constexpr UINT kLastMenuText = 10020;

    // The menu's item texts (command ids 10000 to 10020) are offered on a right click; the caller's.
    void SetPopupMenu(CMenu* menu) { m_menu = menu; }
    // Shows numbers with decimals, at least width wide (0: no width); 0 shows empty unless showZero.
    void SetNumberFormat(int width, int decimals, bool showZero);
    void SetDouble(double value);
    double GetDouble() const;
    // True when the shown number differs from the one set by more than half its last decimal.
    bool IsValueChanged() const;
    // Time mode: shows text as "%02d:%02d"; false (and empty) when it is no time of day.
    bool SetTimeText(const char* text);
    // The text with every CR LF as "\n" (at most size - 1 characters); the text set with "\n" as CR LF.
    void GetEscapedText(char* buffer, std::size_t size) const;
    void SetEscapedText(const char* text);

    void OnKillFocus(CWnd* newWnd) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The shown number rewritten in the format (what painting does to it).
    void Normalise();

private:
    double m_value = 0;
    bool m_timeMode = false;
    bool m_numberFormat = false;
    int m_decimals = 0;
    int m_width = 0;
    bool m_showZero = true;
    CMenu* m_menu = nullptr;
    std::string m_lastTime;
};
