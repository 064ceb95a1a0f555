/*
 * Reports a run by observation alone: every frame rescans the street during play, then lets the
 * tracker look, and a record it closes goes to the report if there is one.
 */
#include "app/bot/AttemptReporter.h"

#include "game/core/GCM.h"

#include <chrono>

namespace app::bot {

namespace {

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

AttemptReporter::AttemptReporter(const unsigned seed, std::unique_ptr<LevelReport> report)
    : tracker_(seed, street_), report_(std::move(report)) {}

void AttemptReporter::BeforeFrame(engine::World& world) {
    // Scanned before the frame runs, so a death in it is judged by fresh hazards.
    if (game::GCM::Playing) {
        street_.Update(world);
    }
    if (const std::optional<LevelRecord> record = tracker_.Observe(WallSeconds())) {
        if (report_) {
            report_->Write(*record);
        }
    }
}

void AttemptReporter::Finish(engine::World& world) {
    BeforeFrame(world);
}

} // namespace app::bot
