#pragma once
// The pictures of the superelevation settings, drawn by the program and
// registered as bitmap resources: the two ways the crossfall develops from
// camber to full superelevation, the two places the transition curve begins
// in that development, and the two formulas of runoff and transition
// lengths.

class CBitmap;

struct SuperPicture {
    // Camber, then crossfall, then full (TRH); camber straight to full.
    static constexpr int kTrh = 296, kNoTrh = 297;
    // The transition begins where the outer edge is level; at the normal crossfall.
    static constexpr int kBtcAtLevel = 298, kBtcAtCrossfall = 299;
    // L = V³ / 46.7 q R; L = W e s l / 100.
    static constexpr int kUkFormula = 279, kRsaFormula = 280;
};

// Registers every picture unless it is there already.
void RegisterSuperPictures();
// The registered picture into an empty bitmap; FALSE when it is not there.
bool LoadSuperPicture(int id, CBitmap& picture);
