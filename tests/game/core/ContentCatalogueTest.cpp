/*
 * Checks how a content catalogue is accepted, refused and read back once installed. Complete
 * builds one with every entry set; the parameterised suite empties a single entry per case, and
 * the plain tests cover the fully empty and the fully set catalogue. A refusal is seen from two
 * sides, the false return value and the error line caught by LogCapture. The installed catalogue
 * is shared by the whole process, so each test first installs the state it needs, and reads that
 * must abort run in the child process of a death test.
 */
#include "game/core/ContentCatalogue.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::ContentCatalogue;

// Every entry filled with something small of the test's own.
ContentCatalogue Complete() {
    // Static because the lambdas below return references to these objects, which must stay valid
    // after this function has returned and the catalogue has been moved.
    static const game::LocomotionClips clips;
    static const game::CharacterBodies bodies;
    static const std::shared_ptr<engine::Material> athletic = std::make_shared<engine::Material>();
    static const std::shared_ptr<engine::Material> keyCarrier =
        std::make_shared<engine::Material>();
    return {
        .locomotionClips = []() -> const game::LocomotionClips& { return clips; },
        .bodies = []() -> const game::CharacterBodies& { return bodies; },
        .athleticShirt = []() -> const std::shared_ptr<engine::Material>& { return athletic; },
        .keyCarrierShirt = []() -> const std::shared_ptr<engine::Material>& { return keyCarrier; },
        .advertOverlay = [](engine::World&, bool, const std::string&,
                            std::function<void()>) { return game::AdvertOverlayParts{}; },
        .consentPanel = [](engine::World& world, std::function<void(bool)>) -> engine::GameObject& {
            return *world.CreateGameObject("Consent");
        },
    };
}

// One case of the suite: the name expected in the report, and a function that empties that same
// entry. The two must match, or the test looks for the wrong name.
struct LeftOut {
    std::string_view entry;
    void (*clear)(ContentCatalogue&);
};

// GoogleTest finds this by argument-dependent lookup and prints the entry's name for a failing
// case instead of the struct's raw bytes.
void PrintTo(const LeftOut& leftOut, std::ostream* out) {
    *out << leftOut.entry;
}

class IncompleteCatalogue : public ::testing::TestWithParam<LeftOut> {};

TEST_P(IncompleteCatalogue, IsRefusedNamingTheMissingEntryAndLeavesNoneInstalled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A valid catalogue goes in first, so the death check at the end proves that the refusal
    // removed it.
    ASSERT_TRUE(game::InstallContentCatalogue(Complete()));
    ContentCatalogue catalogue = Complete();
    GetParam().clear(catalogue);

    // Comparing the whole vector also proves that no entry which is still set gets reported.
    EXPECT_EQ(game::MissingEntries(catalogue), std::vector<std::string_view>{GetParam().entry});
    // Created before the refused install so that the line it logs is caught.
    const testing_support::LogCapture log;
    EXPECT_FALSE(game::InstallContentCatalogue(std::move(catalogue)));
    EXPECT_TRUE(log.Contains("error the content catalogue is incomplete, missing: " +
                             std::string(GetParam().entry)))
        << ::testing::PrintToString(log.Lines());
    // The catalogue installed before is gone too: nothing stale is read afterwards.
    EXPECT_DEATH(game::Catalogue(), "");
}

// The last argument turns each entry's name into the test's suffix, which works because the names
// contain only letters.
INSTANTIATE_TEST_SUITE_P(
    EachEntry, IncompleteCatalogue,
    ::testing::Values(
        LeftOut{"locomotionClips", [](ContentCatalogue& c) { c.locomotionClips = nullptr; }},
        LeftOut{"bodies", [](ContentCatalogue& c) { c.bodies = nullptr; }},
        LeftOut{"athleticShirt", [](ContentCatalogue& c) { c.athleticShirt = nullptr; }},
        LeftOut{"keyCarrierShirt", [](ContentCatalogue& c) { c.keyCarrierShirt = nullptr; }},
        LeftOut{"advertOverlay", [](ContentCatalogue& c) { c.advertOverlay = nullptr; }},
        LeftOut{"consentPanel", [](ContentCatalogue& c) { c.consentPanel = nullptr; }}),
    [](const ::testing::TestParamInfo<LeftOut>& info) { return std::string(info.param.entry); });

TEST(ContentCatalogue, AnEmptyOneIsRefusedWithEveryEntryNamedOnOneLine) {
    const testing_support::LogCapture log;
    EXPECT_FALSE(game::InstallContentCatalogue({}));
    // The list is matched as one piece, which fixes the order and the separators as well as the
    // names.
    EXPECT_TRUE(log.Contains("missing: locomotionClips, bodies, athleticShirt, keyCarrierShirt, "
                             "advertOverlay, consentPanel"))
        << ::testing::PrintToString(log.Lines());
}

TEST(ContentCatalogue, ACompleteOneIsWhatTheRulesRead) {
    ContentCatalogue catalogue = Complete();
    // Taken before the catalogue is moved from; afterwards the same object must come back through
    // the installed one, not a copy of it.
    const game::CharacterBodies* bodies = &catalogue.bodies();
    const std::shared_ptr<engine::Material> athletic = catalogue.athleticShirt();
    EXPECT_TRUE(game::MissingEntries(catalogue).empty());
    ASSERT_TRUE(game::InstallContentCatalogue(std::move(catalogue)));
    EXPECT_EQ(&game::Catalogue().bodies(), bodies);
    EXPECT_EQ(game::Catalogue().athleticShirt(), athletic);
}

TEST(ContentCatalogue, ReadingItBeforeContentInstalledOneAbortsSayingSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            (void)game::InstallContentCatalogue({});
            spdlog::default_logger()->sinks().push_back(
                std::make_shared<spdlog::sinks::stderr_sink_st>());
            game::Catalogue().bodies();
        },
        "content catalogue was read before content installed it");
}

} // namespace
