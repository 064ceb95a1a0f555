// The translation table, as a damaged or hand-edited file would reach it.
#include "FuzzInput.h"
#include "game/feedback/LocalizationTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteFile("translations.json", fuzz::Text(data, size));
    const game::LocalizationTable table = game::LocalizationTable::Load(file);
    // Reads every answer the game could ask for; none may touch freed or foreign memory.
    size_t strings = table.levelWords().size();
    for (const char* group : {"incrementals", "settings", "noConnection", "leaderboard",
                              "completeScreen", "failScreen", "ingameScreen"}) {
        for (const std::string& english : table.LabelsOf(group)) {
            strings += table.TranslationsOf(group, english).size();
        }
    }
    static volatile size_t seen = 0;
    seen = seen + strings;
    return 0;
}
