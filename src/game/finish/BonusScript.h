#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/characters/BodyStyle.h"
#include "game/finish/BonusLaunch.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class AnimationClip;
class Collider;
class Transform;
} // namespace engine

namespace game {

class PedestrianScript;

// The finish-line bonus run: paired victims past the line, a last bigger victim, and a runway
// of multiplier platforms it is kicked down. The landing platform scales the run's earnings.
//
// Layout children of this object: 0..n-2 one finish layout per finish type, the last a marker.
// A runway layout holds the floor (child 0), the platforms' parent whose child 0 is the
// platform template (child 1), and the chest group (child 2; its children 2 and 3 sit at the
// runway's end). A platform holds its body (child 0, coloured; its child 3 is the tall marker
// of the last platform) and its label (child 1).
class BonusScript : public engine::Component {
public:
    inline static BonusScript* Instance = nullptr;
    // Every landing: the platform's index (-1 off the runway), then the earnings just before
    // and just after the landing rescaled them.
    inline static engine::Event<int, int, int> OnLanded;

    float ragdollsFinishLine = 0.0f;
    engine::Ref<PedestrianScript> finalRagdoll;
    std::vector<engine::Ref<engine::Transform>> plats;
    engine::Ref<engine::Transform> chest;
    float worldZ = 0.0f;
    std::vector<engine::Ref<PedestrianScript>> peds;
    float augment = 0.0f;
    float bonusPlatWidth = 16.0f;
    bool incremental = false;
    // Delay handed to the win screen.
    float completeDuration = 0.0f;

    // The power upgrade's level over its maximum level; the economy fills it. Without it the
    // upgrade reads level 0.
    std::function<float()> powerLevelFraction;
    // The joggers' "Walking" clips, one per jogger body, then the delivery man's; an absent
    // clip leaves the slot as it was.
    std::vector<std::shared_ptr<const engine::AnimationClip>> joggingClips;

    // Builds the finish of the given type at the level's finish line.
    void Set(int finishType);
    // Lays out the runway of the layout (its platforms, labels, colours and the chest) so it
    // reaches `length` past the finish line.
    void BuildRunway(engine::Transform& layout, float length);
    // One curve of five facing pairs of victims from worldZ on; moves worldZ past it. Spree
    // 0 is never curved.
    void MakeDoubleSpree(int index);
    PedestrianScript* MakePed(glm::vec3 position);
    // Street variety: a walker becomes a jogger, or a delivery man carrying a box; athletic
    // pedestrians stay as they are.
    void TurnJogger(PedestrianScript& ped) const;
    void TurnDeliveryMan(PedestrianScript& ped) const;
    // Gathers the street's plain idlers and walkers and, by level, turns some into joggers
    // and delivery men. Cops and pedestrians turned off the street's axis are left alone.
    void StreetVarietyPass(int level);

    std::vector<engine::Ref<PedestrianScript>> singleIdles;
    std::vector<engine::Ref<PedestrianScript>> walkingPeds;
    // The street's new clips and skins, read from the content, and the skins of this cycle.
    std::vector<std::shared_ptr<const engine::AnimationClip>> newWalkClips;
    std::vector<std::shared_ptr<const engine::AnimationClip>> newIdleClips;
    std::vector<BodyStylePointer> skinsPed;
    std::vector<BodyStylePointer> newSkinsTmp;
    // From the fifth level: half the idlers and walkers take the cycle's clips, a quarter of the
    // plain crowd the cycle's skins.
    void SwapClipsAndSkins(int level);

    // Kicks the final victim down the runway: the player's bonus stage calls this at the end
    // of its kick.
    void Launch();
    engine::Routine PuppetFly();
    // The landing under `hips`: on a platform it rescales the earnings and starts the
    // celebration; off the runway it calls the win screen at once. Returns the platform's
    // index, or -1 off the runway.
    int Land(glm::vec3 hips);
    void CallForWinScreen();

    void Awake() override;
    void OnDestroy() override;

private:
    LaunchInput LaunchConditions() const;
    int PlatformIndexOf(const engine::Transform* platform) const;
    engine::Routine Celebrate(engine::Ref<engine::Transform> piece, bool chestPlatform);
    void ShowWinScreenBehindAdvert();
    void BurstConfetti(const engine::Transform& piece) const;
    void HookIntoPlayer();

    bool flying_ = false;
};

} // namespace game
