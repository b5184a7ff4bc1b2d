#pragma once
// The program's texts of the road frame's toolbar buttons (status prompt, a
// line feed, tool tip), registered once at start-up; the Database library
// keeps its own short names only for the ids these leave free.

void RegisterRoadFrameTexts();
