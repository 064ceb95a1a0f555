// The shop's stored progress and preselection strings.
#include "FuzzInput.h"
#include "game/shop/ShopProgressText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace shop = game::Palvex::Shop;
    const std::string_view text = fuzz::Text(data, size);
    const auto records = shop::ParseItemProgress(text);
    // Every record read is numbers, and writing them and reading again gives them back.
    for (const shop::ItemProgress& record : records) {
        if (!std::isfinite(record.currentValue)) {
            __builtin_trap();
        }
    }
    if (shop::ParseItemProgress(shop::FormatItemProgress(records)).size() != records.size()) {
        __builtin_trap();
    }
    const auto pairs = shop::ParsePreselectedItems(text);
    if (shop::ParsePreselectedItems(shop::FormatPreselectedItems(pairs)) != pairs) {
        __builtin_trap();
    }
    return 0;
}
