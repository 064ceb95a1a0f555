#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace testing_support {

// A fresh folder for one test with the key-value store opened inside it, as a new install.
class PrefsFolder : public TempFolder {
public:
    PrefsFolder() { engine::PlayerPrefs::Open(path() / "prefs.db"); }
    ~PrefsFolder() { engine::PlayerPrefs::Close(); }
};

} // namespace testing_support
