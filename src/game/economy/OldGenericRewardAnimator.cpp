/*
 * Flies reward icons, and optionally a "+ n" text, from an origin to a destination on the canvas.
 * AnimateCurrency takes items from the pools or builds them, places them at the origin and hands
 * them to AnimateSingleCurrency, which puts movement and callbacks on one tween sequence. When
 * icons have landed, the sequence's last callback gives the items back through ReturnToPools.
 * Items in use are listed in _movingItems and _movingTexts and free ones in _readyItems and
 * _readyTexts, so Clear can end everything early and reclaim them.
 */
#include "game/economy/OldGenericRewardAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CanvasScript.h"
#include "game/economy/ImageAnimationItem.h"
#include "game/economy/TextAnimatedItem.h"
#include "game/street/CoinsElement.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

// Also drops entries whose object is gone, so dead references do not pile up in the list.
template <class T> void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& entry) { return !entry || entry == item; });
}

template <class T> T* BuildItem(const std::string& templateName) {
    engine::GameObject* built = engine::Instantiate(templateName);
    if (built == nullptr) {
        spdlog::warn("reward animator: no template \"{}\"", templateName);
        return nullptr;
    }
    built->transform().SetLocalScale(glm::vec3(1.0f));
    T* item = built->GetComponent<T>();
    if (item == nullptr) {
        spdlog::warn("reward animator: template \"{}\" lacks its item component", templateName);
        engine::Destroy(built);
    }
    return item;
}

} // namespace

OldGenericRewardAnimator* OldGenericRewardAnimator::Instance() {
    if (_instance == nullptr && engine::World::HasCurrent()) {
        _instance = engine::World::Current().FindObjectOfType<OldGenericRewardAnimator>();
    }
    return _instance;
}

// Adds up the gaps of the icons before this one. They shrink step by step and stop at 0, so a
// later icon leaves closer behind but never ahead. Index 0 starts at delay + SPREAD_SECONDS; index
// 2 starts FIRST_GAP + (FIRST_GAP - GAP_SHRINK) after that, as long as the second gap is positive.
float OldGenericRewardAnimator::FlightStart(const int index, const float delay) {
    float start = delay + SPREAD_SECONDS;
    for (int j = 0; j < index; ++j) {
        start += std::max(0.0f, FIRST_GAP - GAP_SHRINK * static_cast<float>(j));
    }
    return start;
}

float OldGenericRewardAnimator::FlightDuration(const int index) {
    // Later icons fly faster; without the floor the linear cut would go below zero for a large
    // index.
    return std::max(SHORTEST_FLIGHT, FIRST_FLIGHT - FLIGHT_SHRINK * static_cast<float>(index));
}

void OldGenericRewardAnimator::Awake() {
    _instance = this;
    // The static hook lets CoinsElement start flights without holding this object; FlyCoinStack
    // looks the animator up on each call.
    CoinsElement::flyCoins = FlyCoinStack;
}

void OldGenericRewardAnimator::OnDisable() {
    Clear();
}

void OldGenericRewardAnimator::OnDestroy() {
    // The finishing callbacks capture this, so the sequences must not outlive the object.
    for (const engine::TweenPtr& sequence : _playingSequences) {
        sequence->Kill();
    }
    _playingSequences.clear();
    if (_instance == this) {
        _instance = nullptr;
    }
}

ImageAnimationItem* OldGenericRewardAnimator::TakeIcon() {
    // Pooled items may have been destroyed meanwhile; such entries are discarded until a live one
    // turns up, and a new item is built when the pool runs dry. The caller has to list the item in
    // _movingItems, or Clear cannot find it.
    while (!_readyItems.empty()) {
        ImageAnimationItem* item = _readyItems.front().Get();
        _readyItems.pop_front();
        if (item != nullptr) {
            return item;
        }
    }
    return BuildItem<ImageAnimationItem>(references.BaseItem);
}

TextAnimatedItem* OldGenericRewardAnimator::TakeText() {
    while (!_readyTexts.empty()) {
        TextAnimatedItem* item = _readyTexts.front().Get();
        _readyTexts.pop_front();
        if (item != nullptr) {
            return item;
        }
    }
    return BuildItem<TextAnimatedItem>(references.BaseText);
}

void OldGenericRewardAnimator::PlaceAtOrigin(engine::Transform& item, engine::RectTransform& origin,
                                             engine::Transform* parent,
                                             const glm::vec3 localPosition) const {
    // Position and scale are set in the origin's space first and the item moves to its layer
    // afterwards; the other way round, localPosition would be measured from the layer.
    item.SetParent(&origin.transform(), false);
    item.SetLocalPosition(localPosition);
    item.SetLocalScale(glm::vec3(1.0f));
    item.SetParent(parent != nullptr ? parent : FindRootCanvasTransform(&origin.transform()), true);
    item.SetAsLastSibling();
}

