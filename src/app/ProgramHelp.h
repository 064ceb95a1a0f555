#pragma once

#include <string>

namespace app {

// What --help adds after the options: the scenes --scene can start and the data folder.
std::string ProgramHelpFooter();

} // namespace app
