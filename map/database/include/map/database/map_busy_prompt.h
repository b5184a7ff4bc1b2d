#pragma once
// A command's long step: its prompt in the CAD window and the wait cursor
// while the object lives, both taken away when it goes, on every way out.

class MapBusyPrompt {
public:
    explicit MapBusyPrompt(const char* prompt);
    ~MapBusyPrompt();
    MapBusyPrompt(const MapBusyPrompt&) = delete;
    MapBusyPrompt& operator=(const MapBusyPrompt&) = delete;
};
