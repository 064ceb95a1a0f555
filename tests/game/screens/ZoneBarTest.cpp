/*
 * Builds the menu's zone bar alone on a fresh canvas, without loading a scene, and compares its
 * marks, fill, pointer and icons with the level index. Zones are five levels long, so the index
 * splits into a zone and a place inside it. Show sets the level and the win flag before building
 * the bar, then steps the world once so the bar can lay itself out.
 */
#include "ScreensFixture.h"
#include "content/screens/ScreenBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

namespace screens_test {
namespace {

using game::ZoneUIScript;

class ZoneBar : public ScreensTest {
protected:
    // A bar of the menu's layout, shown for level index `level`.
    ZoneUIScript& Show(const int level, const bool wonLastGame, const int icons = 5) {
        game::GCM::SetCl(level);
        ZoneUIScript::WonLastGame = wonLastGame;
        engine::Canvas& canvas = engine::CreateCanvas(world);
        content::screens::BuildZoneBar(canvas.transform());
        auto* bar = world.FindObjectOfType<ZoneUIScript>();
        bar->sprites.resize(static_cast<size_t>(icons));
        for (int i = 0; i < icons; ++i) {
            // Each icon gets its own corner radius, 1 for the first, 2 for the second and so on,
            // so a test can tell which one is shown.
            bar->sprites[static_cast<size_t>(i)] =
                engine::Sprite::RoundedRect(static_cast<float>(i + 1));
        }
        world.StepFixed();
        return *bar;
    }

    static bool Active(const ZoneUIScript& bar, const int mark, const int child) {
        // The first two children are the zone icons, so mark 0 is child 2. Within a mark, child 0
        // shows that it is reached and child 2 that it is completed.
        const engine::Transform* markObject = bar.transform().GetChild(2 + mark);
        return markObject->GetChild(child)->gameObject().activeSelf();
    }

    static float PointX(const ZoneUIScript& bar) { return bar.point->anchoredPosition().x; }
};

TEST_F(ZoneBar, ShowsTheLevelsPlaceInItsZone) {
    // 7 = 1 * 5 + 2: zone 1, third mark. Two of the four gaps between marks are done, hence a fill
    // of 0.5 and a pointer in the middle, at x 0.
    const ZoneUIScript& bar = Show(7, false);
    EXPECT_EQ(bar.currentZone, 1);
    EXPECT_EQ(bar.insideZone, 2);
    for (int mark = 0; mark < 5; ++mark) {
        EXPECT_EQ(Active(bar, mark, 0), mark <= 2) << "reached " << mark;
        EXPECT_EQ(Active(bar, mark, 2), mark < 2) << "completed " << mark;
    }
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0.5f);
    EXPECT_NEAR(PointX(bar), 0.0f, 1e-3f);
}

TEST_F(ZoneBar, AfterAWinTheLastMarkStampsAndTheFillRunsToFull) {
    // After a win the bar still shows the level just won, 9 = 1 * 5 + 4, and not the first mark of
    // the next zone.
    ZoneUIScript& bar = Show(10, true);
    EXPECT_FALSE(ZoneUIScript::WonLastGame) << "the win is consumed";
    EXPECT_EQ(bar.currentZone, 1);
    EXPECT_EQ(bar.insideZone, 4);
    const engine::Transform& stamp = *bar.transform().GetChild(2 + 4)->GetChild(2);
    EXPECT_TRUE(stamp.gameObject().activeSelf());
    // The stamp starts oversized and shrinks to 1 while the fill climbs from about 0.88 to 1. The
    // checks after 30 and 70 further steps catch it midway and at rest.
    EXPECT_GT(stamp.localScale().x, 3.0f);
    EXPECT_NEAR(bar.fill->fillAmount(), 0.88f, 0.01f);
    world.StepFixed(30);
    EXPECT_GT(bar.fill->fillAmount(), 0.9f);
    EXPECT_LT(bar.fill->fillAmount(), 0.99f);
    world.StepFixed(40);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(stamp.localScale().x, 1.0f);
    EXPECT_NEAR(PointX(bar), 270.0f, 1e-3f);
}

TEST_F(ZoneBar, ZoneIconsRepeat) {
    // Level 15 is the fourth zone, index 3. With three icons 3 % 3 = 0, so the first icon is
    // current and the second is next.
    const ZoneUIScript& bar = Show(15, false, 3);
    EXPECT_EQ(bar.currentZone, 0);
    const auto* current = bar.transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    const auto* next = bar.transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(current->sprite.cornerRadius(), 1.0f);
    EXPECT_EQ(next->sprite.cornerRadius(), 2.0f);
}

TEST_F(ZoneBar, EnableHidesEveryChild) {
    ZoneUIScript& bar = Show(0, false);
    bar.Enable(false);
    for (int i = 0; i < bar.transform().childCount(); ++i) {
        EXPECT_FALSE(bar.transform().GetChild(i)->gameObject().activeSelf()) << i;
    }
}

} // namespace
} // namespace screens_test
