// A page's price equation, with the unlocked count put in for every x.
#include "FuzzInput.h"
#include "game/shop/Page.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string equation(fuzz::Text(data, size));
    // Whatever the text, the price is a finite number, 0 for what does not evaluate.
    if (!std::isfinite(game::Palvex::Shop::Page::GetValue(equation, 3.0))) {
        __builtin_trap();
    }
    return 0;
}
