#pragma once
// Drawings exchanged with DXF and DWG files, the wizards switched off: tests
// of their own run them.

#include "cad/base/system_settings.h"
#include "drg_fixture.h"
#include "platform/ui/modal_answers.h"

class ExchangeTest : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        cadSystemSettings().EnableDwgWizard = 0;
    }
    void TearDown() override {
        cadSystemSettings().EnableDwgWizard = 1;
        uiClearAnswers();
        DrgTest::TearDown();
    }
};
