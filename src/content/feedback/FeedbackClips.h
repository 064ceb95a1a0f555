#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace content::feedback {

// Every feedback sound of the game, synthesized in code: short, punchy and normalised so none
// drowns the others; only the two running loops are longer than a second.
struct FeedbackClips {
    std::vector<engine::AudioClipPtr> slaps;
    engine::AudioClipPtr bodyFall;
    engine::AudioClipPtr beingHit;
    engine::AudioClipPtr jump;
    engine::AudioClipPtr pistol;
    engine::AudioClipPtr lastKick;
    engine::AudioClipPtr flame;
    engine::AudioClipPtr pickUp;
    engine::AudioClipPtr boxFall;
    engine::AudioClipPtr pickAlly;
    engine::AudioClipPtr bigCoinsCollect;
    engine::AudioClipPtr smallCoinCollect;
    engine::AudioClipPtr leaderboardSlide;
    engine::AudioClipPtr leaderboardPositive;
    engine::AudioClipPtr freeze;
    std::vector<engine::AudioClipPtr> shatters;
    std::vector<engine::AudioClipPtr> laughter;
    engine::AudioClipPtr normalRun;
    engine::AudioClipPtr fastRun;

    // Every clip above, in the order listed.
    std::vector<engine::AudioClipPtr> All() const;
};

FeedbackClips SynthesizeClips();
// Synthesized the first time and shared for the rest of the process.
const FeedbackClips& Clips();

} // namespace content::feedback