void OldGenericRewardAnimator::AnimateCurrency(
    const int qty, const int steps, engine::RectTransform* origin,
    engine::RectTransform* destination, const glm::vec2 size, const bool useText,
    const bool useCurrency, std::function<void()> tickCallback, std::function<void()> finalCallback,
    const float delay, engine::Transform* parent, const float circleSize,
    const engine::Sprite* icon) {
    // steps is the number of icons and qty only the figure in the text: 100 coins in 5 steps show
    // "+ 100" and fly 5 icons. With either at 0 nothing is animated, but finalCallback still runs
    // so that a waiting caller goes on.
    if (qty == 0 || steps == 0) {
        if (finalCallback) {
            finalCallback();
        }
        return;
    }
    if (origin == nullptr) {
        origin = references.DefaultOrigin.Get();
    }
    if (origin == nullptr) {
        spdlog::warn("reward animator: no origin for {} coins", qty);
        if (finalCallback) {
            finalCallback();
        }
        return;
    }
    // AnimateSingleCurrency reads this within the same call, so overlapping animations each spread
    // by their own size.
    references.CircleSize = circleSize;
    std::vector<ImageAnimationItem*> icons;
    for (int i = 0; useCurrency && i < steps; ++i) {
        ImageAnimationItem* item = TakeIcon();
        if (item == nullptr) {
            // A missing template would fail for the remaining steps as well; the flight goes on
            // with the icons gathered so far.
            break;
        }
        icons.push_back(item);
        _movingItems.emplace_back(item);
        if (engine::RectTransform* rect = item->Tr.Get()) {
            rect->SetSizeDelta(size);
        }
        PlaceAtOrigin(item->transform(), *origin, parent, glm::vec3(0.0f));
        if (icon != nullptr && item->Img) {
            item->Img->sprite = *icon;
        } else {
            // A pooled icon may still carry the sprite of its last flight.
            item->RestoreSprite();
        }
    }
    TextAnimatedItem* text = useText ? TakeText() : nullptr;
    if (text != nullptr) {
        PlaceAtOrigin(text->transform(), *origin, parent, {0.0f, TEXT_LIFT, 0.0f});
        if (text->Text) {
            text->Text->SetText("+ " + std::to_string(qty));
        }
        text->gameObject().SetActive(false);
        _movingTexts.emplace_back(text);
    }
    AnimateSingleCurrency(text, icons, destination, std::move(tickCallback),
                          std::move(finalCallback), delay);
}

void OldGenericRewardAnimator::AnimateSingleCurrency(
    TextAnimatedItem* text, const std::vector<ImageAnimationItem*>& currencyIcons,
    engine::RectTransform* destination, std::function<void()> displayUpdateFunction,
    std::function<void()> finalCallback, const float delay) {
    engine::SequencePtr sequence = engine::Tween::Sequence();
    sequence->SetTarget(*this);
    if (text != nullptr) {
        const engine::Ref<TextAnimatedItem> textRef = text;
        sequence->InsertCallback(delay + TEXT_DELAY, [textRef] {
            TextAnimatedItem* item = textRef.Get();
            if (item == nullptr || !item->Text) {
                return;
            }
            // An earlier use may have faded the alpha to 0, which would leave a reused text
            // invisible.
            item->Text->color.w = 1.0f;
            item->gameObject().SetActive(true);
            engine::Transform& body = item->transform();
            engine::Tween::LocalMoveY(body, body.localPosition().y + TEXT_RISE, TEXT_RISE_SECONDS);
            engine::Tween::Fade(*item->Text, 0.0f, TEXT_FADE_SECONDS);
        });
    }
    if (currencyIcons.empty()) {
        sequence->AppendInterval(EMPTY_PAUSE);
    }
    // The middle between two opposite corners, so the destination's pivot does not matter. It is
    // read once: icons do not follow a destination that moves later.
    const glm::vec3 target =
        destination != nullptr
            ? (destination->GetWorldCorners()[0] + destination->GetWorldCorners()[2]) * 0.5f
            : glm::vec3(0.0f);
    for (size_t i = 0; i < currencyIcons.size(); ++i) {
        ImageAnimationItem* item = currencyIcons[i];
        engine::RectTransform* rect = item->Tr.Get();
        item->gameObject().SetActive(true);
        if (rect != nullptr) {
            // The icons spread together at delay, each to a random point at most CircleSize away.
            // The earliest flight starts at delay + SPREAD_SECONDS, so the two movements of an
            // icon do not overlap.
            const glm::vec2 spread = rect->anchoredPosition() +
                                     engine::Random::insideUnitCircle() * references.CircleSize;
            sequence->Insert(delay, engine::Tween::AnchorPos(*rect, spread, SPREAD_SECONDS)
                                        ->SetEase(engine::Ease::OutQuad));
        }
        const int index = static_cast<int>(i);
        const float start = FlightStart(index, delay);
        const float duration = FlightDuration(index);
        engine::GameObject* object = &item->gameObject();
        sequence->Insert(start, engine::Tween::Move(item->transform(), target, duration)
                                    ->SetEase(engine::Ease::OutQuad)
                                    ->OnComplete([object] { object->SetActive(false); }));
        if (displayUpdateFunction) {
            // Fires once per icon at the moment it lands, so a counter can climb in step with the
            // arrivals.
            sequence->InsertCallback(start + duration, displayUpdateFunction);
        }
    }
    if (!currencyIcons.empty()) {
        std::vector<engine::Ref<ImageAnimationItem>> icons(currencyIcons.begin(),
                                                           currencyIcons.end());
        const engine::Ref<TextAnimatedItem> textRef = text;
        // Weak, since the sequence owns this callback and a shared pointer would keep the sequence
        // alive through itself.
        const std::weak_ptr<engine::TweenBase> self = sequence;
        sequence->AppendCallback([this, icons, textRef, self, finalCallback] {
            std::vector<ImageAnimationItem*> live;
            for (const auto& icon : icons) {
                if (icon) {
                    live.push_back(icon.Get());
                }
            }
            // The pools are refilled before finalCallback, so an animation started from there can
            // reuse these items.
            ReturnToPools(live, textRef.Get(), self.lock());
            if (finalCallback) {
                finalCallback();
            }
        });
    }
    _playingSequences.push_back(sequence);
}

