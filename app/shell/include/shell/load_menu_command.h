#pragma once
// LOADMENU: asks for a menu file in the user folder and loads its menus,
// then its toolbars, into the main frame.

void LoadMenuCommand();
