/*
 * Assembles barriers in which several alternative obstacles are built under one root and a
 * selector component is told which of them belong to which environment. The public builders
 * describe the choices as nested lists of names and builder callables, and BuildSelector turns
 * each entry into a child object and runs its builder on it at once. Fence variants go through
 * BuildFence with a chosen set of materials, while crates and barrels reuse builders that are also
 * registered as templates of their own.
 */
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/ObstacleEnvSelector.h"
#include "game/street/SlowElement.h"

#include <functional>
#include <memory>
#include <vector>

namespace content::street {

namespace {

using Builder = std::function<void(engine::GameObject&)>;

constexpr float FENCE_WIDTH = 2.0f;
constexpr float FENCE_HEIGHT = 1.1f;
constexpr int FENCE_BOARDS = 3;

// Copying a look copies the pointers, so fences built from the same look share their materials.
struct FenceLook {
    std::shared_ptr<engine::Material> board;
    std::shared_ptr<engine::Material> stripe;
    std::shared_ptr<engine::Material> post;
};

// A fence of boards between two posts; every board is a piece that flies when run through.
void BuildFence(engine::GameObject& root, const FenceLook& look) {
    root.tag = "interactable";
    // The trigger stands on the ground and is 0.5 deep against boards of 0.08, so it reaches 0.21
    // past them in front and behind and is entered before the boards are.
    auto* trigger = root.AddComponent<engine::BoxCollider>(
        glm::vec3(0.0f, FENCE_HEIGHT / 2.0f, 0.0f), glm::vec3(FENCE_WIDTH, FENCE_HEIGHT, 0.5f));
    trigger->SetTrigger(true);
    auto* fence = root.AddComponent<game::SlowElement>();
    for (int i = 0; i < FENCE_BOARDS; ++i) {
        // Board centres land at 0.3, 0.63 and 0.96. With boards 0.22 high the top edge is at 1.07,
        // just under FENCE_HEIGHT, so a fourth board would stick out above the posts.
        const float y = 0.3f + 0.33f * static_cast<float>(i);
        engine::GameObject& board =
            AddPart(root, "Board", engine::PrimitiveType::Cube, {0.0f, y, 0.0f},
                    {FENCE_WIDTH - 0.2f, 0.22f, 0.08f}, glm::vec3(0.0f), look.board);
        // The stripe is a child of the scaled board, so its size is a fraction of it: 0.25 * 1.8
        // gives 0.45 wide, and 1.1 * 0.08 gives 0.088 deep, enough to stand clear of the board's
        // faces.
        AddPart(board, "Stripe", engine::PrimitiveType::Cube, glm::vec3(0.0f), {0.25f, 1.02f, 1.1f},
                glm::vec3(0.0f), look.stripe);
        auto* body = board.AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        body->SetMass(0.5f);
        // A unit box is enough because the board's own scale stretches it. It starts disabled so
        // that the boards block nothing while the fence stands.
        board.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f))
            ->SetEnabled(false);
        fence->Bodies.emplace_back(body);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Posts sit at x = -0.95 and 0.95, so their inner edges at 0.89 overlap the board ends at
        // 0.9 and leave no gap.
        AddPart(root, "Post", engine::PrimitiveType::Cube,
                {side * (FENCE_WIDTH / 2.0f - 0.05f), FENCE_HEIGHT / 2.0f, 0.0f},
                {0.12f, FENCE_HEIGHT, 0.12f}, glm::vec3(0.0f), look.post);
    }
}

// One look per variant object, listed per environment; the selector shows one of them.
void BuildSelector(engine::GameObject& root,
                   const std::vector<std::vector<std::pair<const char*, Builder>>>& perEnv) {
    auto* selector = root.AddComponent<game::ObstacleEnvSelector>();
    for (const auto& variants : perEnv) {
        game::AvailableObstaclePerEnv env;
        for (const auto& [name, build] : variants) {
            // Every variant of every environment is built, even when a name repeats, so no object
            // is shared between two environments.
            engine::GameObject& variant = AddChild(root, name);
            build(variant);
            env.Obstacles.emplace_back(&variant);
        }
        // The position in this list is what ties a set of variants to an environment, so the outer
        // order of perEnv matters.
        selector->PrefabPerEnv.push_back(std::move(env));
    }
}

} // namespace

void BuildBarrierBoxes(engine::GameObject& root) {
    BuildSelector(
        root,
        {
            {{"SlowCrate", BuildSlowCrate}, {"CoinCrate", BuildCoinCrate}, {"Barrel", BuildBarrel}},
            {{"SlowCrate", BuildSlowCrate}, {"Barrel", BuildBarrel}},
            {{"CoinCrate", BuildCoinCrate}, {"SlowCrate", BuildSlowCrate}},
        });
}

void BuildBarrierFence0(engine::GameObject& root) {
    const FenceLook city{FenceWhite(), FenceStripe(), ConcreteGrey()};
    const FenceLook works{WarningBand(), CarGlass(), ConcreteGrey()};
    BuildSelector(root, {
                            {{"CityFence", [city](auto& o) { BuildFence(o, city); }}},
                            {{"WorksFence", [works](auto& o) { BuildFence(o, works); }}},
                        });
}

void BuildBarrierFence1(engine::GameObject& root) {
    const FenceLook wood{CrateWood(), CrateBand(), CrateBand()};
    const FenceLook painted{FenceStripe(), FenceWhite(), FenceWhite()};
    // The looks are captured by value, and the wood fence is listed twice, which gives three
    // fences under the root.
    BuildSelector(root, {
                            {{"WoodFence", [wood](auto& o) { BuildFence(o, wood); }},
                             {"PaintedFence", [painted](auto& o) { BuildFence(o, painted); }}},
                            {{"WoodFence", [wood](auto& o) { BuildFence(o, wood); }}},
                        });
}

} // namespace content::street
