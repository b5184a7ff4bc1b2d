#pragma once
// The fields the conversion dialogs share: an LO system's box, the two
// choices "Selected points"/"All points" and "D.MMSS"/"Decimal degrees", and
// the tip of the constants added to stored points.

class CDialog;
class CIntEdit;

// The tip of the distance corrections' constants added to stored points.
inline constexpr const char* kConstantsBeforeTip =
    "Constants that should be added to existing point ordinates before conversion";

// The LO box of id: whole degrees from -179 to 179, showing lo; one that only
// shows the project's LO takes no typing.
void surveyLoField(CIntEdit& edit, CDialog& dialog, int id, int lo, bool readOnly);

// A pair of radio buttons standing for a flag: checking the first gives 1
// where firstMeansOne ("D.MMSS"), else 0 ("Selected points").
struct ConversionChoice {
    int first;
    int second;
    bool firstMeansOne;

    void Show(CDialog& dialog, int flag) const;
    int Taken(const CDialog& dialog) const;
};
