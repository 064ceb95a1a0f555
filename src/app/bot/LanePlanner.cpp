#include "app/bot/LanePlanner.h"

#include <algorithm>
#include <cmath>

namespace app::bot {

namespace {

// Half the width of road a hazard makes deadly, padded for its motion and the body's width.
float DangerHalfWidth(const Hazard& hazard) {
    if (hazard.halfWidth > 0.0f) {
        return hazard.halfWidth;
    }
    switch (hazard.kind) {
    case HazardKind::Saw:
        return 1.7f;
    case HazardKind::Glove:
        return 1.6f;
    case HazardKind::Bullet:
        return 0.9f;
    case HazardKind::Chaser:
        return hazard.leaping ? 1.4f : 0.0f;
    case HazardKind::Cop:
        return 1.5f;
    }
    return 1.0f;
}

constexpr float DANGER_WEIGHT = 100.0f;
constexpr float TARGET_WEIGHT = 1.0f;
constexpr float TRAVEL_COST = 0.08f;
// A leaping chaser is dodged while it is this close along the street.
constexpr float LEAP_WINDOW = 5.0f;
// A cop ahead leaps at the runner from about this far.
constexpr float COP_WINDOW = 9.0f;

// Where a saw sliding by `step` a frame between its ends stands `frames` from now, turning at
// each end.
float SlidX(const Hazard& saw, const float frames) {
    const float span = saw.slideMax - saw.slideMin;
    if (span <= 0.0f) {
        return saw.position.x;
    }
    // Unfolded, the way there and back is a line of twice the span.
    const float unfolded = (saw.position.x - saw.slideMin) + saw.slideStep * frames;
    float along = std::fmod(unfolded, 2.0f * span);
    if (along < 0.0f) {
        along += 2.0f * span;
    }
    return saw.slideMin + (along <= span ? along : 2.0f * span - along);
}

// Where the hazard will be across the street when it is level with the runner: a bullet keeps
// flying along its heading, a sliding saw keeps sliding, the rest are taken where they are.
float CrossingX(const Hazard& hazard, const RunnerView& runner) {
    const float ahead = hazard.position.z - runner.position.z;
    if (hazard.kind == HazardKind::Saw && hazard.slideStep != 0.0f && ahead > 0.0f) {
        return SlidX(hazard, ahead / std::max(runner.speed, 0.01f));
    }
    if (hazard.kind != HazardKind::Bullet || std::abs(hazard.heading.z) < 0.05f) {
        return hazard.position.x;
    }
    const float along = (runner.position.z - hazard.position.z) / hazard.heading.z;
    return along > 0.0f ? hazard.position.x + hazard.heading.x * along : hazard.position.x;
}

float Nearness(const float ahead) {
    return 1.0f / (1.0f + std::max(ahead, 0.0f) * 0.25f);
}

} // namespace

float LanePlanner::Score(const float x, const RunnerView& runner,
                         const std::vector<Hazard>& hazards, const std::vector<Target>& targets) {
    float score = -TRAVEL_COST * std::abs(x - runner.position.x);
    for (const Hazard& hazard : hazards) {
        const float ahead = hazard.position.z - runner.position.z;
        const float window = hazard.kind == HazardKind::Chaser ? LEAP_WINDOW
                             : hazard.kind == HazardKind::Cop  ? COP_WINDOW
                                                               : LOOK_AHEAD;
        if (ahead < -LOOK_BEHIND - (hazard.kind == HazardKind::Chaser ? LEAP_WINDOW : 0.0f) ||
            ahead > window) {
            continue;
        }
        const float gap = std::abs(x - CrossingX(hazard, runner));
        const float halfWidth = DangerHalfWidth(hazard);
        if (gap < halfWidth) {
            score -= DANGER_WEIGHT * Nearness(ahead) * (1.0f + (halfWidth - gap));
        }
    }
    for (const Target& target : targets) {
        const float ahead = target.position.z - runner.position.z;
        if (ahead <= 0.0f || ahead > LOOK_AHEAD) {
            continue;
        }
        // A pedestrian counts within most of a slap's reach, a pad or ramp only when on it.
        const float scale = target.reach > 0.0f ? target.reach / 0.8f : runner.slapReach;
        const float gap = std::abs(x - target.position.x);
        if (gap < scale * 0.8f) {
            score += TARGET_WEIGHT * target.weight * Nearness(ahead) * (1.0f - gap / scale);
        }
    }
    return score;
}

float LanePlanner::ChooseX(const RunnerView& runner, const std::vector<Hazard>& hazards,
                           const std::vector<Target>& targets) {
    const float left = runner.leftLimit + EDGE_MARGIN;
    const float right = runner.rightLimit - EDGE_MARGIN;
    if (right <= left) {
        return (runner.leftLimit + runner.rightLimit) * 0.5f;
    }
    float best = std::clamp(runner.position.x, left, right);
    float bestScore = Score(best, runner, hazards, targets);
    const int lanes = static_cast<int>(std::floor((right - left) / LANE_STEP));
    for (int lane = 0; lane <= lanes; ++lane) {
        const float x = left + LANE_STEP * static_cast<float>(lane);
        const float score = Score(x, runner, hazards, targets);
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

} // namespace app::bot
