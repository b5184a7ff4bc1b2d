#pragma once
// Text functions on caller-owned, zero-terminated buffers; they work in place
// unless an output buffer is named. Positions in texts count from 1, 0 meaning
// "not found".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Removes leading blanks and trailing blanks, carriage returns and line feeds;
// a text one character long once its leading blanks are gone stays as it is.
char* coreTrimStr(char* text);
// Removes trailing blanks; one-character texts stay as they are.
char* coreTrimRStr(char* text);
char* coreTrimFStr(char* text);
// Removes leading '0' characters.
char* coreTrimFZeroStr(char* text);
char* coreStripBlanks(char* text);
// Replaces every occurrence of the character by a blank; null gives null.
char* coreStripDelimiter(char* text, char delimiter);
char* coreStripComma(char* text);
std::string coreStripComma(std::string text);
// count copies of the character and a terminator.
char* coreRptStr(char* buffer, char character, int count);
// Characters first to last inclusive; output may be text itself.
char* coreSubStr(const char* text, char* output, int first, int last);
int corePosStr(const char* text, const char* pattern);
// The pattern (without its terminator) wholly inside the first length bytes
// of a buffer that may hold zero bytes.
int corePosBinStr(const char* buffer, const char* pattern, std::size_t length);
// At most size - 1 characters, always terminated; a null source copies "".
void coreStrncpy(char* destination, const char* source, std::size_t size);
// Characters written, or -1 for a null buffer or format or a cut text; the
// buffer's last byte is always a terminator.
int coreSnprintf(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// First and last characters (once trimmed and one sign removed) are digits or
// points; a lone sign counts as numeric, an empty text does not.
int coreIsNumeric(const char* text);
// Wildcards: '?' any character, '#' a digit, '*' any run. Text beyond length
// characters is ignored; a shorter text must match whole.
int coreMatching(const char* text, const char* pattern, int length);

// Field number field (from 1) of a line split at every delimiter; the default
// (cut to size - 1) when missing. A field starting at the line's end is missing.
void coreGetField(const char* line, const char* defaultValue, char* output, int size, int field,
                  char delimiter);
char coreGetFieldChar(const char* line, char defaultValue, int field, char delimiter);
int coreGetFieldInt(const char* line, int defaultValue, int field, char delimiter);
double coreGetFieldDouble(const char* line, double defaultValue, int field, char delimiter);
// The text of the field as coreGetField finds it, in the line itself and
// uncut; nothing when the field is missing.
std::optional<std::string_view> coreFindField(std::string_view line, int field, char delimiter);
// The same with a run of delimiters counting as one; a run at the start of the
// line ends an empty field 1.
void coreGetFieldConsDelim(const char* line, const char* defaultValue, char* output, int size, int field,
                           char delimiter);
char coreGetFieldCharConsDelim(const char* line, char defaultValue, int field, char delimiter);
int coreGetFieldIntConsDelim(const char* line, int defaultValue, int field, char delimiter);
double coreGetFieldDoubleConsDelim(const char* line, double defaultValue, int field, char delimiter);
// Field number field cut to maxLength characters; empty when missing.
char* coreStripStr(char* output, const char* text, int field, char delimiter, int maxLength);

// length characters drawn from one random value; no terminator is written.
char* coreRandomString(char* buffer, int length);
// The value rounded to five decimals, in fixed point with decimals digits.
char* coreFtoa(char* output, int decimals, double value);
