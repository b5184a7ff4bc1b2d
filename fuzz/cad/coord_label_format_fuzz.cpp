// A coordinate label format as CAD.INI or the user gives it, applied to the
// values the label commands give (a count and two numbers; two coordinate
// texts with their numbers), and the next label of the same text. A format is
// refused or gives text no longer than its literals and the widest placeholders
// allow; a format without '%' gives itself; the next label keeps the text
// before its trailing number and grows by at most one character.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cad/draw/coord_label_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string format(reinterpret_cast<const char*>(data), size);
    // The widest a placeholder may write: a width or precision of at most 99
    // around the largest double (309 digits and a sign).
    constexpr std::size_t kWidest = 99 + 310 + 1;
    const tLabelValue numbers[] = {tLabelValue::Count(123456789), tLabelValue::Number(-1.7e308),
                                   tLabelValue::Number(0.000125)};
    const tLabelValue texts[] = {tLabelValue::Text("12'6\"", 12.5), tLabelValue::Text("-3.25", -3.25)};
    std::string out;
    if (cadFormatLabel(format, numbers, out) && out.size() > format.size() + 3 * kWidest)
        std::abort();
    if (cadFormatLabel(format, texts, out) && out.size() > format.size() + 2 * kWidest)
        std::abort();
    if (format.find('%') == std::string::npos && (!cadFormatLabel(format, numbers, out) || out != format))
        std::abort();
    (void)cadLabelFormatCounts(format);
    const std::string next = cadIncrementLabel(format);
    if (next.size() > format.size() + 1 || (format.empty() && !next.empty()))
        std::abort();
    std::size_t digits = format.size();
    while (digits > 0 && format[digits - 1] >= '0' && format[digits - 1] <= '9')
        --digits;
    if (digits < format.size() && next.compare(0, digits, format, 0, digits) != 0)
        std::abort();
    return 0;
}
