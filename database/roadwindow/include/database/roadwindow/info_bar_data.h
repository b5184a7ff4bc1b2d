#pragma once
// What the road library shows in the road frame's information bar while it
// edits a vertical alignment: the values at the cursor.

struct SInfoBarData {
    double roadLevel = 0.0;
    double grade = 0.0;
    double backGrade = 0.0;
    double forwardGrade = 0.0;
    double kValue = 0.0;
    double minimumK = 0.0;
    double line1Level = 0.0;
    // The curve description, "Constant grade" for instance.
    char text[256] = {};
};
