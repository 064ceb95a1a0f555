// The system language as the environment or `--language` spells it.
#include "FuzzInput.h"
#include "engine/device/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto language = engine::ParseLanguage(fuzz::Text(data, size));
    // A known language always reads back as itself from its own code.
    if (language && language->language != engine::SystemLanguage::Unknown) {
        const auto again = engine::ParseLanguage(language->code);
        if (!again || again->language != language->language) {
            __builtin_trap();
        }
    }
    return 0;
}
