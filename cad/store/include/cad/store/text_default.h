#pragma once
// The text-default record (type 20, 86 bytes): the font, size, pen and style
// new texts take. One is kept in each drawing state and written with the
// drawing's settings records; every text element carries a copy of it at its
// offset 60, so the same accessors serve both.

#include <array>
#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

class CAD_EXPORT tTextDefault {
public:
    // A record of its own, made by Init.
    tTextDefault();
    // The record at bytes (a drawing state's, or a text element's from its
    // offset 60); the bytes are read and written in place.
    explicit tTextDefault(std::uint8_t* bytes) : m_bytes(bytes) {}
    // A copy always holds its own bytes.
    tTextDefault(const tTextDefault& other);
    tTextDefault& operator=(const tTextDefault& other);

    // All 86 bytes zeroed, then: length 86, type 20, the current text pen,
    // label origin 1, height 30, line feed 1, face "Times New Roman", word
    // wrap on, pitch and family 16.
    void Init();

    std::uint8_t* Bytes() const { return m_bytes; }

    // The style flags (offset 81). Each setter stores only the lowest bit of
    // its value (the justification: the lowest two) and keeps the other bits.
    void SetItalic(int value) { SetStyleBits(0, 1, value); }
    int IsItalic() const { return StyleBits(0, 1); }
    void SetBold(int value) { SetStyleBits(1, 1, value); }
    int IsBold() const { return StyleBits(1, 1); }
    void SetUnderline(int value) { SetStyleBits(2, 1, value); }
    int IsUnderline() const { return StyleBits(2, 1); }
    void SetStrikeOut(int value) { SetStyleBits(3, 1, value); }
    int IsStrikeOut() const { return StyleBits(3, 1); }
    // Justification of the lines of a multi-line text: 0 left, 1 centred, 2 right.
    void SetStyleBits4(int value) { SetStyleBits(4, 3, value); }
    int GetStyleBits4() const { return StyleBits(4, 3); }
    // Long lines broken at blanks.
    void SetStyleBit6(int value) { SetStyleBits(6, 1, value); }
    int GetStyleBit6() const { return StyleBits(6, 1); }
    // A balloon: a rounded frame drawn around the text.
    void SetFlag7(int value) { SetStyleBits(7, 1, value); }
    int GetStyleBit7() const { return StyleBits(7, 1); }
    // The text dialogs offer the stroke fonts.
    void SetStyleBit8(int value) { SetStyleBits(8, 1, value); }
    int GetStyleBit8() const { return StyleBits(8, 1); }

private:
    int StyleBits(int shift, unsigned mask) const;
    void SetStyleBits(int shift, unsigned mask, int value);

    std::array<std::uint8_t, kTextDefaultLength> m_own{};
    std::uint8_t* m_bytes = m_own.data();
};
