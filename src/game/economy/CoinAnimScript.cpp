/*
 * Bursts coins outward in a ring and then flies them to the coin icon on the canvas. Awake hides
 * the first child as a template, PlayAnim clones it and starts one PlayAnimation routine per coin,
 * and Arrive removes each coin that lands. The routines share the list of flying coins and the
 * time of the last landing sound. Awake must run before PlayAnim, which without a template plays
 * only its opening sound.
 */
#include "game/economy/CoinAnimScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace game {

namespace {

glm::vec2 XY(const glm::vec3 v) {
    return {v.x, v.y};
}

// The centre of a rectangle in world units (screen pixels under a canvas).
glm::vec3 CentreOf(engine::Transform& t) {
    if (const auto* rect = t.gameObject().GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // Averaging two opposite corners gives the centre wherever the pivot lies.
        return (corners[0] + corners[2]) * 0.5f;
    }
    return t.position();
}

} // namespace

void CoinAnimScript::Awake() {
    thisRt = GetComponent<engine::RectTransform>();
    if (engine::Transform* first = transform().GetChild(0)) {
        soloPrefab = &first->gameObject();
        first->gameObject().SetActive(false);
    }
}

float CoinAnimScript::CanvasScale() const {
    return std::abs(transform().lossyScale().x);
}

void CoinAnimScript::PlayAnim(const int coinCount) {
    FX::Play(&FX::bigCoinsCollect);
    if (coinCount <= 0 || !soloPrefab) {
        return;
    }
    const glm::vec3 start = CentreOf(transform());
    for (int i = 0; i < coinCount; ++i) {
        // The directions split the circle evenly: four coins leave at 0, 90, 180 and 270 degrees.
        const float angle =
            glm::radians(360.0f / static_cast<float>(coinCount) * static_cast<float>(i));
        const glm::vec2 dir{std::cos(angle), std::sin(angle)};
        engine::GameObject* coin =
            engine::Instantiate(*soloPrefab, start, glm::quat(1, 0, 0, 0), &transform());
        if (coin == nullptr) {
            continue;
        }
        coin->transform().SetPosition(start);
        coins.emplace_back(&coin->transform());
        StartRoutine(PlayAnimation(&coin->transform(), dir, i == coinCount - 1));
    }
}

engine::Routine CoinAnimScript::PlayAnimation(const engine::Ref<engine::Transform> rt,
                                              const glm::vec2 dir, bool /*last*/) {
    if (!rt) {
        co_return;
    }
    // PlayAnim has already listed its coins, so this adds only a coin started some other way.
    if (std::find(coins.begin(), coins.end(), rt) == coins.end()) {
        coins.push_back(rt);
    }
    // The template is inactive, so its clone has to be switched on.
    rt->gameObject().SetActive(true);
    const float distance =
        static_cast<float>(engine::Random::Range(SPREAD_MIN, SPREAD_MAX)) * CanvasScale();
    const float spreadSeconds = MF::RangeF(SPREAD_SECONDS_MIN, SPREAD_SECONDS_MAX);
    const glm::vec2 spreadTarget = XY(rt->position()) + dir * distance;
    // The coin may be destroyed while the routine is suspended, so each pass tests the reference
    // again.
    for (float elapsed = 0.0f; elapsed < spreadSeconds && rt;
         elapsed += engine::Time::smoothDeltaTime()) {
        // Each frame covers a fraction of the distance left, so the coin slows as it nears the
        // ring and may stop short of it. The gathering therefore starts from where the coin really
        // is.
        const glm::vec2 at = glm::mix(XY(rt->position()), spreadTarget, SPREAD_EASE * GCM::sfm);
        rt->SetPosition({at, 0.0f});
        co_await engine::NextFrame();
    }
    const glm::vec2 from = rt ? XY(rt->position()) : glm::vec2(0.0f);
    for (float elapsed = 0.0f; elapsed < GATHER_SECONDS && rt;
         elapsed += engine::Time::smoothDeltaTime()) {
        // Looking the icon up every frame lets the coin follow one that moves. With no icon the
        // coin waits in place and still arrives on time.
        engine::RectTransform* icon =
            CanvasScript::Instance != nullptr ? CanvasScript::Instance->coinIcon.Get() : nullptr;
        const glm::vec2 to = icon != nullptr ? XY(CentreOf(icon->transform())) : from;
        const float t = elapsed / GATHER_SECONDS;
        // Without a curve the flight is linear; the clamp keeps a curve that overshoots from
        // carrying the coin past the icon.
        const float shaped = std::clamp(curve ? curve(t) : t, 0.0f, 1.0f);
        rt->SetPosition({glm::mix(from, to, shaped), 0.0f});
        co_await engine::NextFrame();
    }
    if (rt) {
        Arrive(*rt);
    }
}

void CoinAnimScript::Arrive(engine::Transform& coin) {
    Haptics::HapticVibrate(1);
    // Expired references are swept out along with this coin, so coins destroyed in flight do not
    // pile up in the list.
    std::erase_if(coins, [&coin](const engine::Ref<engine::Transform>& flying) {
        return !flying || flying.Get() == &coin;
    });
    engine::Destroy(&coin.gameObject());
    const float now = engine::Time::time();
    // Coins landing close together share one sound and one extra vibration, though each still
    // gives its own vibration above.
    if (now - _lastSound > SOUND_SPACING) {
        _lastSound = now;
        Haptics::HapticVibrate(0);
        FX::Play(&FX::smallCoinCollect);
    }
}

} // namespace game
