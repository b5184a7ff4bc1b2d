#pragma once
// The pictures the record dialogs' tool bars share, so that a command looks
// the same in the browser, the object properties and the query form: pen
// strokes in a button's 16 by 15 pixels.

#include <vector>

#include "platform/gdi/mfc_types.h"

using DlgPicture = std::vector<std::vector<CPoint>>;

const DlgPicture& dlgEditRecordPicture();     // a pencil
const DlgPicture& dlgSelectFieldsPicture();   // two columns and a tick
const DlgPicture& dlgPrintPicture();          // a printer with its sheet
const DlgPicture& dlgNewThemePicture();       // a sheet with a plus
const DlgPicture& dlgMultimediaPicture();     // a camera
