#pragma once
// How far a link's pipe reaches above its invert, from the network's link
// table: the cover over a link is measured to the outside top of its pipe.

class TINIFile;

// In mm: a pipe's nominal size plus half its wall (overall less nominal
// size, halved); a box, portal or custom section's overall height of its
// two sizes; 0 for a reservoir, an open drain or a size the table lacks.
// A later matching row of the table wins.
int coverPipeHeight(TINIFile* settings, const char* linkType, int size1, int size2);
