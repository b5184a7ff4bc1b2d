// The system profile's default printer entry: a printer is named only with
// its device, driver and port.
#include <gtest/gtest.h>

#include <string>

#include "cad/file/printer_setup.h"

namespace {

// Runs cadSplitPrinterEntry over a table of entries and checks its verdict, then the three parts
// of each accepted entry. An entry whose device, driver or port is empty or absent has to be
// refused.
TEST(PrinterEntry, APrinterNeedsItsDeviceDriverAndPort) {
    const struct {
        const char* entry;
        bool named;
        const char* device;
        const char* driver;
        const char* port;
    } cases[] = {
        {"HP LaserJet,winspool,LPT1:", true, "HP LaserJet", "winspool", "LPT1:"},
        {"Office,CUPS CUPS:", true, "Office", "CUPS", "CUPS:"},  // a blank ends the driver
        {"Plotter,HPPLOT,FILE:,extra", true, "Plotter", "HPPLOT", "FILE:"},
        {"Office,CUPS,", false, "", "", ""},
        {"Office,CUPS", false, "", "", ""},
        {",winspool,LPT1:", false, "", "", ""},
        {"Office,,LPT1:", false, "", "", ""},
        {",,,", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        std::string device, driver, port;
        ASSERT_EQ(cadSplitPrinterEntry(c.entry, device, driver, port), c.named) << c.entry;
        // The outputs of a refused entry are not compared, so the empty strings in those rows only
        // fill the table and say nothing about what the call leaves behind.
        if (!c.named)
            continue;
        EXPECT_EQ(device, c.device) << c.entry;
        EXPECT_EQ(driver, c.driver) << c.entry;
        EXPECT_EQ(port, c.port) << c.entry;
    }
}

}  // namespace
