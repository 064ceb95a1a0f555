/*
 * Builds breakable crates out of five separate boards that can come apart. BuildCrate adds a
 * trigger and the element component to the root, then BuildPieces and BuildPusher fill that
 * component with the boards' bodies and a hidden pusher, so the component has to exist first. The
 * slow and the coin crate differ in element type and band colour, and the coin crate also gets a
 * coin count and a coin on one board.
 */
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/street/CoinsElement.h"
#include "game/street/CrateElement.h"
#include "game/street/SlowElement.h"

#include <array>

namespace content::street {

namespace {

constexpr float CRATE_SIZE = 1.5f;
constexpr int CRATE_COINS = 5;
constexpr float PIECE_MASS = 0.4f;

// A loose piece: still and without contact until the crate breaks.
void MakePiece(engine::GameObject& piece) {
    // Kinematic keeps the board in place although it has a mass; the mass matters once the body is
    // released.
    auto* body = piece.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetMass(PIECE_MASS);
    // The unit box is stretched by the piece's scale, so it matches the drawn board whatever its
    // size.
    auto* collider = piece.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    collider->SetEnabled(false);
}

// Four walls and a lid, each a piece; the band colour tells the crates apart.
void BuildPieces(engine::GameObject& root, game::CrateElement& crate,
                 const std::shared_ptr<engine::Material>& band) {
    const float half = CRATE_SIZE / 2.0f;
    const float board = 0.12f;
    // Sizes are chosen so the boards meet without overlapping: the side walls and the lid are 1.5
    // - 2 * 0.12 = 1.26 long and fit between the two z walls. The order matters, since the first
    // two entries get bands and index 1 is the board that carries the coin.
    const std::array<std::pair<glm::vec3, glm::vec3>, 5> walls{{
        {{0.0f, half, half - board / 2.0f}, {CRATE_SIZE, CRATE_SIZE, board}},
        {{0.0f, half, -half + board / 2.0f}, {CRATE_SIZE, CRATE_SIZE, board}},
        {{half - board / 2.0f, half, 0.0f}, {board, CRATE_SIZE, CRATE_SIZE - 2.0f * board}},
        {{-half + board / 2.0f, half, 0.0f}, {board, CRATE_SIZE, CRATE_SIZE - 2.0f * board}},
        {{0.0f, CRATE_SIZE - board / 2.0f, 0.0f},
         {CRATE_SIZE - 2.0f * board, board, CRATE_SIZE - 2.0f * board}},
    }};
    for (size_t i = 0; i < walls.size(); ++i) {
        const auto& [at, size] = walls[i];
        engine::GameObject& piece = AddPart(root, "Piece", engine::PrimitiveType::Cube, at, size,
                                            glm::vec3(0.0f), CrateWood());
        MakePiece(piece);
        // Bands on the boards the runner sees read as a crate at a glance.
        if (i < 2) {
            // In the board's frame, so 0.22 * 1.5 gives a band 0.33 high, and 1.05 * 0.12 gives
            // 0.126 deep, just proud of both faces.
            AddPart(piece, "Band", engine::PrimitiveType::Cube, glm::vec3(0.0f),
                    glm::vec3(1.02f, 0.22f, 1.05f), glm::vec3(0.0f), band);
        }
        // MakePiece has to run before this, as it adds the body looked up here. Bodies keeps the
        // order of walls.
        crate.Bodies.emplace_back(piece.GetComponent<engine::Rigidbody>());
    }
}

// What sweeps the pieces forward once the crate breaks.
void BuildPusher(engine::GameObject& root, game::CrateElement& crate) {
    engine::GameObject& pusher = AddChild(root, "Pusher");
    auto* body = pusher.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // A solid box, not a trigger, so it can push the boards. It stands on the ground and is
    // narrower than the crate.
    pusher.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.6f, 0.0f),
                                             glm::vec3(0.8f, 1.2f, 0.6f));
    // Inactive until the crate breaks, otherwise a solid body would sit inside the crate from the
    // start.
    pusher.SetActive(false);
    crate.FakePlayerCollision = engine::Ref<engine::GameObject>(&pusher);
}

// Element has to derive from CrateElement, because the piece and pusher builders fill it through
// that base. The returned reference points at the component on root.
template <class Element>
Element& BuildCrate(engine::GameObject& root, const std::shared_ptr<engine::Material>& band) {
    root.tag = "interactable";
    auto* trigger = root.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, CRATE_SIZE / 2.0f, 0.0f),
                                                           glm::vec3(CRATE_SIZE));
    trigger->SetTrigger(true);
    auto* crate = root.AddComponent<Element>();
    BuildPieces(root, *crate, band);
    BuildPusher(root, *crate);
    return *crate;
}

} // namespace

void BuildSlowCrate(engine::GameObject& root) {
    BuildCrate<game::SlowElement>(root, CrateBand());
}

void BuildCoinCrate(engine::GameObject& root) {
    game::CoinsElement& crate = BuildCrate<game::CoinsElement>(root, CoinGold());
    crate.CoinCount = CRATE_COINS;
    // A coin on the front board, in that board's stretched frame.
    if (crate.Bodies.size() > 1 && crate.Bodies[1]) {
        // The board is scaled by 1.5, 1.5 and 0.12. The coin is therefore about 0.7 across (0.47 *
        // 1.5), and z = -0.6 puts its centre 0.072 from the board's middle, just outside the face
        // at 0.06. As a child of the board it flies off with it.
        AddPart(crate.Bodies[1]->gameObject(), "Coin", engine::PrimitiveType::Cylinder,
                {0.0f, 0.0f, -0.6f}, {0.47f, 0.25f, 0.47f}, {90.0f, 0.0f, 0.0f}, CoinGold());
    }
}

} // namespace content::street
