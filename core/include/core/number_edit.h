#pragma once
// Edit controls for numbers: a range, a step and a printf format. Keys that
// cannot belong to a number are refused with the information sound; a value
// out of range is put back into range, with a message, when the field loses
// the focus or its value is read. A dialog subclasses its edit with one of
// these, calls SetParameters, then SetValue, and reads GetValue.

#include <utility>

#include "platform/ui/controls.h"

// The shared working of CFloatEdit (double) and CIntEdit (int). The format is
// not copied: it must live as long as the control (a literal such as "%.3lf").
template <typename T>
class CNumberEdit : public CEdit {
public:
    virtual T GetDelta() { return m_step; }
    // Adds count steps to the checked value, kept within the range.
    virtual void ChangeAmount(int count);
    virtual void SetDelta(T step) { m_step = step; }
    virtual void GetRange(T& minimum, T& maximum) {
        minimum = m_min;
        maximum = m_max;
    }
    virtual void SetRange(T minimum, T maximum) {
        m_min = minimum;
        m_max = maximum;
    }

    void SetParameters(T minimum, T maximum, const char* format) {
        m_min = minimum;
        m_max = maximum;
        m_format = format;
    }
    void SetMin(T minimum) { m_min = minimum; }
    void SetMax(T maximum) { m_max = maximum; }
    void SetFormat(const char* format) { m_format = format; }
    T GetMin() const { return m_min; }
    T GetMax() const { return m_max; }
    // Shows the value with the format; no range check.
    void SetValue(T value);
    // The text's value, corrected into the range (with a message) and shown again.
    T GetValue();
    // Whether the value was corrected since the field last took the focus;
    // asking forgets it. A dialog refuses the action the user pressed for,
    // as the correction came as the press took the focus from the field.
    bool TakeCorrection() { return std::exchange(m_corrected, false); }

    void OnKillFocus(CWnd* newWnd) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;

protected:
    // Whether a typed character may go to the edit.
    virtual bool AcceptsChar(UINT character) const = 0;

private:
    T m_min = 0;
    T m_max = 100;
    T m_step = 1;
    const char* m_format = nullptr;
    bool m_checking = false;
    bool m_corrected = false;
};

class CFloatEdit : public CNumberEdit<double> {
public:
    // Refuses ASCII letters and punctuation but '-' and '.'.
    static bool IsAcceptedChar(UINT character);

protected:
    bool AcceptsChar(UINT character) const override { return IsAcceptedChar(character); }
};

class CIntEdit : public CNumberEdit<int> {
public:
    // Refuses ASCII letters and punctuation but '-'.
    static bool IsAcceptedChar(UINT character);

protected:
    bool AcceptsChar(UINT character) const override { return IsAcceptedChar(character); }
};

// Hexadecimal digits only: refuses ASCII punctuation and letters past 'F'/'f'.
class CHexEdit : public CEdit {
public:
    static bool IsAcceptedChar(UINT character);
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
};

extern template class CNumberEdit<double>;
extern template class CNumberEdit<int>;
