#pragma once
// A window test that puts back what printing changes for the whole process:
// the PRINTER variable, the store clock and the kept printer settings.

#include <cstdlib>
#include <ctime>
#include <string>

#include "cad/file/printer_setup.h"
#include "cad/store/drg_store.h"
#include "window_fixture.h"

class PrintStateTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        const char* printer = std::getenv("PRINTER");
        m_hadPrinter = printer != nullptr;
        m_printer = printer != nullptr ? printer : "";
        m_clock = cadStoreClock;
    }
    void TearDown() override {
        if (m_hadPrinter)
            setenv("PRINTER", m_printer.c_str(), 1);
        else
            unsetenv("PRINTER");
        cadStoreClock = m_clock;
        cadFreePrintSettings();
        WindowTest::TearDown();
    }

private:
    bool m_hadPrinter = false;
    std::string m_printer;
    std::tm (*m_clock)() = nullptr;
};
