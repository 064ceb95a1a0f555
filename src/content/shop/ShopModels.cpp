/*
 * Builds the shop's hats, held objects and skin previews out of primitive parts, and registers
 * each under a template name. Every builder takes an empty root and adds its parts as offsets,
 * scales and turns in degrees, painted with the shared materials at the top. Hats and HeldObjects
 * pair the names with the builders, and RegisterShopModels goes through both lists and then the
 * skin paints. It has to run before anything asks for one of these templates by name.
 */
#include "content/shop/ShopModels.h"

#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterModel.h"
#include "content/shop/ShopSkins.h"
#include "content/street/HazardParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/characters/CharacterBody.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace content::shop {

namespace {

using engine::PrimitiveType;
using street::AddPart;
using street::FlatMaterial;
using Paint = std::shared_ptr<engine::Material>;

// Applied to the root of a held object, so offsets grow along with sizes: the pan's centre, built
// 0.34 out, ends up 0.578 from the grip.
constexpr float HELD_SCALE = 1.7f;

// Starts from a flat material and sets its metallic value; Gold and Steel are made this way.
Paint Shiny(const char* name, const glm::vec4 color) {
    Paint paint = FlatMaterial(name, color, 0.7f);
    paint->metallic = 0.6f;
    return paint;
}

// This and the paint functions after it make their material on the first call and hand the same
// one to each later caller. Altering a returned material would therefore reach beyond one model.
const Paint& Red() {
    static const Paint paint = FlatMaterial("Hat Red", {0.9f, 0.15f, 0.2f, 1.0f}, 0.3f);
    return paint;
}
const Paint& White() {
    static const Paint paint = FlatMaterial("Hat White", {0.97f, 0.97f, 0.97f, 1.0f}, 0.3f);
    return paint;
}
const Paint& Black() {
    static const Paint paint = FlatMaterial("Hat Black", {0.08f, 0.08f, 0.1f, 1.0f}, 0.5f);
    return paint;
}
const Paint& Gold() {
    static const Paint paint = Shiny("Hat Gold", {1.0f, 0.78f, 0.12f, 1.0f});
    return paint;
}
const Paint& Steel() {
    static const Paint paint = Shiny("Held Steel", {0.55f, 0.58f, 0.62f, 1.0f});
    return paint;
}
const Paint& Brown() {
    static const Paint paint = FlatMaterial("Held Brown", {0.62f, 0.38f, 0.16f, 1.0f}, 0.2f);
    return paint;
}
const Paint& Crust() {
    static const Paint paint = FlatMaterial("Held Crust", {0.86f, 0.6f, 0.28f, 1.0f}, 0.2f);
    return paint;
}
const Paint& FishBlue() {
    static const Paint paint = FlatMaterial("Held Fish", {0.35f, 0.7f, 0.85f, 1.0f}, 0.8f);
    return paint;
}
// Not just for the foam hand: the zombie's brain and the chicken's beak use it too, so a new
// colour here changes all three.
const Paint& Foam() {
    static const Paint paint = FlatMaterial("Held Foam", {1.0f, 0.35f, 0.7f, 1.0f}, 0.1f);
    return paint;
}
const Paint& Green() {
    static const Paint paint = FlatMaterial("Hat Green", {0.35f, 0.85f, 0.3f, 1.0f}, 0.3f);
    return paint;
}
const Paint& Yellow() {
    static const Paint paint = FlatMaterial("Held Yellow", {1.0f, 0.88f, 0.2f, 1.0f}, 0.3f);
    return paint;
}
const Paint& Purple() {
    static const Paint paint = FlatMaterial("Hat Purple", {0.55f, 0.25f, 0.85f, 1.0f}, 0.3f);
    return paint;
}

// The hats take +z as their front: this peak, the crown's jewel and the astronaut's visor lie
// there, and the ninja band's tail hangs towards -z.
void Cap(engine::GameObject& root) {
    AddPart(root, "Crown", PrimitiveType::Sphere, {0.0f, 0.02f, 0.0f}, {0.3f, 0.2f, 0.32f}, {},
            Red());
    AddPart(root, "Peak", PrimitiveType::Cube, {0.0f, -0.02f, 0.17f}, {0.26f, 0.025f, 0.16f},
            {-8.0f, 0.0f, 0.0f}, Red());
    AddPart(root, "Button", PrimitiveType::Sphere, {0.0f, 0.12f, 0.0f}, {0.05f, 0.04f, 0.05f}, {},
            White());
}

void Crown(engine::GameObject& root) {
    AddPart(root, "Band", PrimitiveType::Cylinder, {0.0f, 0.04f, 0.0f}, {0.3f, 0.05f, 0.3f}, {},
            Gold());
    constexpr int SPIKES = 6;
    // Spaces the spikes evenly on a circle of radius 0.13, 60 degrees apart. Spike 1 has sine
    // 0.866 and cosine 0.5, so it stands at x 0.113 and z 0.065. Turning it by the same angle
    // about y keeps it facing outward, and the 45 degrees about z tilt the cube so that an edge
    // points up.
    for (int i = 0; i < SPIKES; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SPIKES;
        AddPart(root, "Spike", PrimitiveType::Cube,
                {std::sin(angle) * 0.13f, 0.13f, std::cos(angle) * 0.13f}, {0.06f, 0.12f, 0.06f},
                {0.0f, glm::degrees(angle), 45.0f}, Gold());
    }
    AddPart(root, "Jewel", PrimitiveType::Sphere, {0.0f, 0.05f, 0.15f}, glm::vec3(0.06f), {},
            Red());
}

void TopHat(engine::GameObject& root) {
    AddPart(root, "Brim", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.0f}, {0.42f, 0.012f, 0.42f}, {},
            Black());
    AddPart(root, "Tube", PrimitiveType::Cylinder, {0.0f, 0.15f, 0.0f}, {0.27f, 0.15f, 0.27f}, {},
            Black());
    // Slightly wider than the tube, 0.28 against 0.27; at the same width or less it would not
    // stand out from the tube.
    AddPart(root, "Ribbon", PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.28f, 0.03f, 0.28f}, {},
            Red());
}

