/*
 * Builds the two looks of freezing: a block of ice with glints, and a burst of frost crystals with
 * mist. Parts that need an offset or a scale go on child objects, so the root keeps its own
 * transform. FrostSparkles is the starting point for the star particles of both, and each builder
 * changes the fields it needs before adding the layer.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleEffects.h"
#include "content/feedback/ParticleLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <memory>

namespace content::feedback {

using engine::ParticleShapeType;
using engine::ParticleSprite;

namespace {

// A block of ice a standing character fits in, its feet at the object's origin.
constexpr glm::vec3 SHELL_SIZE{0.95f, 1.95f, 0.95f};

std::shared_ptr<engine::Material> IceMaterial() {
    // One material serves all shells and lives to the end of the process, so changing it through
    // one shell would change the rest.
    static const std::shared_ptr<engine::Material> ice = [] {
        auto material = std::make_shared<engine::Material>("Ice", palette::ICE_SHELL);
        material->transparent = true;
        material->glossiness = 0.9f;
        material->emissionColor = palette::ICE_GLOW;
        return material;
    }();
    return ice;
}

ParticleLayer FrostSparkles(int count, float radius) {
    return {.name = "Frost",
            .count = count,
            .lifetime = {0.5f, 0.9f},
            .speed = {0.5f, 1.5f},
            .size = {0.12f, 0.26f},
            .colorA = palette::ICE_LIGHT,
            .colorB = palette::BOOST_WHITE,
            .radius = radius,
            .sprite = ParticleSprite::Star,
            .endSize = 0.3f,
            .additive = true};
}

// An empty child at `at`, for an effect that must not move its root.
engine::GameObject& Child(engine::GameObject& root, const char* name, glm::vec3 at) {
    engine::GameObject* child = root.world().CreateGameObject(name, &root.transform());
    child->transform().SetLocalPosition(at);
    return *child;
}

} // namespace

void BuildIceShell(engine::GameObject& root) {
    // Half of 1.95 is 0.975, which lifts the centred cube so that its bottom rests at the root's
    // origin.
    const glm::vec3 centre{0.0f, SHELL_SIZE.y * 0.5f, 0.0f};
    engine::GameObject& shell = Child(root, "Shell", centre);
    shell.transform().SetLocalScale(SHELL_SIZE);
    shell.AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    shell.AddComponent<engine::MeshRenderer>(IceMaterial())->castShadows = false;
    ParticleLayer sparkles = FrostSparkles(14, 0.6f);
    sparkles.shape = ParticleShapeType::Box;
    sparkles.boxSize = SHELL_SIZE;
    // Glints hangs from the root and not from Shell, whose scale would stretch a box that already
    // has the shell's full size.
    AddLayer(Child(root, "Glints", centre), sparkles);
}

void BuildPlayerFrost(engine::GameObject& root) {
    // The crystals leave from 1 unit above the root and faster than the glints: 2 to 4 instead of
    // 0.5 to 1.5.
    ParticleLayer burst = FrostSparkles(26, 0.5f);
    burst.speed = {2.0f, 4.0f};
    AddLayer(Child(root, "Crystals", {0.0f, 1.0f, 0.0f}), burst);
    // The mist is the root's own system, which the effect waits for before it hides.
    AddLayer(root, {.name = "Mist",
                    .count = 10,
                    .lifetime = {0.6f, 1.0f},
                    .speed = {0.8f, 1.6f},
                    .size = {0.6f, 1.0f},
                    .colorA = palette::ICE_MIST,
                    .colorB = palette::PUFF_WHITE,
                    .shape = ParticleShapeType::Cone,
                    .radius = 0.4f,
                    .angle = 80.0f,
                    .shapeRotation = {-90.0f, 0.0f, 0.0f},
                    .endSize = 1.8f});
}

} // namespace content::feedback
