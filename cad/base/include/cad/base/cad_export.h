#pragma once
// What the CAD library offers other libraries and its tests. The library is
// built with hidden visibility, so only declarations marked CAD_EXPORT reach
// its dynamic symbol table: classes (with their type information and nested
// classes), free functions and extern variables of the public headers.
// Templates and inline functions need no mark.

#define CAD_EXPORT __attribute__((visibility("default")))
