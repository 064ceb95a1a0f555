/*
 * Creates the feedback sounds in memory from the synth recipes, without loading audio files.
 * SynthesizeClips runs the recipes and wraps their samples in named clips; Clips calls it once and
 * hands out that one set. Slaps, shatters and laughter come in several numbered variants.
 */
#include "content/feedback/FeedbackClips.h"

#include "content/feedback/FeedbackTuning.h"
#include "content/feedback/SoundRecipes.h"

#include <string>

namespace content::feedback {

namespace {

using engine::Synth::ToClip;

// Normal and fast runs: one footfall every so many seconds.
constexpr float NORMAL_STEP_SECONDS = 0.3f;
// At 0.19 seconds a step the fast loop has about 5.3 footfalls a second, against 3.3 for the
// normal one.
constexpr float FAST_STEP_SECONDS = 0.19f;

// The recipe counts variants from 0 while the names count from 1, so recipe(0) of slap becomes
// slap1. A count of 0 gives an empty list.
std::vector<engine::AudioClipPtr> Variants(const std::string& name, int count,
                                           engine::Synth::Samples (*recipe)(int)) {
    std::vector<engine::AudioClipPtr> clips;
    for (int variant = 0; variant < count; ++variant) {
        clips.push_back(ToClip(name + std::to_string(variant + 1), recipe(variant)));
    }
    return clips;
}

} // namespace

// Builds a fresh set on each call, so code that just needs the sounds should go through Clips.
FeedbackClips SynthesizeClips() {
    FeedbackClips clips;
    clips.slaps = Variants("slap", tuning::SLAP_VARIANTS, recipes::Slap);
    clips.bodyFall = ToClip("bodyFall", recipes::BodyFall());
    clips.beingHit = ToClip("beingHit", recipes::BeingHit());
    clips.jump = ToClip("jump", recipes::Jump());
    clips.pistol = ToClip("pistol", recipes::Pistol());
    clips.lastKick = ToClip("lastKick", recipes::LastKick());
    clips.flame = ToClip("flame", recipes::Flame());
    clips.pickUp = ToClip("pickUp", recipes::PickUp());
    clips.boxFall = ToClip("boxFall", recipes::BoxFall());
    clips.pickAlly = ToClip("pickAlly", recipes::PickAlly());
    clips.bigCoinsCollect = ToClip("bigCoinsCollect", recipes::BigCoins());
    clips.smallCoinCollect = ToClip("smallCoinCollect", recipes::SmallCoin());
    clips.leaderboardSlide = ToClip("leaderboardSlide", recipes::LeaderboardSlide());
    clips.leaderboardPositive = ToClip("leaderboardPositive", recipes::LeaderboardPositive());
    clips.freeze = ToClip("freeze", recipes::Freeze());
    clips.shatters = Variants("shatter", tuning::SHATTER_VARIANTS, recipes::Shatter);
    clips.laughter = Variants("laughter", tuning::LAUGH_VARIANTS, recipes::Laughter);
    clips.normalRun = ToClip("normalRun", recipes::RunLoop(NORMAL_STEP_SECONDS, 601));
    clips.fastRun = ToClip("fastRun", recipes::RunLoop(FAST_STEP_SECONDS, 611));
    return clips;
}

const FeedbackClips& Clips() {
    // A local static is initialised at the first call and only once, even when several threads
    // arrive together.
    static const FeedbackClips clips = SynthesizeClips();
    return clips;
}

// The fields are listed by hand, so a new clip must be added here too. With 4 slaps, 3 shatters
// and 3 laughs the result holds 26 clips.
std::vector<engine::AudioClipPtr> FeedbackClips::All() const {
    std::vector<engine::AudioClipPtr> all(slaps);
    all.insert(all.end(),
               {bodyFall, beingHit, jump, pistol, lastKick, flame, pickUp, boxFall, pickAlly,
                bigCoinsCollect, smallCoinCollect, leaderboardSlide, leaderboardPositive, freeze});
    all.insert(all.end(), shatters.begin(), shatters.end());
    all.insert(all.end(), laughter.begin(), laughter.end());
    all.insert(all.end(), {normalRun, fastRun});
    return all;
}

} // namespace content::feedback
