#pragma once
// Held by every dialog runner for the whole call, so the dialog finds its
// templates, strings and help in this library whoever called the runner.
// Dialogs here are control tables of the library itself and help topics are
// found by name, so there is no other library's state to step out of: the
// switch holds nothing and restores nothing.

class ModuleStateSwitch {
public:
    ModuleStateSwitch() = default;
    ModuleStateSwitch(const ModuleStateSwitch&) = delete;
    ModuleStateSwitch& operator=(const ModuleStateSwitch&) = delete;
};
