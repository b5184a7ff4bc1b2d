/*
 * Turns a negative printing result into a message for the user and shows it. Codes -2 to -5 have
 * their own texts; other codes get the general one.
 */
#include "report_printer_errors.h"

#include "platform/ui/message_box.h"

const char* PrinterErrorText(int code) {
    switch (code) {
        case -2:
            return "Application terminated printing";
        case -3:
            return "User terminated printing";
        case -4:
            return "Insufficient disk space";
        case -5:
            return "Insufficient memory";
        default:
            return "General Printer Error";
    }
}

void ShowPrinterError(int code) {
    MessageBox(nullptr, PrinterErrorText(code), "Error", MB_OK | MB_ICONERROR);
}
