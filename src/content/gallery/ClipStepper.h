#pragma once

#include "content/characters/PoseClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AnimatorOverrideController;
class Text;
} // namespace engine

namespace content::gallery {

// Plays one clip at a time on a crowd of characters and steps through the list on the arrow
// keys (A plays them one after another by itself).
class ClipStepper : public engine::Component {
public:
    struct Audience {
        std::shared_ptr<engine::AnimatorOverrideController> controller;
        const std::vector<characters::ClipPointer>* clips;
    };

    void AddAudience(Audience audience);
    void SetLabel(engine::Text* label);
    void Show(int index);
    int shown() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    static constexpr float AUTO_STEP_SECONDS = 2.5f;

    std::vector<Audience> audiences_;
    engine::Ref<engine::Text> label_;
    int shown_ = 0;
    bool autoStep_ = false;
    float sinceStep_ = 0.0f;
};

} // namespace content::gallery
