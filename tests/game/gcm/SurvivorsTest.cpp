/*
 * Checks that the registry and the flags holder created first outlive scene loads, while the
 * copies that arrive with each main scene disappear. SetUp adds one copy of each to the scene, and
 * the tests create the originals beforehand, load twice and count what is left. The last test
 * follows the flags record from its defaults to the values taken from the SDK.
 */
#include "engine/core/Templates.h"
#include "game/core/GeneralScript.h"
#include "game/gcm/MainSceneFixture.h"
#include "game/sdk/Kelvari.h"

namespace {

using game::GeneralScript;
using game::RemoteConfigsLoader;

class Survivors : public testing_support::MainSceneFixture {
protected:
    // Every main scene brings its own copy of both, as a scene author would place them.
    void SetUp() override {
        // The base SetUp registers the main scene. Its builder looks at extraSceneContent when a
        // load runs, so filling that in afterwards is early enough.
        MainSceneFixture::SetUp();
        extraSceneContent = [](engine::GameObject& manager) {
            engine::World& into = manager.world();
            // The 9 differs from the 2 given to the original, so a copy that took over or
            // overwrote it would show.
            into.CreateGameObject("RegistryCopy")->AddComponent<GeneralScript>()->envIndex = 9;
            into.CreateGameObject("FlagsCopy")->AddComponent<RemoteConfigsLoader>();
        };
    }

    void LoadLevelAndSettle() {
        LoadLevel();
        // One more frame after the load, so that copies have gone before the tests look for them.
        world.StepFixed();
    }
};

TEST_F(Survivors, FirstRegistryStaysAndLaterCopiesRemoveThemselves) {
    GeneralScript* first = world.CreateGameObject("Registry")->AddComponent<GeneralScript>();
    first->envIndex = 2;
    const engine::Ref<GeneralScript> survivor(first);

    LoadLevelAndSettle();
    LoadLevelAndSettle();

    // Checked before the raw pointer is used, which would dangle had the original been removed.
    ASSERT_TRUE(survivor);
    EXPECT_EQ(GeneralScript::Instance, first);
    EXPECT_EQ(first->envIndex, 2);
    EXPECT_EQ(world.Find("RegistryCopy"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<GeneralScript>().size(), 1u);
}

TEST_F(Survivors, FirstFlagsHolderStaysInitialisedAndCopiesRemoveThemselves) {
    RemoteConfigsLoader* first =
        world.CreateGameObject("Flags")->AddComponent<RemoteConfigsLoader>();
    const engine::Ref<RemoteConfigsLoader> survivor(first);
    // True straight after AddComponent, with no frame stepped.
    EXPECT_TRUE(first->IsInitialized);

    LoadLevelAndSettle();
    LoadLevelAndSettle();

    ASSERT_TRUE(survivor);
    EXPECT_EQ(RemoteConfigsLoader::Instance(), first);
    EXPECT_TRUE(first->IsInitialized);
    EXPECT_EQ(world.Find("FlagsCopy"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<RemoteConfigsLoader>().size(), 1u);
}

TEST_F(Survivors, FlagsRecordHoldsTheDefaultsUntilTheSdksValuesAreInstalled) {
    const auto file = folder.Write("flags.json", R"({"ChestRoom": true})");
    game::KelvariSettings settings;
    settings.dataDirectory = folder.path();
    settings.flagsFile = file.string();
    settings.flagOverrides = {"Ramp=true"};
    game::Kelvari::Initialize(settings);
    // Initialising the SDK alone must not touch the record; InitializeABTest copies the values
    // over.
    EXPECT_EQ(RemoteConfigsLoader::ABTestRemoteConfig, game::ABTestRemoteConfig{});

    RemoteConfigsLoader::InitializeABTest();

    game::ABTestRemoteConfig expected;
    expected.ChestRoom = true;
    expected.Ramp = true;
    // Comparing whole records also catches a flag that changed without being asked to. One value
    // comes from the file and the other from the overrides, so both sources must be merged.
    EXPECT_EQ(RemoteConfigsLoader::ABTestRemoteConfig, expected);
}

} // namespace
