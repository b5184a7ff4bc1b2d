#pragma once
// The drawing's own texts are 8-bit, code page 1252; DXF files before 2007
// hold theirs in the code page their header names ($DWGCODEPAGE).

#include <cstdint>
#include <string>

// The code page 1252 byte of a Unicode character; "?" for one it does not hold.
char odCodePage1252(std::uint32_t codePoint);
// A text of the file's code page (a DXF name such as ANSI_1250 or DOS850) as
// UTF-8; a byte the code page does not map becomes "?". Unchanged for code
// page 1252, plain ASCII or a code page not known here.
std::string odCodePageToUtf8(const std::string& text, const std::string& codePage);
