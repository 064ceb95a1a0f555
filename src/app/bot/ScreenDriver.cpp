#include "app/bot/ScreenDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/economy/IncrementalButton.h"
#include "game/economy/IncrementalConfig.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/finish/TapTapViewport.h"
#include "game/meta/Chest.h"
#include "game/meta/KeyArea.h"
#include "game/hud/InGameUIScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/ShopPayment.h"

#include <array>
#include <string_view>

namespace app::bot {

namespace {

// A button that grows in takes hits only once it is about full size.
constexpr float READY_SCALE = 0.9f;
constexpr int SCREEN_SETTLE_FRAMES = 12;
constexpr int PROMPT_SETTLE_FRAMES = 6;
constexpr int BOX_SETTLE_FRAMES = 10;
// A chest's lid comes off and its prize is paid before the next is tapped.
constexpr int CHEST_SETTLE_FRAMES = 40;
// The tap ending wants taps as fast as the finger can give them.
constexpr int TAP_ENDING_SETTLE_FRAMES = 1;
// A gang level on every fifth level from the third on, which is never a boss or bonus level.
constexpr int GANG_LEVEL_EVERY = 5;
constexpr int GANG_LEVEL_AT = 2;
constexpr int QUIET_BEFORE_SEARCH = 90;
constexpr int GOOD_MULTIPLIER = 4;
constexpr int MULTIPLIER_PATIENCE_FRAMES = 180;
constexpr int SEARCH_EVERY = 30;

// Ways on from screens the bot has no rule of its own for, most wanted first. Settings,
// developer and home buttons are never among them.
constexpr std::array<std::string_view, 10> WAYS_ON{"Get",  "Claim", "Continue", "Collect", "Next",
                                                   "Open", "Ok",    "Done",     "Skip",    "Close"};

// The menu's upgrade cards, the finish kick's power first: the bot spends on what moves the
// landing further out before anything else.
constexpr std::array<std::string_view, 3> UPGRADE_CARDS{"UpgradePOWER", "UpgradeSPEED",
                                                        "UpgradeINCOME"};

// An empty spot of the menu (and of the paused run): above the bottom buttons, below the bar.
glm::vec2 EmptySpot() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.63f};
}

glm::vec2 ScreenMiddle() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.5f};
}

bool Shown(const engine::Transform* object) {
    return object != nullptr && object->gameObject().activeInHierarchy();
}

bool Ready(const engine::Transform& control) {
    const auto* button = control.gameObject().GetComponent<engine::Button>();
    return button != nullptr && control.gameObject().activeInHierarchy() &&
           button->IsInteractable() && control.localScale().x >= READY_SCALE;
}

const engine::Transform* RootNamed(const engine::World& world, std::string_view name) {
    for (engine::GameObject* root : world.RootObjects()) {
        if (root->name == name && root->activeInHierarchy()) {
            return &root->transform();
        }
    }
    return nullptr;
}

std::optional<Tap> TapOn(const engine::Transform* control, const int settleFrames,
                         const char* what) {
    if (control == nullptr) {
        return std::nullopt;
    }
    return Tap{ScreenDriver::CentreOf(*control), settleFrames, what};
}

bool TapPromptShown(const engine::Transform& canvas) {
    const engine::Transform* overlay = canvas.Find("TapTap");
    if (!Shown(overlay)) {
        return false;
    }
    const auto* viewport = overlay->gameObject().GetComponent<game::TapTapViewport>();
    return viewport != nullptr && viewport->m_TapMode;
}

// The multiplier's claim while it is offered (growing in or ready); null once claimed or gone.
const engine::Transform* MultiplierClaimOffered() {
    const game::MultiplierRVScript* offer = game::MultiplierRVScript::Instance;
    if (offer == nullptr || offer->getBtn == nullptr || offer->clickedClaim ||
        !offer->getBtn->gameObject().activeInHierarchy()) {
        return nullptr;
    }
    return offer->getBtn;
}

// A panel that fades in over the screens and takes presses only while it shows.
bool FadedIn(const engine::Transform* panel) {
    if (!Shown(panel)) {
        return false;
    }
    const auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>();
    return group == nullptr || (group->blocksRaycasts && group->alpha > 0.0f);
}

