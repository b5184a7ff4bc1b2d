#pragma once
// What the main program calls of the area and volume engine.

// ROADAREAVOLAPPLYSTRTEMPLATE: a word older menus still carry; it does
// nothing, so a menu that names it neither fails nor touches the road.
void roadAreaVolApplyStrTem();