void CowboyHat(engine::GameObject& root) {
    AddPart(root, "Brim", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.0f}, {0.55f, 0.015f, 0.45f}, {},
            Brown());
    AddPart(root, "Crown", PrimitiveType::Capsule, {0.0f, 0.08f, 0.0f}, {0.26f, 0.1f, 0.3f}, {},
            Brown());
    // Follows the oval of the crown and is 0.01 wider each way, 0.27 by 0.31 around 0.26 by 0.3,
    // so that it shows.
    AddPart(root, "Band", PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {0.27f, 0.025f, 0.31f}, {},
            Black());
}

void PartyHat(engine::GameObject& root) {
    // Stacks five discs into a stepped cone. The widths shrink by a fifth of 0.26 each time, 0.26,
    // 0.208, 0.156, 0.104 and 0.052, while the heights climb by 0.06 from 0.03 to 0.27. Even rings
    // are purple and odd ones yellow, and the pompom takes the next step up, at 0.33.
    for (int ring = 0; ring < 5; ++ring) {
        const float width = 0.26f * (1.0f - static_cast<float>(ring) / 5.0f);
        AddPart(root, "Ring", PrimitiveType::Cylinder,
                {0.0f, 0.03f + 0.06f * static_cast<float>(ring), 0.0f}, {width, 0.03f, width}, {},
                ring % 2 == 0 ? Purple() : Yellow());
    }
    AddPart(root, "Pompom", PrimitiveType::Sphere, {0.0f, 0.33f, 0.0f}, glm::vec3(0.07f), {},
            White());
}

void ChefHat(engine::GameObject& root) {
    AddPart(root, "Band", PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.27f, 0.06f, 0.27f}, {},
            White());
    AddPart(root, "Puff", PrimitiveType::Sphere, {0.0f, 0.2f, 0.0f}, {0.36f, 0.22f, 0.36f}, {},
            White());
}

