#pragma once
// A paper length (tenths of a millimetre) shown in a number edit in a paper
// unit. Reading it back keeps the stored length exactly while the edit still
// shows the text it was given: the shown digits are rounded, and taking them
// back would shift the length a little on every OK.

#include <string>

#include "cad/base/window_services.h"
#include "core/number_edit.h"

class tShownPaperLength {
public:
    void Show(CFloatEdit& edit, double tenths, int unit) {
        edit.SetValue(cadFromPaperUnits(tenths, unit));
        edit.GetWindowText(m_text);
        m_tenths = tenths;
    }
    // The length in tenths; the edit's value is checked against its range first.
    double Read(CFloatEdit& edit, int unit) {
        const double value = edit.GetValue();
        std::string text;
        edit.GetWindowText(text);
        return text == m_text ? m_tenths : cadToPaperUnits(value, unit);
    }

private:
    std::string m_text;
    double m_tenths = 0;
};