// The first card the balance can buy; cards offering a level for a video are left alone, so a
// missing advert never holds the bot on the menu.
const engine::Transform* AffordableUpgrade(const engine::Transform& menu) {
    for (const std::string_view name : UPGRADE_CARDS) {
        const engine::Transform* card = ScreenDriver::FindReadyButton(menu, name);
        if (card == nullptr) {
            continue;
        }
        const auto* upgrade = card->gameObject().GetComponent<game::IncrementalButton>();
        if (upgrade != nullptr && !upgrade->inRVState() && upgrade->Config &&
            upgrade->Config->CanUpgrade()) {
            return card;
        }
    }
    return nullptr;
}

const engine::Transform* AnyWayOn(const engine::World& world) {
    for (const std::string_view name : WAYS_ON) {
        for (engine::GameObject* root : world.RootObjects()) {
            if (!root->activeInHierarchy() || root->name == "AdvertOverlay") {
                continue;
            }
            if (const engine::Transform* found =
                    ScreenDriver::FindReadyButton(root->transform(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

OfferPolicy ParseOfferPolicy(const std::string& name) {
    if (name == "decline") {
        return OfferPolicy::Decline;
    }
    if (name == "random") {
        return OfferPolicy::Random;
    }
    return OfferPolicy::Accept;
}

glm::vec2 ScreenDriver::CentreOf(const engine::Transform& control) {
    const auto* rect = control.gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return glm::vec2(control.position());
    }
    const auto corners = rect->GetWorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

const engine::Transform* ScreenDriver::FindReadyButton(const engine::Transform& root,
                                                       const std::string_view name) {
    if (!root.gameObject().activeInHierarchy()) {
        return nullptr;
    }
    if (root.gameObject().name == name && Ready(root)) {
        return &root;
    }
    for (int i = 0; i < root.childCount(); ++i) {
        if (const engine::Transform* found = FindReadyButton(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void ScreenDriver::AddReadyButtons(const engine::Transform& root,
                                   std::vector<const engine::Transform*>& buttons) {
    if (!root.gameObject().activeInHierarchy()) {
        return;
    }
    if (Ready(root)) {
        buttons.push_back(&root);
    }
    for (int i = 0; i < root.childCount(); ++i) {
        AddReadyButtons(*root.GetChild(i), buttons);
    }
}

bool ScreenDriver::Decide(std::optional<bool>& decision) {
    if (!decision) {
        switch (policy_) {
        case OfferPolicy::Accept:
            decision = true;
            break;
        case OfferPolicy::Decline:
            decision = false;
            break;
        case OfferPolicy::Random:
            decision = std::bernoulli_distribution(0.5)(random_);
            break;
        }
    }
    return *decision;
}

std::optional<Tap> ScreenDriver::AnswerFreeze(const engine::Transform& canvas) {
    const engine::Transform* button = canvas.Find("FreezeOffer/FreezeButton/Button");
    if (!Shown(button)) {
        freezeDecision_.reset();
        return std::nullopt;
    }
    if (!Decide(freezeDecision_)) {
        return std::nullopt;
    }
    return TapOn(FindReadyButton(*button, "Button"), SCREEN_SETTLE_FRAMES, "freeze");
}

std::optional<Tap> ScreenDriver::ClaimMultiplier() {
    const engine::Transform* get = MultiplierClaimOffered();
    if (get == nullptr || !Ready(*get)) {
        multiplierFrames_ = 0;
        return std::nullopt;
    }
    ++multiplierFrames_;
    // A player waits for a good zone under the swinging arrow, but not for ever.
    const game::MultiplierRVScript& offer = *game::MultiplierRVScript::Instance;
    if (offer.currentMult < GOOD_MULTIPLIER && multiplierFrames_ < MULTIPLIER_PATIENCE_FRAMES) {
        return std::nullopt;
    }
    return TapOn(get, SCREEN_SETTLE_FRAMES, "multiplier");
}

bool ScreenDriver::AnswerOffer(const engine::Transform& canvas, std::optional<Tap>& tap) {
    for (const char* panel : {"ReviveOverlay/Revive", "ReviveOverlay/SkipLevel"}) {
        const engine::Transform* offer = canvas.Find(panel);
        if (!Shown(offer)) {
            continue;
        }
        const bool take = Decide(offerDecision_);
        // Until its button has grown in, the offer still holds the screen.
        tap = TapOn(FindReadyButton(*offer, take ? "Offer" : "Decline"), SCREEN_SETTLE_FRAMES,
                    take ? "offer" : "decline");
        return true;
    }
    offerDecision_.reset();
    return false;
}

std::optional<Tap> ScreenDriver::Choose(const engine::World& world) {
    std::optional<Tap> tap = ChooseOnScreen(world);
    if (!tap && !game::GCM::Playing && !game::Kelvari::IsAdvertShowing()) {
        ++quietFrames_;
        tap = SearchForAWayOn(world);
    } else {
        quietFrames_ = 0;
    }
    if (tap) {
        lastTap_ = tap->what;
    }
    return tap;
}

std::optional<Tap> ScreenDriver::SearchForAWayOn(const engine::World& world) {
    // Every root is searched: dear, so only on a screen that stayed quiet, and only now and then.
    if (quietFrames_ < QUIET_BEFORE_SEARCH || quietFrames_ % SEARCH_EVERY != 0) {
        return std::nullopt;
    }
    return TapOn(AnyWayOn(world), SCREEN_SETTLE_FRAMES, "way on");
}

std::optional<Tap> ScreenDriver::ChooseOnScreen(const engine::World& world) {
    if (game::Kelvari::IsAdvertShowing()) {
        return std::nullopt;
    }
    if (const engine::Transform* consent = RootNamed(world, "ConsentScreen")) {
        return TapOn(FindReadyButton(*consent, "Accept"), SCREEN_SETTLE_FRAMES, "consent");
    }
    if (game::Palvex::Shop::Shop::IsShown()) {
        return ChooseInShop(world);
    }
    if (game::CanvasScript::Instance == nullptr) {
        return std::nullopt;
    }
    const engine::Transform& canvas = game::CanvasScript::Instance->transform();
    if (const engine::Transform* popup = canvas.Find("NoConnectionPopup"); Shown(popup)) {
        return TapOn(FindReadyButton(*popup, "Retry"), SCREEN_SETTLE_FRAMES, "retry connection");
    }
    if (std::optional<Tap> offer; AnswerOffer(canvas, offer)) {
        return offer;
    }
    if (TapPromptShown(canvas)) {
        return Tap{ScreenMiddle(), PROMPT_SETTLE_FRAMES, "tap prompt"};
    }
    if (game::InGameUIScript::Instance != nullptr &&
        game::InGameUIScript::Instance->tapTapPlaying) {
        return Tap{ScreenMiddle(), TAP_ENDING_SETTLE_FRAMES, "tap ending"};
    }
    const game::PlayerScript* player = game::PlayerScript::Instance;
    if (player != nullptr && player->IsHidden()) {
        return Tap{ScreenMiddle(), BOX_SETTLE_FRAMES, "box"};
    }
    if (game::GCM::Playing) {
        shopVisited_ = false;
        shopBought_ = false;
        return AnswerFreeze(canvas);
    }
    if (Shown(canvas.Find("FreezeOffer/FreezeScreen"))) {
        return Tap{EmptySpot(), SCREEN_SETTLE_FRAMES, "thaw"};
    }
    if (const engine::Transform* room = canvas.Find("ChestRoom"); FadedIn(room)) {
        return PlayChestRoom(*room);
    }
    if (Shown(canvas.Find("Leaderboard/Board"))) {
        // The first press skips the climb; the board closes with it or with the next. Until the
        // button shows, nothing else on the board is pressed.
        return TapOn(FindReadyButton(*canvas.Find("Leaderboard"), "Continue"),
                     SCREEN_SETTLE_FRAMES, "leaderboard");
    }
    if (const engine::Transform* reward = canvas.Find("ProgressReward"); FadedIn(reward)) {
        // Nothing to press while the bar fills; then the reward is taken, or declined when the
        // policy says so or no advert can pay it.
        const engine::Transform* take =
            policy_ == OfferPolicy::Decline ? nullptr : FindReadyButton(*reward, "Take");
        return TapOn(take != nullptr ? take : FindReadyButton(*reward, "Decline"),
                     SCREEN_SETTLE_FRAMES, "progress reward");
    }
    if (std::optional<Tap> claim = ClaimMultiplier()) {
        return claim;
    }
    if (MultiplierClaimOffered() != nullptr) {
        // The claim is still growing in or the arrow is swinging to a better zone: the plain
        // take beside it must not end the screen meanwhile.
        return std::nullopt;
    }
    if (game::GamePhase::Complete()) {
        if (const engine::Transform* complete = canvas.Find("Complete")) {
            for (const char* name : {"Claim", "Next"}) {
                if (const engine::Transform* button = FindReadyButton(*complete, name)) {
                    return TapOn(button, SCREEN_SETTLE_FRAMES, "complete");
                }
            }
        }
    }
    if (game::GamePhase::Fail()) {
        if (const engine::Transform* fail = canvas.Find("Fail")) {
            if (const engine::Transform* retry = FindReadyButton(*fail, "TryAgain")) {
                return TapOn(retry, SCREEN_SETTLE_FRAMES, "try again");
            }
        }
    }
    if (game::GamePhase::Menu()) {
        return ChooseOnMenu(canvas);
    }
    if (player != nullptr && !player->dead && player->revivedPlayer &&
        !game::GamePhase::Complete()) {
        return Tap{EmptySpot(), SCREEN_SETTLE_FRAMES, "resume"};
    }
    return std::nullopt;
}

std::optional<Tap> ScreenDriver::PlayChestRoom(const engine::Transform& room) {
    const engine::Transform* keys = room.Find("KeyTray/Keys");
    const auto* keyRow =
        keys != nullptr
            ? keys->gameObject().GetComponent<game::Palvex::Meta::RVModules::UI::KeyArea>()
            : nullptr;
    const engine::Transform* chests = room.Find("Chests");
    if (keyRow != nullptr && keyRow->HasEnabledKey() && chests != nullptr) {
        roomDecision_.reset();
        for (int i = 0; i < chests->childCount(); ++i) {
            const engine::Transform* chest = chests->GetChild(i);
            const auto* closed =
                chest->gameObject().GetComponent<game::Palvex::Meta::RVModules::UI::Chest>();
            if (closed != nullptr && !closed->isOpen && Ready(*chest)) {
                return TapOn(chest, CHEST_SETTLE_FRAMES, "chest");
            }
        }
        return std::nullopt;
    }
    if (const engine::Transform* more = FindReadyButton(room, "MoreKeys");
        more != nullptr && Decide(roomDecision_)) {
        return TapOn(more, SCREEN_SETTLE_FRAMES, "more keys");
    }
    return TapOn(FindReadyButton(room, "NoThanks"), SCREEN_SETTLE_FRAMES, "leave chest room");
}

std::optional<Tap> ScreenDriver::ChooseOnMenu(const engine::Transform& canvas) {
    if (const engine::Transform* popup = canvas.Find("OfflineEarnings/Popup"); Shown(popup)) {
        // While the claimed coins fly the popup stays; a second claim is ignored.
        return TapOn(FindReadyButton(*popup, "Claim"), SCREEN_SETTLE_FRAMES, "offline earnings");
    }
    if (const engine::Transform* menu = canvas.Find("Menu")) {
        // The shop first, once a stay: upgrades would otherwise take every coin.
        if (const engine::Transform* shop = FindReadyButton(*menu, "ShopButton");
            shop != nullptr && !shopVisited_) {
            shopVisited_ = true;
            return TapOn(shop, SCREEN_SETTLE_FRAMES, "shop");
        }
        if (const engine::Transform* card = AffordableUpgrade(*menu)) {
            // Right after the menu shows the cards are covered a moment; a tap now is lost.
            if (Shown(menu->Find("UpgradeBlocker"))) {
                return std::nullopt;
            }
            return TapOn(card, SCREEN_SETTLE_FRAMES, "upgrade");
        }
    }
    if (GangLevelWanted()) {
        if (const engine::Transform* gang = FindReadyButton(canvas, "GangMode")) {
            return TapOn(gang, SCREEN_SETTLE_FRAMES, "gang mode");
        }
    }
    return Tap{EmptySpot(), SCREEN_SETTLE_FRAMES, "start"};
}

std::optional<Tap> ScreenDriver::ChooseInShop(const engine::World& world) {
    const engine::Transform* shop = RootNamed(world, "ShopCanvas");
    const game::Palvex::Shop::UI::ShopPayment* payment =
        world.FindObjectOfType<game::Palvex::Shop::UI::ShopPayment>();
    if (shop == nullptr || (payment != nullptr && payment->IsSpinning())) {
        return std::nullopt;
    }
    if (!shopBought_) {
        if (const engine::Transform* pay = FindReadyButton(*shop, "Pay")) {
            shopBought_ = true;
            return TapOn(pay, SCREEN_SETTLE_FRAMES, "buy item");
        }
    }
    return TapOn(FindReadyButton(*shop, "Close"), SCREEN_SETTLE_FRAMES, "close shop");
}

bool ScreenDriver::GangLevelWanted() const {
    // Now and then, on a plain level, so that reports cover the gang too.
    const int level = game::GCM::cl();
    return policy_ == OfferPolicy::Accept && level % GANG_LEVEL_EVERY == GANG_LEVEL_AT &&
           game::GCM::Instance != nullptr && !game::GCM::Instance->gangMode;
}

} // namespace app::bot
