#pragma once
// The template editor's carriageway pictures: which distances the data page's
// fields stand for, drawn as bitmap resources "#251" (single carriageway:
// centre line to each shoulder break point) and "#249" (dual carriageway:
// centre line to each pivot, pivot to shoulder and to median break points).

constexpr int kTemplateDualPicture = 249, kTemplateSinglePicture = 251;

// Registers both pictures at the size given, unless they are there at it.
void roadRegisterTemplatePictures(int width, int height);
