#pragma once
// An engine on an empty drawing with a fresh macro state and no queued
// answers, and helpers to read what the platform layer was asked.

#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/system_settings.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/verb_dispatcher.h"
#include "store_fixture.h"

class MacroTest : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        cadFreeMacroState();
        cadSetCurrentEngine(nullptr);
        cadAbortFlag = 0;
    }
    void TearDown() override {
        cadSetCurrentEngine(nullptr);
        cadFreeMacroState();
        StoreTest::TearDown();
    }

    tVerbDispatcher& Commands() { return Engine().Commands(); }
    tMacroPrompts& Prompts() { return Commands().Prompts(); }

    // The texts of the interactions of a kind shown so far, oldest first.
    static std::vector<std::string> Shown(const std::string& kind) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == kind)
                texts.push_back(record.text);
        return texts;
    }
};
