#pragma once
// Font enumeration: the installed font families, reported to a callback one
// family and character set at a time, as the device contexts' fonts see them.

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"

inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE GREEK_CHARSET = 161;
inline constexpr BYTE RUSSIAN_CHARSET = 204;
inline constexpr BYTE EASTEUROPE_CHARSET = 238;

inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;

// TEXTMETRIC::tmPitchAndFamily bits; TMPF_FIXED_PITCH is set for a font that
// is NOT fixed pitch.
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01;
inline constexpr BYTE TMPF_VECTOR = 0x02;
inline constexpr BYTE TMPF_TRUETYPE = 0x04;

inline constexpr DWORD RASTER_FONTTYPE = 0x0001;
inline constexpr DWORD DEVICE_FONTTYPE = 0x0002;
inline constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

// Called once per family and character set; returns nonzero to go on.
using FONTENUMPROC = int (*)(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType,
                             LPARAM lParam);

// Enumerates the installed families selected by logFont: lfCharSet one
// character set or DEFAULT_CHARSET for every one, lfFaceName one family or
// empty for every family. Families come in alphabetical order, each with its
// character sets (ANSI, East European, Greek, Russian, or Symbol for a font
// of symbols only). Each report's LOGFONT holds the face, character set and
// pitch and family; its TEXTMETRIC the face's metrics 16 pixels high. The
// installed faces are the same for every device context, so dc may be null.
// Returns the callback's last result, or 1 when nothing was reported.
int EnumFontFamiliesEx(HDC dc, LOGFONT* logFont, FONTENUMPROC proc, LPARAM lParam, DWORD flags);
