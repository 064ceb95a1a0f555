#include "game/characters/CharacterBodies.h"
#include "game/characters/CharacterBody.h"
#include "game/core/ContentCatalogue.h"
#include "game/finish/BonusScript.h"
#include "game/level/LevelPlayer.h"
#include "game/screens/LiveLevel.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <gtest/gtest.h>

namespace street_reskin_test {
namespace {

using screens_test::LiveLevel;

// On the first level of the second cycle a quarter of the plain crowd wears the cycle's new
// skins (the first and third of the street's skins, never the second); cops and athletes keep
// their own.
TEST_F(LiveLevel, SecondCycleReskinsAQuarterOfThePlainCrowd) {
    OpenFromLoadingScene(5);
    const game::CharacterBodies& bodies = game::Catalogue().bodies();
    ASSERT_GE(bodies.pedestrianSkins.size(), 3u);
    const auto& skins = bodies.pedestrianSkins;
    int plain = 0;
    int reskinned = 0;
    for (const auto& ped : game::LevelPlayer::Peds()) {
        if (!ped || !ped->smr) {
            continue;
        }
        const game::BodyStylePointer& style = ped->smr->style();
        const bool cycleSkin = style == skins[0] || style == skins[2];
        EXPECT_NE(style, skins[1]);
        const bool keepsItsOwn =
            ped->cop || ped->specialType == static_cast<int>(game::PedVisualType::Athletic);
        if (keepsItsOwn) {
            EXPECT_FALSE(cycleSkin) << "a cop or an athlete was reskinned";
            continue;
        }
        ++plain;
        reskinned += cycleSkin ? 1 : 0;
    }
    ASSERT_GT(plain, 8);
    EXPECT_EQ(reskinned, plain / 4);
    EXPECT_EQ(game::BonusScript::Instance->newSkinsTmp.size(), 2u);
}

} // namespace
} // namespace street_reskin_test
