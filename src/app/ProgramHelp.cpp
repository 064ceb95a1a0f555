/*
 * Builds the text shown below the options in --help from the registered scenes and the data folder
 * in use.
 */
#include "app/ProgramHelp.h"

#include "content/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

std::string ProgramHelpFooter() {
    // Has to come before the names are read, since the list is taken from what is registered.
    content::RegisterContent();
    std::string names;
    for (const std::string& name : engine::SceneManager::Names()) {
        names += names.empty() ? name : ", " + name;
    }
    return "Scenes for --scene: " + names + ".\nData folder (stored progress, window, " +
           "analytics), unless --data-dir says otherwise: " + engine::DataDirectory().string() +
           "\nKeys while playing: Escape goes back (closes a panel, pauses a run, asks to quit " +
           "on the menu); F11 switches full screen.";
}

} // namespace app
