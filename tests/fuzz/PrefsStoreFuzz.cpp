// Whatever bytes lie in prefs.db when the game opens it: a damaged store is moved aside and its
// readable rows carried into a fresh one, which must then take reads and writes.
#include "FuzzInput.h"
#include "engine/prefs/PrefsStore.h"

using engine::PrefsStore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::ScratchFolder() / "data";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PrefsStore store(file);
    if (!store.ok()) {
        __builtin_trap();
    }
    for (const char* key : {"coin", "cl", "Save_PlayerName", "difficultyLevel"}) {
        store.Read(key, PrefsStore::Kind::Int);
        store.Read(key, PrefsStore::Kind::Float);
        store.Read(key, PrefsStore::Kind::String);
    }
    store.Write("coin", 7);
    const auto coin = store.Read("coin", PrefsStore::Kind::Int);
    if (!coin || std::get<int>(*coin) != 7) {
        __builtin_trap();
    }
    return 0;
}
