/*
 * Follows a key from the walker who carries it to the chest room that spends it. The KeyCarrier
 * cases play a live street and check the stored key count and the on-screen counter, while the
 * flow test adds a third key to two stored ones and wins the level to reach the room. The
 * ChestRoom fixture skips that road: Open stores three keys, loads the scene and shows the room
 * directly. Its helpers read the room pointer that Open fills, so a test has to call Open before
 * any of them.
 */
#include "LiveLevel.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestHidder.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/KeyArea.h"
#include "game/street/PedestrianScript.h"

#include <numeric>

namespace screens_test {
namespace {

namespace ui = game::Palvex::Meta::RVModules::UI;

// Holds the number of keys the player has now. A carrier's fall raises it, and the room sets it
// back to 0 as it opens.
constexpr const char* KEYS = "Palvex_Total_Collected_Key";
constexpr const char* LAST_LEVEL = "Palvex_Last_Collected_Key_Level";
// At 60 steps a second, 40 frames give the room two thirds of a second to fade in, and 45 give a
// chest three quarters of a second to open.
constexpr int APPEAR_FRAMES = 40;
constexpr int OPEN_FRAMES = 45;

// Answers with a refusal inside Show itself, so a test can check the outcome right after the tap,
// without stepping the world. Nothing stays on screen, which is why IsShowing is false throughout.
class RefusingPresenter : public game::AdvertPresenter {
public:
    void Show(const game::AdvertRequest&, Closed onClosed) override { onClosed(false); }
    bool IsShowing() const override { return false; }
    void Close() override {}
};

// A walker counts as a carrier when its keyPrefab is set. The pointers are borrowed from the
// world, so the list is for use within the scene it was taken from.
std::vector<game::PedestrianScript*> KeyCarriers(const engine::World& world) {
    std::vector<game::PedestrianScript*> carriers;
    for (game::PedestrianScript* ped : world.FindObjectsOfType<game::PedestrianScript>()) {
        if (ped->keyPrefab) {
            carriers.push_back(ped);
        }
    }
    return carriers;
}

// A path that finds nothing counts as inactive, and so does an object whose own flag is on but
// whose parent is off.
bool Active(const std::string& path) {
    const engine::Transform* found = game::CanvasScript::Instance->transform().Find(path);
    return found != nullptr && found->gameObject().activeInHierarchy();
}

// The level index, and whether its street has a key carrier for a player with no key yet.
class KeyCarrier : public LiveLevel, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Checks who carries the key before the run starts, then drops the carrier by calling Fall
// directly, so the result does not hang on the player reaching that walker. A level without a
// carrier ends the test early, before any run.
TEST_P(KeyCarrier, CarriesTheLevelsKeyAndItsFallFillsTheCounter) {
    const auto [level, carried] = GetParam();
    OpenFromLoadingScene(level);
    // An authored street hands its key out a moment after it is placed.
    world.StepFixed(10);
    const std::vector<game::PedestrianScript*> carriers = KeyCarriers(world);
    if (!carried) {
        EXPECT_TRUE(carriers.empty());
        return;
    }
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_TRUE(carriers[0]->CanGetAKey()) << "an ordinary walker carries it";
    StartRun();
    EXPECT_FALSE(Active("KeyCounter/Keys")) << "the counter waits for a key";
    carriers[0]->Fall();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LAST_LEVEL), level);
    // The preferences change within Fall itself, but the counter is given one step to show.
    world.StepFixed();
    ASSERT_TRUE(Active("KeyCounter/Keys"));
    const engine::Transform& slots = Find("KeyCounter/Keys").transform();
    // Only the active children are gathered, in child order, so the list reads as the player sees
    // it: one key of three gives one Held slot followed by two Missing ones.
    std::vector<std::string> shown;
    for (int i = 0; i < slots.childCount(); ++i) {
        if (slots.GetChild(i)->gameObject().activeSelf()) {
            shown.push_back(slots.GetChild(i)->gameObject().name);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Held", "Missing", "Missing"}));
    // The five extra frames step past the three-second mark, so the check does not land on the
    // very frame where the counter hides.
    world.StepFixed(3 * FRAMES_PER_SECOND + 5);
    EXPECT_FALSE(Active("KeyCounter/Keys")) << "the counter goes after 3 s";
}

INSTANTIATE_TEST_SUITE_P(Levels, KeyCarrier,
                         ::testing::Values(std::pair{2, false}, std::pair{6, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.first);
                         });

// Two keys are stored before the scene loads, with level 4 as the last one that gave a key. The
// carrier on level 6 then brings the count to 3, the number the room needs.
TEST_F(ScreensTest, TheThirdKeyOpensTheChestRoomAfterTheNextWin) {
    engine::PlayerPrefs::SetInt(KEYS, 2);
    engine::PlayerPrefs::SetInt(LAST_LEVEL, 4);
    game::RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom = true;
    game::CanvasScript& flow = LoadMainScene(6);
    world.StepFixed(10);
    const std::vector<game::PedestrianScript*> carriers = KeyCarriers(world);
    ASSERT_EQ(carriers.size(), 1u);
    carriers[0]->Fall();
    ASSERT_EQ(engine::PlayerPrefs::GetInt(KEYS), 3);
    // The room comes last in the chain after a win: the level completes, the complete screen
    // reports that it is done, the leaderboard is passed, and only then is the room given its
    // frames to appear.
    flow.CompleteGame();
    flow.OnCompleteScreenDone(false);
    PassTheLeaderboard();
    world.StepFixed(APPEAR_FRAMES);
    EXPECT_TRUE(game::ChestRoomAdapter::Instance()->IsShown());
    EXPECT_GT(Find("ChestRoom").GetComponent<engine::CanvasGroup>()->alpha, 0.9f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS), 0) << "the keys are spent as the room opens";
}

// The real room, opened as the flow opens it with three keys held.
class ChestRoom : public ScreensTest {
protected:
    // Without arguments the room keeps its own rewards. As soon as either argument is given, the
    // ordinary prizes are replaced, even by an empty list, so passing only a best prize leaves
    // that as the single prize in the room.
    void Open(std::vector<game::RewardInfo> prizes = {},
              std::optional<game::RewardInfo> best = std::nullopt) {
        engine::PlayerPrefs::SetInt(KEYS, 3);
        RecordAdverts();
        game::CanvasScript& flow = LoadMainScene(5);
        room = game::ChestRoomAdapter::Instance();
        ASSERT_NE(room, nullptr);
        if (!prizes.empty() || best) {
            // The rewards have to be in place before ShowChestRoom runs, as the room is to be
            // filled from them.
            room->defaultRewards = std::move(prizes);
            room->defaultBestReward = best.value_or(room->defaultBestReward);
        }
        flow.ShowChestRoom();
        world.StepFixed(APPEAR_FRAMES);
        ASSERT_TRUE(room->IsShown());
    }

