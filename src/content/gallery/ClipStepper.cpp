/*
 * Keeps one position in a clip list and puts the clip found there into the "Show" slot of every
 * audience's controller. The first audience's list sets the count and the label text; keys and the
 * timer all go through Show.
 */
#include "content/gallery/ClipStepper.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

namespace content::gallery {

// Drops audiences without clips, since Show divides by the list size. Only a pointer to the list
// is kept, so the list must outlive this component.
void ClipStepper::AddAudience(Audience audience) {
    if (audience.controller && audience.clips != nullptr && !audience.clips->empty()) {
        audiences_.push_back(std::move(audience));
    }
}

void ClipStepper::SetLabel(engine::Text* label) {
    label_ = label;
}

void ClipStepper::Show(int index) {
    if (audiences_.empty()) {
        return;
    }
    const int count = static_cast<int>(audiences_.front().clips->size());
    // Wraps both ways, as % can be negative: with 5 clips, -1 becomes 4 and 5 becomes 0.
    shown_ = ((index % count) + count) % count;
    for (const Audience& audience : audiences_) {
        const auto& clips = *audience.clips;
        // Shorter lists wrap on their own: position 4 in a list of 3 plays clip 1.
        audience.controller->Set("Show", clips[static_cast<size_t>(shown_) % clips.size()]);
    }
    const std::string& name = (*audiences_.front().clips)[static_cast<size_t>(shown_)]->name();
    spdlog::info("gallery: {} ({} of {})", name, shown_ + 1, count);
    if (engine::Text* label = label_.Get()) {
        label->SetText(name + "  " + std::to_string(shown_ + 1) + "/" + std::to_string(count));
    }
    // Any step restarts the wait, so a clip chosen by key also gets its full time.
    sinceStep_ = 0.0f;
}

void ClipStepper::Start() {
    Show(0);
}

void ClipStepper::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::RightArrow) || Input::GetKeyDown(Key::Space)) {
        Show(shown_ + 1);
    } else if (Input::GetKeyDown(Key::LeftArrow)) {
        Show(shown_ - 1);
    } else if (Input::GetKeyDown(Key::A)) {
        autoStep_ = !autoStep_;
    }
    sinceStep_ += engine::Time::deltaTime();
    if (autoStep_ && sinceStep_ >= AUTO_STEP_SECONDS) {
        Show(shown_ + 1);
    }
}

} // namespace content::gallery
