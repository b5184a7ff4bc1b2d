#pragma once
// The chainage field the section dialogs share.

class CDialog;
class CFloatEdit;

// The dialog's field id as a chainage field (-1000000 to 1000000) showing value.
void terrainShowChainage(CDialog& dialog, CFloatEdit& field, int id, double value);
