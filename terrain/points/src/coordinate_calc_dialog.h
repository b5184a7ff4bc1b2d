#pragma once
// What the calculations' details dialogs share: the proposed name of the new
// point, and number fields put back into their range keeping the dialog open.

#include <initializer_list>

class CDialog;
class CFloatEdit;
class CNamesEdit;

// Steps the next point name and shows it in the dialog's names edit.
void terrainCalcProposeName(CDialog& dialog, CNamesEdit& edit, int id);
// The names edit's text as the next point name.
void terrainCalcTakeName(const CNamesEdit& edit);
// Reads every field; true when one was put back into its range, so that the
// user sees the value before it is used.
bool terrainCalcFieldsCorrected(std::initializer_list<CFloatEdit*> fields);
// A direction field: -360 or 0 to 360 degrees shown as D.MMSS.
void terrainCalcShowDirection(CDialog& dialog, CFloatEdit& edit, int id, double least, double radians);
double terrainCalcReadDirection(CFloatEdit& edit);