void VikingHelmet(engine::GameObject& root) {
    AddPart(root, "Dome", PrimitiveType::Sphere, {0.0f, 0.0f, 0.0f}, {0.32f, 0.26f, 0.32f}, {},
            Steel());
    // A positive turn about z leans a part towards -x, so the left horn takes 40 and the right one
    // -40 to make both point outward.
    AddPart(root, "Horn L", PrimitiveType::Capsule, {-0.18f, 0.1f, 0.0f}, {0.05f, 0.08f, 0.05f},
            {0.0f, 0.0f, 40.0f}, White());
    AddPart(root, "Horn R", PrimitiveType::Capsule, {0.18f, 0.1f, 0.0f}, {0.05f, 0.08f, 0.05f},
            {0.0f, 0.0f, -40.0f}, White());
}

void NinjaBand(engine::GameObject& root) {
    AddPart(root, "Band", PrimitiveType::Cylinder, {0.0f, -0.04f, 0.0f}, {0.3f, 0.03f, 0.31f}, {},
            Black());
    // Hangs behind the head, a little off centre and turned, so that it looks like the loose end
    // of a knot.
    AddPart(root, "Tail", PrimitiveType::Cube, {0.04f, -0.07f, -0.2f}, {0.05f, 0.02f, 0.16f},
            {20.0f, 20.0f, 0.0f}, Black());
}

void RobotHelmet(engine::GameObject& root) {
    AddPart(root, "Box", PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, {0.32f, 0.16f, 0.32f}, {},
            Steel());
    AddPart(root, "Antenna", PrimitiveType::Cylinder, {0.0f, 0.14f, 0.0f}, {0.02f, 0.07f, 0.02f},
            {}, Steel());
    AddPart(root, "Bulb", PrimitiveType::Sphere, {0.0f, 0.22f, 0.0f}, glm::vec3(0.06f), {}, Red());
}

void AlienBoppers(engine::GameObject& root) {
    AddPart(root, "Band", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.0f}, {0.3f, 0.02f, 0.3f}, {},
            Green());
    // Mirrors one stalk and ball about the centre. For side -1 the stalk stands at x -0.07 and
    // turns by +15, which leans it outward; the ball sits at -0.12, further out than the stalk's
    // middle, to meet its leaning top.
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(root, "Stalk", PrimitiveType::Cylinder, {side * 0.07f, 0.1f, 0.0f},
                {0.015f, 0.1f, 0.015f}, {0.0f, 0.0f, -side * 15.0f}, Green());
        AddPart(root, "Ball", PrimitiveType::Sphere, {side * 0.12f, 0.21f, 0.0f}, glm::vec3(0.07f),
                {}, Green());
    }
}

void ClownWig(engine::GameObject& root) {
    // The two side tufts sit lower than the top one and mirror each other at x -0.15 and 0.15.
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(root, "Tuft", PrimitiveType::Sphere, {side * 0.15f, -0.05f, -0.02f},
                {0.16f, 0.16f, 0.18f}, {}, Red());
    }
    AddPart(root, "Top", PrimitiveType::Sphere, {0.0f, 0.02f, -0.03f}, {0.2f, 0.1f, 0.2f}, {},
            Red());
}

void SpaceHelmet(engine::GameObject& root) {
    AddPart(root, "Dome", PrimitiveType::Sphere, {0.0f, -0.08f, 0.0f}, {0.42f, 0.42f, 0.42f}, {},
            White());
    // Smaller than the dome on every axis, so it has to be pushed forward to show; centred, it
    // would vanish inside.
    AddPart(root, "Visor", PrimitiveType::Sphere, {0.0f, -0.1f, 0.09f}, {0.3f, 0.22f, 0.27f}, {},
            Gold());
}

void VampireCollar(engine::GameObject& root) {
    // Turned 45 degrees about y, the box has a corner pointing forward, which makes the peak of
    // the hairline.
    AddPart(root, "Widow", PrimitiveType::Cube, {0.0f, -0.02f, 0.0f}, {0.27f, 0.06f, 0.27f},
            {0.0f, 45.0f, 0.0f}, Black());
    AddPart(root, "Slick", PrimitiveType::Sphere, {0.0f, 0.0f, -0.03f}, {0.28f, 0.1f, 0.26f}, {},
            Black());
}

void ZombieBrain(engine::GameObject& root) {
    AddPart(root, "Brain", PrimitiveType::Sphere, {0.0f, 0.02f, -0.02f}, {0.22f, 0.12f, 0.24f}, {},
            Foam());
    // Tilted about both x and z so that the wrapping sits crooked.
    AddPart(root, "Bandage", PrimitiveType::Cylinder, {0.0f, -0.04f, 0.0f}, {0.3f, 0.03f, 0.3f},
            {10.0f, 0.0f, 8.0f}, White());
}

