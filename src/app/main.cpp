/*
 * Parses the command line into options and runs the application with them; a parse that ends the
 * program early exits with 0, a failed parse exits with 2, and otherwise RunApplication's result
 * is the exit status.
 */
#include "app/Application.h"
#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/ProgramHelp.h"
#include "engine/core/StandardErrorLog.h"

#include <string>

int main(int argc, char** argv) {
    engine::LogToStandardError();
    app::Options options;
    const app::ProgramDescription program{std::string("slapstreet ") + app::PROGRAM_VERSION +
                                              " (commit " + app::PROGRAM_COMMIT + ")",
                                          app::ProgramHelpFooter};
    switch (app::ParseCommandLine(argc, argv, options, program)) {
    case app::ParseOutcome::ExitSuccess:
        return 0;
    case app::ParseOutcome::ExitFailure:
        return 2;
    case app::ParseOutcome::Run:
        break;
    }
    return app::RunApplication(options);
}
