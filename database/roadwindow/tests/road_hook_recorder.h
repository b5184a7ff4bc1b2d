#pragma once
// A driving library's hook for tests: every event the road window hands it,
// kept in order (one recorder at a time, as the window has one hook).

#include <vector>

#include "database/roadwindow/road_event.h"

class RoadHookRecorder {
public:
    RoadHookRecorder() { Events().clear(); }
    ~RoadHookRecorder() { Events().clear(); }

    static void Hook(EVENT* event) { Events().push_back(*event); }
    static std::vector<EVENT>& Events() {
        static std::vector<EVENT> events;
        return events;
    }
    static std::vector<int> Kinds() {
        std::vector<int> kinds;
        for (const EVENT& event : Events())
            kinds.push_back(event.kind);
        return kinds;
    }
};