// Held objects have their grip near the origin, and most reach out along +z: here the tail is at
// -0.03 and the eye at 0.34. Keep to that when adding one, as all of them get the same offset in
// the hand.
void Fish(engine::GameObject& root) {
    AddPart(root, "Body", PrimitiveType::Sphere, {0.0f, 0.0f, 0.2f}, {0.12f, 0.16f, 0.42f}, {},
            FishBlue());
    AddPart(root, "Tail", PrimitiveType::Cube, {0.0f, 0.0f, -0.03f}, {0.02f, 0.16f, 0.1f},
            {45.0f, 0.0f, 0.0f}, FishBlue());
    AddPart(root, "Eye", PrimitiveType::Sphere, {0.05f, 0.03f, 0.34f}, glm::vec3(0.03f), {},
            Black());
}

void FryingPan(engine::GameObject& root) {
    AddPart(root, "Handle", PrimitiveType::Cube, {0.0f, 0.0f, 0.1f}, {0.04f, 0.03f, 0.22f}, {},
            Brown());
    // The quarter turn about x lays the cylinder's axis along z, in line with the handle, so the
    // flat of the pan faces forward.
    AddPart(root, "Pan", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.34f}, {0.34f, 0.025f, 0.34f},
            {90.0f, 0.0f, 0.0f}, Black());
    // Wider than the pan but thinner, 0.36 by 0.015 against 0.34 by 0.025, so it shows as a steel
    // ring round the edge and leaves the black faces clear.
    AddPart(root, "Rim", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.34f}, {0.36f, 0.015f, 0.36f},
            {90.0f, 0.0f, 0.0f}, Steel());
}

void Baguette(engine::GameObject& root) {
    AddPart(root, "Loaf", PrimitiveType::Capsule, {0.0f, 0.0f, 0.25f}, {0.08f, 0.3f, 0.08f},
            {90.0f, 0.0f, 0.0f}, Crust());
    // Three cuts along the top of the loaf, at z 0.12, 0.24 and 0.36.
    for (int cut = 0; cut < 3; ++cut) {
        AddPart(root, "Cut", PrimitiveType::Cube,
                {0.0f, 0.04f, 0.12f + 0.12f * static_cast<float>(cut)}, {0.05f, 0.012f, 0.03f},
                {0.0f, 30.0f, 0.0f}, White());
    }
}

// Unlike most held objects this one stands upright: the finger points up from the palm along y.
void FoamHand(engine::GameObject& root) {
    AddPart(root, "Palm", PrimitiveType::Cube, {0.0f, 0.0f, 0.08f}, {0.24f, 0.22f, 0.12f}, {},
            Foam());
    AddPart(root, "Finger", PrimitiveType::Capsule, {0.0f, 0.2f, 0.08f}, {0.07f, 0.1f, 0.07f}, {},
            Foam());
    AddPart(root, "Thumb", PrimitiveType::Capsule, {-0.14f, 0.05f, 0.08f}, {0.06f, 0.06f, 0.06f},
            {0.0f, 0.0f, 50.0f}, Foam());
}

void RubberChicken(engine::GameObject& root) {
    AddPart(root, "Body", PrimitiveType::Capsule, {0.0f, 0.0f, 0.2f}, {0.08f, 0.17f, 0.08f},
            {90.0f, 0.0f, 0.0f}, Yellow());
    AddPart(root, "Comb", PrimitiveType::Cube, {0.0f, 0.06f, 0.38f}, {0.02f, 0.05f, 0.06f}, {},
            Red());
    AddPart(root, "Beak", PrimitiveType::Cube, {0.0f, 0.0f, 0.42f}, {0.04f, 0.03f, 0.05f}, {},
            Foam());
}

