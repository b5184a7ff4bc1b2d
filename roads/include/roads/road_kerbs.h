#pragma once
// The kerb library commands.

// ROADKERBEDITOR: the kerb editor on its own, for kerb libraries the user
// loads, makes and saves.
void roadKerbEditor();