    // The list is rebuilt on each call in the chest area's own order, so an index means the same
    // chest from one call to the next.
    std::vector<ui::Chest*> Chests() const {
        std::vector<ui::Chest*> chests;
        for (const auto& chest : room->chestRoomView->chestArea->chests) {
            chests.push_back(chest.Get());
        }
        return chests;
    }

    // Waits out the opening as well, so the next tap or check meets a chest that has settled.
    void TapChest(const ui::Chest& chest) {
        Tap(CentreOf(chest.gameObject()));
        world.StepFixed(OPEN_FRAMES);
    }

    int OpenedCount() const {
        const auto chests = Chests();
        return static_cast<int>(std::count_if(
            chests.begin(), chests.end(), [](const ui::Chest* chest) { return chest->isOpen; }));
    }

    // Adds up what the chests hold, counting a chest without content as 0. The tests compare the
    // sum with the rise in the coin balance, so they need not know which prize a chest drew.
    int PaidOut() const {
        int coins = 0;
        for (const ui::Chest* chest : Chests()) {
            coins += chest->content ? chest->content->Amount : 0;
        }
        return coins;
    }

    int LitKeys() const { return room->chestRoomView->keyArea->EnabledKeys(); }

    // Stays null until Open has loaded the scene; the fixture does not own it.
    game::ChestRoomAdapter* room = nullptr;
};

// The language is set before the room is loaded and put back before the checks, so a failed check
// cannot leave French behind for a later test. The labels must therefore keep the text they got on
// opening.
TEST_F(ChestRoom, SpeaksTheDevicesLanguage) {
    engine::Device::Configure({.language = "fr_FR"});
    Open();
    engine::Device::Configure({});
    EXPECT_EQ(Find("ChestRoom/Title").GetComponent<engine::Text>()->text(), "SALLE DES COFFRES");
    EXPECT_EQ(Find("ChestRoom/BestPrize/Label").GetComponent<engine::Text>()->text(),
              "MEILLEUR PRIX");
}

TEST_F(ChestRoom, NineChestsAndThreeKeysOpenThreeThenARefillGrantsThreeMore) {
    Open();
    // Taken after Open, so that later differences come from the chests alone.
    const int before = game::GCM::Instance->coinBalance();
    ASSERT_EQ(Chests().size(), 9u);
    EXPECT_EQ(LitKeys(), 3);
    for (int i = 0; i < 3; ++i) {
        TapChest(*Chests()[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(LitKeys(), 0);
    EXPECT_TRUE(Active("ChestRoom/MoreKeys"));
    EXPECT_FALSE(Active("ChestRoom/NoThanks")) << "the way out comes later";
    // A plain tap with two frames is enough here, because no opening should follow that would need
    // waiting for.
    Tap(CentreOf(Chests()[3]->gameObject()));
    world.StepFixed(2);
    EXPECT_EQ(OpenedCount(), 3) << "a tap without a key opens nothing";
    EXPECT_EQ(game::GCM::Instance->coinBalance(), before + PaidOut());
    EXPECT_GT(PaidOut(), 0);
    world.StepFixed(3 * 60);
    EXPECT_TRUE(Active("ChestRoom/NoThanks"));

    // The keys are checked without a step after the tap, so the recorded advert has to grant its
    // reward at once.
    Tap(CentreOf(Find("ChestRoom/MoreKeys")));
    EXPECT_EQ(placements, std::vector<std::string>{"ChestRoom"});
    EXPECT_EQ(LitKeys(), 3);
    EXPECT_FALSE(Active("ChestRoom/MoreKeys"));
    EXPECT_FALSE(Active("ChestRoom/NoThanks"));
    // Taps the nine chests in turn: the first three are open already and use no key, the next
    // three spend the refill, and the last three find no key left. That makes 3 + 3 = 6 opened.
    for (ui::Chest* chest : Chests()) {
        TapChest(*chest);
    }
    EXPECT_EQ(OpenedCount(), 6);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), before + PaidOut());
}

TEST_F(ChestRoom, ARefusedRefillKeepsTheOfferAndLeavingReloadsTheLevel) {
    Open();
    for (ui::Chest* chest : Chests()) {
        TapChest(*chest);
    }
    // Replaces the recording presenter only now, so the tap on the offer is the first request to
    // be refused.
    game::Kelvari::SetAdvertPresenter(std::make_unique<RefusingPresenter>());
    Tap(CentreOf(Find("ChestRoom/MoreKeys")));
    EXPECT_EQ(LitKeys(), 0);
    EXPECT_TRUE(Active("ChestRoom/MoreKeys")) << "the offer stays";
    world.StepFixed(3 * 60);
    Tap(CentreOf(Find("ChestRoom/NoThanks")));
    world.StepFixed(2);
    EXPECT_TRUE(game::GamePhase::Menu()) << "the next attempt is on";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS), 0) << "unopened chests are forfeit";
}