void Banana(engine::GameObject& root) {
    // Bends four capsules into a curve. Each piece goes 0.09 further along z, while the height
    // grows with the square: 0, 0.02, 0.08 and 0.18. The turn drops from 90 degrees by 12 a piece
    // to 54, so that each follows the rising curve.
    for (int piece = 0; piece < 4; ++piece) {
        const float along = static_cast<float>(piece);
        AddPart(root, "Piece", PrimitiveType::Capsule,
                {0.0f, 0.02f * along * along, 0.05f + 0.09f * along}, {0.06f, 0.06f, 0.06f},
                {90.0f - 12.0f * along, 0.0f, 0.0f}, Yellow());
    }
}

void MagicWand(engine::GameObject& root) {
    AddPart(root, "Stick", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.18f}, {0.025f, 0.18f, 0.025f},
            {90.0f, 0.0f, 0.0f}, Black());
    // Centred 0.36 out, twice the stick's own 0.18, to cap its far end; the star goes just beyond
    // it.
    AddPart(root, "Tip", PrimitiveType::Cylinder, {0.0f, 0.0f, 0.36f}, {0.03f, 0.03f, 0.03f},
            {90.0f, 0.0f, 0.0f}, White());
    AddPart(root, "Star", PrimitiveType::Cube, {0.0f, 0.0f, 0.4f}, glm::vec3(0.08f),
            {45.0f, 45.0f, 0.0f}, Gold());
}

// Puts the player's character model under the root and paints it with the skin, so the preview has
// the same shape as the runner.
void PreviewRunner(engine::GameObject& root, const std::shared_ptr<engine::Material>& paint) {
    engine::GameObject& model = *root.world().CreateGameObject("Model", &root.transform());
    game::CharacterBody& body = characters::BuildCharacterModel(model, characters::Bodies().player);
    body.SetMaterial(paint);
}

} // namespace

// Some builders are named differently from their template: SpaceHelmet makes Hat Astronaut and
// VampireCollar makes Hat Vampire. The template name is what the catalogue's rows use.
const std::vector<WornModel>& Hats() {
    static const std::vector<WornModel> hats{{"Hat Cap", Cap},
                                             {"Hat Crown", Crown},
                                             {"Hat Top", TopHat},
                                             {"Hat Cowboy", CowboyHat},
                                             {"Hat Party", PartyHat},
                                             {"Hat Chef", ChefHat},
                                             {"Hat Viking", VikingHelmet},
                                             {"Hat Ninja", NinjaBand},
                                             {"Hat Robot", RobotHelmet},
                                             {"Hat Alien", AlienBoppers},
                                             {"Hat Clown", ClownWig},
                                             {"Hat Astronaut", SpaceHelmet},
                                             {"Hat Vampire", VampireCollar},
                                             {"Hat Zombie", ZombieBrain}};
    return hats;
}

const std::vector<WornModel>& HeldObjects() {
    static const std::vector<WornModel> held{
        {"Held Fish", Fish},          {"Held Pan", FryingPan},         {"Held Baguette", Baguette},
        {"Held Foam Hand", FoamHand}, {"Held Chicken", RubberChicken}, {"Held Banana", Banana},
        {"Held Wand", MagicWand}};
    return held;
}

// The one place that forms this name, used both to register a preview and to refer to it from the
// catalogue.
std::string SkinPreviewTemplate(const std::string& skinName) {
    return "Preview Skin " + skinName;
}

void RegisterShopModels() {
    for (const WornModel& model : Hats()) {
        engine::Templates::Register({model.name, model.build});
    }
    for (const WornModel& model : HeldObjects()) {
        // Taken out of the loop's entry so that the lambda holds the builder itself.
        const auto build = model.build;
        // Wraps the builder to enlarge its result. The scale sits on the root, so code that later
        // sets the root's local scale replaces it.
        engine::Templates::Register({model.name, [build](engine::GameObject& root) {
                                         build(root);
                                         // Read from behind the runner, held things are drawn big.
                                         root.transform().SetLocalScale(glm::vec3(HELD_SCALE));
                                     }});
    }
    for (const SkinPaint& skin : SkinPaints()) {
        // The lambda holds a shared pointer, which keeps the material alive for as long as the
        // template exists. The catalogue gives the item this same material, so the preview matches
        // what is worn.
        const std::shared_ptr<engine::Material> paint = skin.material;
        engine::Templates::Register(
            {SkinPreviewTemplate(skin.name),
             [paint](engine::GameObject& root) { PreviewRunner(root, paint); }});
    }
}

} // namespace content::shop
