/*
 * Drives the static Shop through whole sessions and checks both what it answers and what it leaves
 * in PlayerPrefs. A test seeds the stored text first, then calls Initialize, which reads it, then
 * acts and compares. Uninitialize followed by Initialize stands for a restart of the game, with
 * the stored text as the link between the two runs. The shop, its events and its payment callback
 * are static, so the fixture shuts the shop down after each test, and tests that subscribe or set
 * the callback undo that themselves. The last test checks the text format alone, without a shop.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopProgressText.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace shop_test {
namespace {

namespace model = game::Palvex::Shop;
using model::Shop;
using model::ShopRuntimeData;

// Two categories: "Hats" with pages 0 and 2, "Paint" with page 1. Configs are made per test.
class ShopRuntime : public ::testing::Test {
protected:
    void SetUp() override {
        // Random picks start from the same state in each test, so a failure can be repeated.
        engine::Random::InitState(3);
        hats = Category("Hats", {Page(0), Page(2)});
        paint = Category("Paint", {Page(1)});
        structure.categories = {hats, paint};
    }
    // The shop is static and outlives the fixture; left running, it would break the test that
    // expects an uninitialised shop.
    void TearDown() override { Shop::Uninitialize(); }

    // Links and stored text refer to a page by this id, not by its position: page 2 is the second
    // page of "Hats", ahead of page 1 in shop order.
    static model::PagePointer Page(const int id, const bool random = false) {
        auto page = std::make_shared<model::Page>();
        page->identifier = id;
        page->name = "Page " + std::to_string(id);
        page->unlockRandomly = random;
        return page;
    }
    static model::CategoryPointer Category(std::string name,
                                           std::vector<model::PagePointer> pages) {
        auto category = std::make_shared<model::Category>();
        category->name = std::move(name);
        category->pages = std::move(pages);
        return category;
    }
    // The defaults give a locked item that one unlock completes. A base equal to the maximum, as
    // for id 10, makes an item owned from the start.
    static model::ItemConfigPointer Config(const int id, std::string name, const double base = 0.0,
                                           const double max = 1.0) {
        auto config = std::make_shared<model::ItemConfig>();
        config->id = id;
        config->name = std::move(name);
        config->baseValue = base;
        config->maxValue = max;
        return config;
    }
    // Page 0: ids 1-3, page 2: ids 4-5, page 1: ids 10-11; id 10 owned from the start.
    model::ConfigLinks StandardLinks() {
        // Each call makes new configs, so after a restart an unlock can be known from the stored
        // text alone.
        return {{0, {Config(1, "Red Cap"), Config(2, "Blue Cap"), Config(3, "Crown")}},
                {2, {Config(4, "Fish"), Config(5, "Pan")}},
                {1, {Config(10, "Sunny", 1.0), Config(11, "Grape")}}};
    }
    static std::string Stored(const char* key) { return engine::PlayerPrefs::GetString(key); }

    testing_support::PrefsFolder folder;
    model::CategoryPointer hats;
    model::CategoryPointer paint;
    model::ShopStructure structure;
};

TEST_F(ShopRuntime, FirstStartBeginsFromTheCatalogueAndPreselectsEveryPage) {
    Shop::Initialize(structure, StandardLinks());
    for (const int page : {0, 1, 2}) {
        for (const model::ItemPointer& item : *Shop::GetItems(page)) {
            EXPECT_DOUBLE_EQ(item->Amount(), item->BaseAmount()) << item->Name();
        }
    }
    EXPECT_EQ(Shop::GetSelectedItem(0), nullptr) << "no hat is owned, so none is worn";
    // Sunny starts at its maximum, so it is owned, and an owned item is put in use although
    // nothing was stored.
    ASSERT_NE(Shop::GetSelectedItem(1), nullptr);
    EXPECT_EQ(Shop::GetSelectedItem(1)->Name(), "Sunny");
    // Pages unlock in order here: each page's first locked item is next.
    EXPECT_EQ(Shop::GetPreSelectedItem(0)->Id(), 1);
    EXPECT_EQ(Shop::GetPreSelectedItem(2)->Id(), 4);
    // Item 10 comes first on page 1 but is already owned, so the pick moves on to 11.
    EXPECT_EQ(Shop::GetPreSelectedItem(1)->Id(), 11);
}

TEST_F(ShopRuntime, ReadingBeforeInitialisingIsAProgrammerError) {
    try {
        Shop::shopRuntimeData();
        FAIL() << "the runtime data was handed out before an initialisation";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), Shop::NOT_INITIALIZED);
    }
    // These calls answer without throwing: null for the item and -1 for the amount, which cannot
    // be mistaken for an empty purse.
    EXPECT_EQ(Shop::GetItemByName("Cap"), nullptr);
    EXPECT_DOUBLE_EQ(Shop::GetCurrencyAmount(model::PaymentType::Coin), -1.0);
}

TEST_F(ShopRuntime, SavedProgressAndPreselectionAreWrittenInTheStoredFormat) {
    Shop::Initialize(structure, StandardLinks());
    Shop::UnlockPreSelectedItem(0, false);
    // A record is id, amount and used flag, each closed by a bar. Records follow the shop order of
    // pages 0, 2, 1, so ids 4 and 5 come before 10. Red Cap reads 1|1|0: unlocked, but not in use.
    EXPECT_EQ(Stored(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF),
              "1|1|0|2|0|0|3|0|0|4|0|0|5|0|0|10|1|1|11|0|0|");
    // Pairs of page and item. Page 0 has already moved on from item 1 to item 2, so the next pick
    // is stored along with the unlock.
    EXPECT_EQ(Stored(ShopRuntimeData::ITEM_PRESELECTED_PLAYER_PREF), "0|2|2|4|1|11|");

    Shop::Uninitialize();
    Shop::Initialize(structure, StandardLinks());
    EXPECT_TRUE(Shop::GetItemByName("Red Cap")->IsMaxedOut()) << "the unlock survives a restart";
    EXPECT_EQ(Shop::GetPreSelectedItem(0)->Id(), 2);
}

TEST_F(ShopRuntime, AStoredPreselectionThatMissesAPageIsDiscardedWhole) {
    // Page 2's pair is missing (a page added since): the stored pick for page 0 goes too.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PRESELECTED_PLAYER_PREF, "0|3|1|11|");
    Shop::Initialize(structure, StandardLinks());
    // The pick falls back to the first locked item, 1, instead of the stored 3.
    EXPECT_EQ(Shop::GetPreSelectedItem(0)->Id(), 1);

    Shop::Uninitialize();
    // The text must be in place before Initialize, which is where it is read. This one has a pair
    // for each of the pages 0, 2 and 1.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PRESELECTED_PLAYER_PREF, "0|3|2|5|1|11|");
    Shop::Initialize(structure, StandardLinks());
    EXPECT_EQ(Shop::GetPreSelectedItem(0)->Id(), 3) << "a whole stored set is kept";
    EXPECT_EQ(Shop::GetPreSelectedItem(2)->Id(), 5);
}

TEST_F(ShopRuntime, AStoredPreselectionOfAnUnlockedItemIsNotSoldAgain) {
    // Item 3 is stored as full while the set below still names it for page 0. That set covers all
    // three pages, so it is not dropped for a missing page and the item itself has to be checked.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, "3|1|0|");
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PRESELECTED_PLAYER_PREF, "0|3|2|5|1|11|");
    Shop::Initialize(structure, StandardLinks());
    ASSERT_NE(Shop::GetPreSelectedItem(0), nullptr);
    EXPECT_FALSE(Shop::GetPreSelectedItem(0)->IsMaxedOut());
}

TEST_F(ShopRuntime, UnlockingAPagesLastItemLeavesNothingToPreselect) {
    Shop::Initialize(structure, StandardLinks());
    Shop::UnlockPreSelectedItem(2, true);
    ASSERT_NE(Shop::GetPreSelectedItem(2), nullptr);
    // Page 2 holds items 4 and 5, so this second unlock takes its last one.
    Shop::UnlockPreSelectedItem(2, true);
    EXPECT_EQ(Shop::GetPreSelectedItem(2), nullptr);
    // A page with nothing left to unlock has no pair in the text, rather than a pair with a
    // placeholder.
    EXPECT_EQ(Stored(ShopRuntimeData::ITEM_PRESELECTED_PLAYER_PREF), "0|1|1|11|");
    // With no pick left the call changes nothing; Pan would otherwise go past its maximum of 1.
    Shop::UnlockPreSelectedItem(2, true);
    EXPECT_DOUBLE_EQ(Shop::GetItemByName("Pan")->Amount(), 1.0) << "nothing is unlocked twice";
}

TEST_F(ShopRuntime, RandomPreselectionPicksOnlyLockedItems) {
    // The structure shares this page by pointer, so the change reaches the shop, provided it is
    // made before Initialize.
    hats->pages[0]->unlockRandomly = true;
    Shop::Initialize(structure, StandardLinks());
    // Page 0 has three items, so three unlocks empty it and the pick after them must be null.
    for (int unlock = 0; unlock < 3; ++unlock) {
        const model::ItemPointer next = Shop::GetPreSelectedItem(0);
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->IsMaxedOut());
        Shop::UnlockPreSelectedItem(0, false);
    }
    EXPECT_EQ(Shop::GetPreSelectedItem(0), nullptr);
}

TEST_F(ShopRuntime, AConfigOnTwoPagesShowsOnTheFirstOnly) {
    model::ConfigLinks links = StandardLinks();
    // Positions here are not page ids: links[1] is page 2 and links[2] is page 1. Page 2 gets the
    // very same config, while page 1 gets a new one that repeats id 1, so duplicates must be
    // recognised by id and not by pointer.
    links[1].items.push_back(links[0].items[0]);
    links[2].items.push_back(Config(1, "Red Cap again"));
    Shop::Initialize(structure, links);
    EXPECT_EQ(Shop::GetItems(2)->size(), 2u);
    EXPECT_EQ(Shop::GetItems(1)->size(), 2u);
    EXPECT_EQ(Shop::GetCategoryIndex(*Shop::GetItemByName("Red Cap")), 0);
}

TEST_F(ShopRuntime, ItemsAreFoundByAnyPartOfTheirName) {
    Shop::Initialize(structure, StandardLinks());
    // "Cap" fits both Red Cap and Blue Cap, and the first in shop order is returned.
    const struct {
        const char* part;
        const char* found;
    } cases[] = {{"Cap", "Red Cap"}, {"Blue", "Blue Cap"}, {"ish", "Fish"}, {"Sun", "Sunny"}};
    for (const auto& [part, found] : cases) {
        ASSERT_NE(Shop::GetItemByName(part), nullptr) << part;
        EXPECT_EQ(Shop::GetItemByName(part)->Name(), found) << part;
    }
    // "Hat" is part of a category's name, which the search does not look at.
    EXPECT_EQ(Shop::GetItemByName("Hat"), nullptr);
    EXPECT_EQ(Shop::GetItemByName("cap"), nullptr) << "the comparison is exact, case included";
}

TEST_F(ShopRuntime, ADisabledItemsProgressIsDroppedAtTheNextSave) {
    // Items 2 and 5 are stored as owned. Below, item 2 is disabled and item 5 loses its page, so
    // neither has a place in the shop.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, "2|1|0|5|1|1|");
    model::ConfigLinks links = StandardLinks();
    links[0].items[1]->enable = false;
    links[1].items.clear();
    Shop::Initialize(structure, links);
    EXPECT_EQ(Shop::GetItemByName("Blue"), nullptr);
    // The two sizes differ because the shop drops the empty page from a category of its own, not
    // from the one passed in.
    EXPECT_EQ(hats->pages.size(), 2u) << "the authored structure is left alone";
    EXPECT_EQ(Shop::GetCategory(0)->pages.size(), 1u) << "the empty page leaves the shop";
    Shop::SaveProgression();
    // Both owned records are gone from the text, so enabling the items again later would not bring
    // the unlocks back.
    EXPECT_EQ(Stored(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF), "1|0|0|3|0|0|10|1|1|11|0|0|");
}

TEST_F(ShopRuntime, OneItemIsInUsePerCategoryAndTheFirstPageWins) {
    // All three belong to "Hats" and are marked as used. Pan comes first in the text, yet Blue Cap
    // wins, because page order decides and not the order of the records.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF,
                                   "5|1|1|2|1|1|3|1|1|");
    Shop::Initialize(structure, StandardLinks());
    EXPECT_EQ(Shop::GetSelectedItem(0)->Name(), "Blue Cap");
    EXPECT_FALSE(Shop::GetItemByName("Crown")->IsUsed());
    EXPECT_FALSE(Shop::GetItemByName("Pan")->IsUsed());
}

TEST_F(ShopRuntime, StoredGarbageKeepsEveryRecordThatParses) {
    const struct {
        const char* text;
        std::vector<int> unlocked;
        bool logged;
    } cases[] = {
        {"1|1|0|2|x|0|3|1|0|", {1, 3}, true},
        {"1|1|0|2|1|yes|4|1|0|", {1, 4}, true},
        {"1|1|0|junk|1|0|5|1|1|", {1, 5}, true},
        {"1|1|0|4|1", {1}, true},
        {"||||||3|1|0|", {3}, false},
        {"|", {}, false},
        {"1|1e999|0|2|1|0|", {2}, true},
    };
    for (const auto& [text, unlocked, logged] : cases) {
        testing_support::LogCapture log;
        engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, text);
        Shop::Initialize(structure, StandardLinks());
        // Items 10 and 11 are left out, because 10 is full from its base amount whatever the text
        // says.
        for (const int id : {1, 2, 3, 4, 5}) {
            const bool expected = std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
            const auto items = *Shop::GetItems(id <= 3 ? 0 : 2);
            const auto item = std::find_if(items.begin(), items.end(), [id](const auto& candidate) {
                return candidate->Id() == id;
            });
            EXPECT_EQ((*item)->IsMaxedOut(), expected) << "item " << id << " from '" << text << "'";
        }
        EXPECT_EQ(!log.LineWith({"shop", "skipped"}).empty(), logged) << text;
        Shop::Uninitialize();
    }
}

TEST_F(ShopRuntime, AReservedUnlockIsKeptAndWornBeforeItsEventIsRaised) {
    // Fish is worn at the start and shares a category with page 0, so the item bought has to take
    // its place.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, "4|1|1|");
    Shop::Initialize(structure, StandardLinks());
    int unlockEvents = 0;
    const auto subscription =
        Shop::itemUnlocked.Subscribe([&](const model::ItemPointer&, bool) { ++unlockEvents; });
    // Reserving stores the unlock and the use at once, but holds back the event until
    // FinishReservedUnlock.
    const model::ItemPointer bought = Shop::ReservePreSelectedItem(0);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(unlockEvents, 0);
    // As a process killed now would find the store.
    Shop::Uninitialize();
    Shop::Initialize(structure, StandardLinks());
    EXPECT_TRUE(Shop::GetItemByName("Red Cap")->IsMaxedOut());
    EXPECT_EQ(Shop::GetSelectedItem(0)->Name(), "Red Cap") << "the item bought is the one worn";
    // The item is looked up again because bought belongs to the shop that was shut down above.
    Shop::FinishReservedUnlock(Shop::GetItemByName("Red Cap"), true);
    EXPECT_EQ(unlockEvents, 1);
    // The subscription lasted through the restart, as the count of 1 shows. It refers to a local
    // counter, so it must end before the test returns.
    Shop::itemUnlocked.Unsubscribe(subscription);
}

TEST_F(ShopRuntime, PaymentsAndRewardsGoThroughTheGamesAnswer) {
    Shop::Initialize(structure, StandardLinks());
    double balance = 150.0;
    // The callback both decides and takes the money: 300 exceeds the balance of 150 and is
    // refused, then 150 matches it exactly and is accepted, leaving 0.
    Shop::askToPay = [&balance](model::PaymentType, const double cost) {
        if (balance < cost) {
            return false;
        }
        balance -= cost;
        return true;
    };
    std::vector<int> paid;
    const auto subscription = Shop::paymentSucceeded.Subscribe(
        [&paid](const model::PagePointer& page) { paid.push_back(page->identifier); });
    Shop::Pay(hats->pages[0], 300.0);
    Shop::Pay(hats->pages[0], 150.0);
    EXPECT_EQ(paid, std::vector<int>{0});
    // This also drops the lambda, which refers to the local balance. A cost of 0 then shows that
    // even a free page needs an answer.
    Shop::askToPay = nullptr;
    Shop::Pay(hats->pages[0], 0.0);
    EXPECT_EQ(paid, std::vector<int>{0}) << "without the game's answer nothing is paid";
    Shop::paymentSucceeded.Unsubscribe(subscription);
}

TEST(ShopStoredText, RecordsRoundTrip) {
    const std::vector<model::ItemProgress> records = {
        {3, 1.0, true}, {7, 0.5, false}, {-2, 2.5, false}};
    const std::string text = model::FormatItemProgress(records);
    EXPECT_EQ(text, "3|1|1|7|0.5|0|-2|2.5|0|");
    const std::vector<model::ItemProgress> read = model::ParseItemProgress(text);
    // The loop below indexes both lists by the same number, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(read.size(), records.size());
    for (size_t index = 0; index < read.size(); ++index) {
        EXPECT_EQ(read[index].configId, records[index].configId);
        EXPECT_DOUBLE_EQ(read[index].currentValue, records[index].currentValue);
        EXPECT_EQ(read[index].isUsed, records[index].isUsed);
    }
    const std::vector<model::PreSelectedItemData> pairs = {{0, 5}, {1, 12}};
    EXPECT_EQ(model::FormatPreselectedItems(pairs), "0|5|1|12|");
    EXPECT_EQ(model::ParsePreselectedItems("0|5|1|12|"), pairs);
    // The pair x|12 is skipped as a unit, so 2|3 is still read as page and item.
    EXPECT_EQ(model::ParsePreselectedItems("0|5|x|12|2|3|"),
              (std::vector<model::PreSelectedItemData>{{0, 5}, {2, 3}}));
}

} // namespace
} // namespace shop_test
