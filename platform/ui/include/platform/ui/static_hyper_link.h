#pragma once
// A static text shown as a hyperlink: blue and underlined, with the hand
// cursor; a click opens its target (a web address, a "mailto:" link, a
// file) with the desktop, as the shell's "open" does.

#include <string>

#include "platform/ui/controls.h"

class COXStaticHyperLink : public CStatic {
public:
    // The text the click opens; without one the link opens its own text.
    void SetLinkTarget(const std::string& target) { m_target = target; }
    const std::string& GetLinkTarget() const { return m_target; }
    // Opens the target; TRUE when the desktop took it.
    BOOL Follow();

    void PreSubclassWindow() override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    std::string m_target;
};
