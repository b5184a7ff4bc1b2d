#include "cad/base/save_bits.h"

#include "cad/base/cad_prompts.h"

std::int16_t cadSaveBits = 1;

bool cadSaveBitsStyle(CWnd* /*window*/) {
    return cadSaveBits != 0;
}

std::int32_t cadSaveBitsCommand(tCadPrompts& prompts) {
    const std::int16_t previous = cadSaveBits;
    std::int16_t answer = previous;
    if (prompts.AskShort("Enter savebits value", answer) == 0)
        cadSaveBits = answer;
    return previous;
}