void OldGenericRewardAnimator::ReturnToPools(const std::vector<ImageAnimationItem*>& icons,
                                             TextAnimatedItem* text,
                                             const engine::TweenPtr& sequence) {
    engine::Transform* layer =
        references.DefaultLayer ? &references.DefaultLayer->transform() : &transform();
    for (ImageAnimationItem* icon : icons) {
        _readyItems.emplace_back(icon);
        Remove(_movingItems, icon);
        icon->transform().SetParent(layer, false);
        icon->gameObject().SetActive(false);
    }
    std::erase(_playingSequences, sequence);
    if (text != nullptr) {
        _readyTexts.emplace_back(text);
        Remove(_movingTexts, text);
        text->transform().SetParent(layer, false);
        text->gameObject().SetActive(false);
    }
}

void OldGenericRewardAnimator::FlyCoinStack(const int count, const glm::vec3 from,
                                            const std::function<void()>& arrived) {
    OldGenericRewardAnimator* animator = Instance();
    const engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* counter =
        CanvasScript::Instance != nullptr ? CanvasScript::Instance->coinIcon.Get() : nullptr;
    if (animator == nullptr || camera == nullptr || counter == nullptr) {
        // Without the means to animate, the coins are still counted: arrived runs count times, all
        // at once.
        for (int coin = 0; coin < count && arrived; ++coin) {
            arrived();
        }
        return;
    }
    // The default origin moves to the coin's screen position, and the null origin passed below
    // makes AnimateCurrency use it. Icons already flying stay on course, as PlaceAtOrigin has put
    // them under the canvas.
    animator->SetDefaultOrigin(glm::vec2(camera->WorldToScreenPoint(from)));
    animator->AnimateCurrency(count, count, nullptr, counter, glm::vec2(STACK_ICON_SIZE), false,
                              true, arrived, {}, 0.0f, nullptr, STACK_CIRCLE_SIZE);
}

void OldGenericRewardAnimator::SetDefaultOrigin(const glm::vec2 pos) {
    if (engine::RectTransform* origin = references.DefaultOrigin.Get()) {
        origin->transform().SetPosition({pos.x, pos.y, 0.0f});
    }
}

// Walks to the top and keeps the last canvas met, so nested canvases yield the outermost; without
// a canvas t itself comes back.
engine::Transform* OldGenericRewardAnimator::FindRootCanvasTransform(engine::Transform* t) {
    engine::Transform* root = t;
    for (engine::Transform* at = t; at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<engine::Canvas>() != nullptr) {
            root = at;
        }
    }
    return root;
}

void OldGenericRewardAnimator::Clear() {
    // ReturnToPools must not run from inside this loop: it erases from _playingSequences while the
    // loop walks it, and the items would be pooled a second time below.
    for (const engine::TweenPtr& sequence : _playingSequences) {
        if (sequence->isActive()) {
            sequence->Complete(false);
        }
    }
    _playingSequences.clear();
    for (const auto& item : _movingItems) {
        if (ImageAnimationItem* icon = item.Get()) {
            icon->transform().SetLocalScale(glm::vec3(1.0f));
            icon->RestoreSprite();
            icon->gameObject().SetActive(false);
            _readyItems.emplace_back(icon);
        }
    }
    _movingItems.clear();
    for (const auto& item : _movingTexts) {
        if (TextAnimatedItem* text = item.Get()) {
            text->transform().SetLocalScale(glm::vec3(1.0f));
            text->gameObject().SetActive(false);
            _readyTexts.emplace_back(text);
        }
    }
    _movingTexts.clear();
}

} // namespace game
