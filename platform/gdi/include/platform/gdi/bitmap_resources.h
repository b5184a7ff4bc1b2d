#pragma once
// The program's named bitmap and icon resources: pictures a library
// registers at start-up, as its resource script would hold them, loaded by
// name (letter case does not count).

#include <functional>
#include <string>

#include "platform/gdi/gdi_objects.h"

class CDC;

// The name of a resource known by its number, as resource scripts write it: "#41".
inline std::string AfxResourceName(int id) {
    return "#" + std::to_string(id);
}

// Keeps a copy of picture under name, in place of one registered before.
// FALSE when the name is empty or the picture not created.
BOOL AfxRegisterBitmap(LPCSTR name, const CBitmap& picture);
// Takes the picture away again; FALSE when there was none of that name.
BOOL AfxUnregisterBitmap(LPCSTR name);
// A copy of the bitmap resource of that name into bitmap, as the class
// library's CBitmap::LoadBitmap; FALSE when there is none or bitmap is
// created already.
BOOL AfxLoadBitmap(CBitmap& bitmap, LPCSTR name);

// Icon resources, a table of their own: a picture each, found the same way,
// which icon statics (SS_ICON, the icon's name as their text) show.
BOOL AfxRegisterIcon(LPCSTR name, const CBitmap& picture);
BOOL AfxUnregisterIcon(LPCSTR name);
BOOL AfxLoadIconPicture(CBitmap& picture, LPCSTR name);

// A picture the program draws itself, as a resource script's bitmap would
// hold it: picture created at the size (32 bits a pixel) and painted through
// a memory context selected into it; FALSE when it cannot be created.
BOOL tvPaintBitmap(CBitmap& picture, int width, int height, const std::function<void(CDC&)>& paint);
// The picture the program draws registered under name, unless a picture of
// that name is registered already (the first to ask draws it, the rest find
// it); FALSE when it is not there and cannot be drawn.
BOOL tvRegisterPaintedBitmap(LPCSTR name, int width, int height, const std::function<void(CDC&)>& paint);
