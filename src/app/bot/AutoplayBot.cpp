/*
 * Plays the game through a scripted finger, deciding one action before each frame from what the
 * last one left. BeforeFrame scans the street, lets the tracker close or open attempts, checks for
 * being stuck and then acts. Taps that answer screens come before steering, and both share the one
 * finger, so a drag is lifted before a tap is pressed. Once the attempts asked for are done, a
 * report line fails or progress stalls, the bot lifts the finger, sets its exit code and ignores
 * further frames.
 */
#include "app/bot/AutoplayBot.h"

#include "app/bot/LanePlanner.h"
#include "app/bot/StateDump.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "game/core/GCM.h"
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <chrono>
#include <spdlog/spdlog.h>

namespace app::bot {

namespace {

// The finger stays this far inside the screen's edges; past them it lifts and presses again.
constexpr float FINGER_MARGIN = 4.0f;
constexpr float FINGER_HEIGHT_SHARE = 0.3f;

// Only differences between two readings mean anything; a steady clock keeps them right when the
// system time is changed.
double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

AutoplayBot::AutoplayBot(engine::World& world, BotSettings settings,
                         std::unique_ptr<LevelReport> report)
    : world_(world), settings_(settings), report_(std::move(report)),
      finger_(std::make_shared<engine::ScriptedInput>()), screens_(settings.policy, settings.seed),
      tracker_(settings.seed, street_) {
    world_.GetService<engine::Input>().UseScript(finger_);
}

void AutoplayBot::BeforeFrame() {
    if (finished_) {
        return;
    }
    if (TakeStateDumpRequest()) {
        spdlog::warn("autoplay: state asked for: {}", DescribeState(world_, screens_.lastTap()));
    }
    if (game::GCM::Playing) {
        street_.Update(world_);
    }
    if (std::optional<LevelRecord> record = tracker_.Observe(WallSeconds())) {
        Record(*record);
        if (finished_) {
            return;
        }
    }
    // Counts frames since the last attempt ended, but never more than the open attempt has lasted,
    // so time in menus is not held against a run. After 900 frames of waiting, an attempt's first
    // frame brings the count from 901 down to 1.
    ++framesWithoutProgress_;
    if (tracker_.attemptOpen()) {
        framesWithoutProgress_ = std::min(framesWithoutProgress_, tracker_.framesInAttempt());
    }
    if (framesWithoutProgress_ > settings_.stuckFrames) {
        spdlog::error("autoplay: no level attempt ended in {} frames; the bot is stuck: {}",
                      settings_.stuckFrames, DescribeState(world_, screens_.lastTap()));
        Stop(1);
        return;
    }
    Act();
}

void AutoplayBot::Record(const LevelRecord& record) {
    ++attempts_;
    framesWithoutProgress_ = 0;
    spdlog::info("autoplay: level attempt {} at level {}: {}, balance {}", attempts_, record.cl,
                 record.result, record.coinBalance);
    // A failed write ends the run with code 1 even when this attempt was the last one asked for.
    if (report_ && !report_->Write(record)) {
        Stop(1);
        return;
    }
    if (settings_.levels && attempts_ >= *settings_.levels) {
        Stop(0);
    }
}

void AutoplayBot::Stop(const int exitCode) {
    // BeforeFrame does nothing once finished, so this is the last chance to lift the finger.
    ReleaseFinger();
    finished_ = true;
    exitCode_ = exitCode;
}

void AutoplayBot::ReleaseFinger() {
    if (fingerDown_) {
        finger_->Release();
    }
    fingerDown_ = false;
    steering_ = false;
    tapToRelease_ = false;
}

bool AutoplayBot::SteeringWanted() const {
    const game::PlayerScript* player = game::PlayerScript::Instance;
    return game::GCM::Playing && player != nullptr && !player->dead && !player->IsHidden();
}

void AutoplayBot::Act() {
    // A tap takes two frames, the press and then this release, and nothing else may move the
    // finger in between.
    if (tapToRelease_) {
        ReleaseFinger();
        return;
    }
    // The wait starts after the release. With 3 settle frames, a press on frame 0 lifts on frame 1
    // and screens are consulted again on frame 4. Steering may go on meanwhile.
    if (settleFrames_ > 0) {
        --settleFrames_;
    }
    if (settleFrames_ == 0) {
        if (const std::optional<Tap> tap = screens_.Choose(world_)) {
            if (fingerDown_) {
                // Lift first: a press needs the finger up on the frame before.
                ReleaseFinger();
                return;
            }
            spdlog::debug("autoplay: tap '{}' at ({:.0f}, {:.0f})", tap->what, tap->at.x,
                          tap->at.y);
            finger_->Press(tap->at);
            fingerDown_ = true;
            tapToRelease_ = true;
            settleFrames_ = tap->settleFrames;
            return;
        }
    }
    if (SteeringWanted()) {
        Steer();
    } else if (steering_) {
        ReleaseFinger();
    }
}

void AutoplayBot::Steer() {
    const game::PlayerScript& player = *game::PlayerScript::Instance;
    const float width = static_cast<float>(engine::Screen::width());
    const float fingerY = static_cast<float>(engine::Screen::height()) * FINGER_HEIGHT_SHARE;
    if (!fingerDown_) {
        finger_->Press({width * 0.5f, fingerY});
        fingerDown_ = true;
        steering_ = true;
        return;
    }
    // The game has not taken up the press yet, so startX and startMouse do not describe this drag.
    if (!player.holding) {
        return;
    }
    RunnerView runner;
    runner.position = player.transform().position();
    runner.leftLimit = player.restraint[0];
    runner.rightLimit = player.restraint[1];
    runner.slapReach = player.maxSlapDstX;
    runner.speed = player.varSpeed;
    const float wantedX = LanePlanner::ChooseX(runner, street_.hazards(), street_.targets());
    // The player's x follows startX plus the finger's viewport travel since the press.
    const float unitsPerViewport = game::PlayerScript::DRAG_UNITS_PER_SCREEN * game::GCM::xFix;
    // Inverts the drag rule to find the finger position for the wanted x. If a viewport were worth
    // 10 units, going from startX 0 to 2 with the press at 0.5 gives 0.7, which is pixel 378 on a
    // screen 540 wide.
    const float viewportX = player.startMouse.x + (wantedX - player.startX) / unitsPerViewport;
    const float fingerX = viewportX * width;
    if (fingerX < FINGER_MARGIN || fingerX > width - FINGER_MARGIN) {
        // Out of room on the screen: lift, and the next press anchors the drag anew.
        ReleaseFinger();
        return;
    }
    finger_->Move({fingerX, fingerY});
}

} // namespace app::bot