// Presses back in three states: with keys left, with the keys spent but the way out still hidden,
// and with the way out showing. Only the last press may leave the room.
TEST_F(ChestRoom, BackLeavesOnlyWhereNoThanksWould) {
    Open();
    PressBack();
    EXPECT_TRUE(room->IsShown()) << "keys still to use keep the room";
    for (int i = 0; i < 3; ++i) {
        TapChest(*Chests()[static_cast<size_t>(i)]);
    }
    PressBack();
    EXPECT_TRUE(room->IsShown()) << "not before the way out shows";
    world.StepFixed(3 * 60);
    ASSERT_TRUE(Active("ChestRoom/NoThanks"));
    PressBack();
    world.StepFixed(2);
    EXPECT_TRUE(game::GamePhase::Menu()) << "back took the way out";
}

TEST_F(ChestRoom, EveryChestOpenedClosesTheRoomEvenWhenNoPrizeIsLeft) {
    const game::RewardInfo best{engine::Sprite::Emoji("💎"), 300};
    Open({}, best);
    const int before = game::GCM::Instance->coinBalance();
    // Each pass opens three chests, and the offer refills the keys after the first two passes, so
    // three passes open 3 x 3 = 9. Both guards are checked afresh each time, since a tap changes
    // the keys and the chests.
    for (int refill = 0; refill < 3; ++refill) {
        for (ui::Chest* chest : Chests()) {
            if (!chest->isOpen && LitKeys() > 0) {
                TapChest(*chest);
            }
        }
        if (Active("ChestRoom/MoreKeys")) {
            Tap(CentreOf(Find("ChestRoom/MoreKeys")));
        }
    }
    EXPECT_EQ(OpenedCount(), 9);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), before + 300) << "only the one prize paid";
    // Comes on top of the 45 frames that the last TapChest has already stepped.
    world.StepFixed(70);
    EXPECT_TRUE(game::GamePhase::Menu()) << "the room closed a second after the last chest";
}

// Two prizes, of 1 and of 7, cover both displays, and the three keys have to bring out both of
// them.
TEST_F(ChestRoom, APrizeOfOneShowsTheLargeDisplayAndLargerOnesTheirAmount) {
    Open({{engine::Sprite::Emoji("🪙"), 1}}, game::RewardInfo{engine::Sprite::Emoji("💰"), 7});
    for (ui::Chest* chest : Chests()) {
        if (LitKeys() > 0) {
            TapChest(*chest);
        }
    }
    // Counts the prizes met, as chests without content are skipped. Without the final check for 2,
    // the loop would also pass if no chest held a prize.
    int seen = 0;
    for (const ui::Chest* chest : Chests()) {
        if (!chest->content) {
            continue;
        }
        ASSERT_TRUE(chest->chestHidder);
        const engine::Text* amount = chest->chestHidder->text.Get();
        if (chest->content->Amount == 1) {
            EXPECT_EQ(amount, nullptr) << "the single prize is the large picture alone";
        } else {
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->text(), "7");
        }
        ++seen;
    }
    EXPECT_EQ(seen, 2) << "both prizes were handed out";
}

} // namespace
} // namespace screens_test
