/*
 * Builds a scene that lines up every body style in a grid and lets a ClipStepper drive them all.
 * Humans and dogs each have one base controller and one clip list, and each body wraps its base in
 * an override controller of its own. The stepper receives that override with the matching list,
 * and from then on changes clips by filling the "Show" slot. The scene itself only places things;
 * playback belongs to the animators and the stepper.
 */
#include "content/gallery/GalleryScene.h"

#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterModel.h"
#include "content/gallery/ClipStepper.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/characters/CharacterBody.h"

#include <memory>

namespace content::gallery {

namespace {

using characters::ClipPointer;
using engine::GameObject;
using engine::World;

constexpr int COLUMNS = 5;
constexpr float SPACING_X = 1.1f;
constexpr float SPACING_Z = 1.6f;
constexpr glm::vec4 SKY_TOP{0.32f, 0.62f, 0.96f, 1.0f};
constexpr glm::vec4 SKY_HORIZON{0.85f, 0.93f, 1.0f, 1.0f};
constexpr glm::vec4 FLOOR{0.62f, 0.64f, 0.68f, 1.0f};

// One state playing the slot "Show", which the stepper fills.
std::shared_ptr<const engine::AnimatorController> ShowController(ClipPointer first) {
    // The slot name must stay equal to the "Show" that ClipStepper passes to Set, or its clips
    // would not reach this state. The clip given here is what the state holds until the stepper
    // sets another.
    auto controller = std::make_shared<engine::AnimatorController>("Gallery");
    controller->AddState(
        controller->AddLayer("Base"),
        {.name = "Show", .motion = controller->ClipMotion("Show", std::move(first))});
    return controller;
}

void BuildStage(World& world) {
    // Clears global settings left by another scene, so it has to come before the assignments.
    engine::RenderSettings::Reset();
    engine::RenderSettings::skyTopColor = SKY_TOP;
    engine::RenderSettings::skyHorizonColor = SKY_HORIZON;
    engine::RenderSettings::ambientLight = {0.55f, 0.58f, 0.66f, 1.0f};

    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    // Centres the camera on the columns: with 5 columns 1.1 apart, x runs from 0 to 4.4 and the
    // middle is 2.2. The floor uses the same expression, so both follow a change to COLUMNS or
    // SPACING_X.
    camera->transform().SetPosition({(COLUMNS - 1) * SPACING_X * 0.5f, 8.0f, -7.5f});
    camera->transform().SetEulerAngles({36.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = 60.0f;

    GameObject* sun = world.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform().SetPosition({(COLUMNS - 1) * SPACING_X * 0.5f, 0.0f, 5.0f});
    floor->transform().SetLocalScale({1.2f, 1.0f, 1.6f});
    floor->AddComponent<engine::MeshFilter>(engine::Primitives::Plane());
    floor->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Floor", FLOOR));
}

engine::Text& BuildLabel(World& world) {
    engine::Canvas& canvas = engine::CreateCanvas(world, "Canvas");
    engine::RectTransform& rect = engine::CreateUiObject("Clip Name", canvas.transform());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({1000.0f, 120.0f});
    rect.SetAnchoredPosition({0.0f, -110.0f});
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->fontSize = 64.0f;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = glm::vec4(1.0f);
    label->outlineWidth = 6.0f;
    label->outlineColor = {0.1f, 0.05f, 0.2f, 1.0f};
    label->raycastTarget = false;
    return *label;
}

void BuildScene(World& world) {
    BuildStage(world);
    const characters::CharacterClips& clips = characters::Clips();
    // Both lists are static because each audience keeps a raw pointer to one of them, and the
    // stepper goes on reading it after this function returns. They are filled on the first build
    // and reused by later ones. Neither may be empty, as front() is called on both below.
    static const std::vector<ClipPointer> humanClips = clips.HumanClips();
    static const std::vector<ClipPointer> dogClips = {clips.dog.idle, clips.dog.walk,
                                                      clips.dog.run};
    const auto humanStage = ShowController(humanClips.front());
    const auto dogStage = ShowController(dogClips.front());

    auto* stepper = world.CreateGameObject("Clip Stepper")->AddComponent<ClipStepper>();
    stepper->SetLabel(&BuildLabel(world));
    const std::vector<game::BodyStylePointer> styles = characters::Bodies().All();
    for (size_t index = 0; index < styles.size(); ++index) {
        const game::BodyStylePointer& style = styles[index];
        // Compares pointers, not contents: only the very style object held by Bodies() counts as
        // the dog. It decides both the base controller and the clip list, which must match, since
        // human clips are meant for a different body.
        const bool dog = style == characters::Bodies().dog;
        GameObject* root = world.CreateGameObject(style->name);
        // Fills the grid row by row. Index 7 gives column 2 and row 1, so that body stands at x
        // 2.2, z 1.6. The division must stay in integers before the cast, or the rows would drift
        // by fractions.
        const auto column = static_cast<float>(index % COLUMNS);
        const auto row = static_cast<float>(index / COLUMNS);
        root->transform().SetPosition({column * SPACING_X, 0.0f, row * SPACING_Z});
        // The half turn points the body's forward axis towards negative z, where the camera
        // stands.
        root->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        GameObject* model = world.CreateGameObject("Model", &root->transform());
        characters::BuildCharacterModel(*model, style);
        // One override per body over a shared base lets the stepper set each body's clip
        // separately. The same pointer goes to the animator and to the stepper, so a clip set by
        // one is seen by the other.
        auto own =
            std::make_shared<engine::AnimatorOverrideController>(dog ? dogStage : humanStage);
        root->AddComponent<engine::Animator>(own);
        stepper->AddAudience({own, dog ? &dogClips : &humanClips});
    }
}

} // namespace

void RegisterGalleryScene() {
    engine::SceneManager::Register("gallery", BuildScene);
}

} // namespace content::gallery
