#include "cad/input/cursor.h"

#include <cctype>
#include <cstring>

void tCursor::Reset() {
    std::memset(m_r, 0, kCursorRecordLength);
    cadPut(m_r, 0, kCursorRecordLength);
    cadPut(m_r, 4, std::int16_t{45});
    cadPut(m_r, CursorLayout::kReserved408, 0.1);
    m_r[CursorLayout::kArcUnit] = 'D';
    cadPut(m_r, CursorLayout::kLockCos, 1.0);
    cadPut(m_r, CursorLayout::kHandleMode, std::int32_t{1});
    cadPut(m_r, CursorLayout::kSnapCursor, std::int32_t{1});
}

int cadSnapCursorNumber(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'A':
            return 2;
        case 'I':
            return 3;
        case 'G':
            return 4;
        case 'Z':
            return 5;
        case 'J':
            return 6;
        case 'E':
            return 7;
        case 'N':
            return 8;
        case 'P':
            return 9;
        case 'T':
            return 10;
        case '0':
            return 11;
        case '1':
            return 12;
        case 'C':
            return 13;
        default:
            return 1;
    }
}

tPointInput& cadPointInput() {
    static tPointInput state;
    return state;
}

std::int16_t gCurveEntryDone = 0;
