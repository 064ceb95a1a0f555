// The command line, one word per input line.
#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = fuzz::Lines(fuzz::Text(data, size));
    words.insert(words.begin(), "slapstreet");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    app::Options options;
    if (app::ParseCommandLine(static_cast<int>(words.size()), argv.data(), options) ==
        app::ParseOutcome::Run) {
        // A run is only ever started with a window the GL driver can make.
        if (options.windowWidth < 16 || options.windowHeight < 16 || options.windowWidth > 8192 ||
            options.windowHeight > 8192) {
            __builtin_trap();
        }
    }
    return 0;
}
