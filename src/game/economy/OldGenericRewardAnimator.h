#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenBase.h"
#include "engine/ui/Sprite.h"

#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class ImageAnimationItem;
class TextAnimatedItem;

// Spreads a number of currency icons around a point and flies them one after another to a
// destination, optionally under a rising "+ N" text. Icons and texts are pooled: a pool only
// grows, and repeated rewards reuse what earlier ones made.
class OldGenericRewardAnimator : public engine::Component {
public:
    struct EditorReferences {
        // Template names of one icon and of the amount text.
        std::string BaseItem;
        float CircleSize = 100.0f;
        std::string BaseText;
        engine::Ref<engine::RectTransform> DefaultLayer;
        engine::Ref<engine::RectTransform> DefaultOrigin;
    };

    static constexpr float SPREAD_SECONDS = 0.3f;
    static constexpr float FIRST_GAP = 0.1f;
    static constexpr float GAP_SHRINK = 0.005f;
    static constexpr float FIRST_FLIGHT = 0.7f;
    static constexpr float FLIGHT_SHRINK = 0.02f;
    static constexpr float SHORTEST_FLIGHT = 0.1f;
    static constexpr float TEXT_DELAY = 0.5f;
    static constexpr float TEXT_RISE = 200.0f;
    static constexpr float TEXT_LIFT = 100.0f;
    static constexpr float TEXT_RISE_SECONDS = 1.0f;
    static constexpr float TEXT_FADE_SECONDS = 2.0f;
    static constexpr float EMPTY_PAUSE = 1.0f;

    // The registered animator, or the first one in the scene.
    static OldGenericRewardAnimator* Instance();

    EditorReferences references;

    // When icon i (from 0) leaves for the destination, and how long its flight takes.
    static float FlightStart(int index, float delay);
    static float FlightDuration(int index);

    // Never changes a balance: the caller credits before the call or in `tickCallback`, which
    // runs once per icon as it arrives.
    void AnimateCurrency(int qty, int steps, engine::RectTransform* origin,
                         engine::RectTransform* destination, glm::vec2 size, bool useText,
                         bool useCurrency, std::function<void()> tickCallback,
                         std::function<void()> finalCallback, float delay = 0.0f,
                         engine::Transform* parent = nullptr, float circleSize = 100.0f,
                         const engine::Sprite* icon = nullptr);
    void AnimateSingleCurrency(TextAnimatedItem* text,
                               const std::vector<ImageAnimationItem*>& currencyIcons,
                               engine::RectTransform* destination,
                               std::function<void()> displayUpdateFunction,
                               std::function<void()> finalCallback, float delay);
    // A street coin stack's reward: `count` icons from the stack's place in the world (seen by
    // the main camera) into the coin counter, `arrived` once per icon as it lands. Without an
    // animator every coin arrives at once.
    static void FlyCoinStack(int count, glm::vec3 from, const std::function<void()>& arrived);
    static constexpr float STACK_ICON_SIZE = 50.0f;
    static constexpr float STACK_CIRCLE_SIZE = 200.0f;

    // Moves the default origin to a screen position.
    void SetDefaultOrigin(glm::vec2 pos);
    static engine::Transform* FindRootCanvasTransform(engine::Transform* t);
    // Stops every animation without its callbacks and returns every item to its pool.
    void Clear();

    int movingItemCount() const { return static_cast<int>(_movingItems.size()); }
    int readyItemCount() const { return static_cast<int>(_readyItems.size()); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ImageAnimationItem* TakeIcon();
    TextAnimatedItem* TakeText();
    void PlaceAtOrigin(engine::Transform& item, engine::RectTransform& origin,
                       engine::Transform* parent, glm::vec3 localPosition) const;
    void ReturnToPools(const std::vector<ImageAnimationItem*>& icons, TextAnimatedItem* text,
                       const engine::TweenPtr& sequence);

    inline static OldGenericRewardAnimator* _instance = nullptr;
    std::deque<engine::Ref<ImageAnimationItem>> _readyItems;
    std::vector<engine::Ref<ImageAnimationItem>> _movingItems;
    std::deque<engine::Ref<TextAnimatedItem>> _readyTexts;
    std::vector<engine::Ref<TextAnimatedItem>> _movingTexts;
    std::vector<engine::TweenPtr> _playingSequences;
};

} // namespace game
