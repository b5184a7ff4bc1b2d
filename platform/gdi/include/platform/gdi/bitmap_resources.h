#pragma once
// The program's named bitmap resources: pictures a library registers at
// start-up, as its resource script would hold them, loaded by name (letter
// case does not count).

#include "platform/gdi/gdi_objects.h"

// Keeps a copy of picture under name, in place of one registered before.
// FALSE when the name is empty or the picture not created.
BOOL AfxRegisterBitmap(LPCSTR name, const CBitmap& picture);
// Takes the picture away again; FALSE when there was none of that name.
BOOL AfxUnregisterBitmap(LPCSTR name);
// A copy of the bitmap resource of that name into bitmap, as the class
// library's CBitmap::LoadBitmap; FALSE when there is none or bitmap is
// created already.
BOOL AfxLoadBitmap(CBitmap& bitmap, LPCSTR name);
