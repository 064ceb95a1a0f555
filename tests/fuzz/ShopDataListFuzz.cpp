// The shop's list files: the JSON list format and flat XML records.
#include "FuzzInput.h"
#include "game/shop/DataListText.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace shop = game::Palvex::Shop;
    const std::string_view text = fuzz::Text(data, size);
    for (const std::string& element : shop::SplitJsonList(text)) {
        // Each piece is wrapped as one object, whatever it holds.
        if (element.empty() || element.front() != '{' || element.back() != '}') {
            __builtin_trap();
        }
        (void)nlohmann::json::parse(element, nullptr, false);
    }
    if (const auto record = shop::ReadXmlRecord(text)) {
        // A record read is written back to a text that reads as the same record.
        const auto again = shop::ReadXmlRecord(shop::WriteXmlRecord(*record));
        if (!again || again->type != record->type || again->fields != record->fields) {
            __builtin_trap();
        }
    }
    return 0;
}
