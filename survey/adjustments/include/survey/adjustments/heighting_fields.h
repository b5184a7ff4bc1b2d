#pragma once
// The fields the heighting dialogs share: station names that take point
// suffixes, and zenith readings and limits typed as D.MMSS.

class CDialog;
class CFloatEdit;
class CNamesEdit;

// The name edit of id in dialog, showing name.
void surveyHeightingNameField(CNamesEdit& edit, CDialog& dialog, int id, const char* name);
// The edit of id in dialog as an angle from -360 to 360 degrees in D.MMSS
// ("%.4lf"), showing radians.
void surveyHeightingAngleField(CFloatEdit& edit, CDialog& dialog, int id, double radians);
// The angle of the field in radians.
double surveyHeightingAngle(CFloatEdit& edit);
// The edit of id in dialog as metres from low to high ("%.3lf"), showing value.
void surveyHeightingMetresField(CFloatEdit& edit, CDialog& dialog, int id, double low, double high,
                                double value);
// The text of the name edit, at most 16 characters.
const char* surveyHeightingName(const CNamesEdit& edit, char (&buffer)[17]);
