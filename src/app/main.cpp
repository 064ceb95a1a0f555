#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/StandardErrorLog.h"

int main(int argc, char** argv) {
    engine::LogToStandardError();
    app::Options options;
    switch (app::ParseCommandLine(argc, argv, options)) {
    case app::ParseOutcome::ExitSuccess:
        return 0;
    case app::ParseOutcome::ExitFailure:
        return 2;
    case app::ParseOutcome::Run:
        break;
    }
    return app::RunApplication(options);
}
