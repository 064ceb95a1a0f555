/*
 * Turns SDL events or the steps of a script into the fingers, mouse and keys that the static
 * queries read from the current World's Input. Device events wait in a queue until the Input
 * phase; then OnFrame begins the state's frame, applies either the script or the queue, and ends
 * it. Both sources go through the same helpers, such as PressFinger and PressKey, which change the
 * state and also report the step to the recorder if one is set.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyMapping.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

// Keys are used directly as button indexes, and ButtonStates ignores an index past its capacity,
// so a key beyond it would silently never register.
static_assert(static_cast<int>(Key::Count) <= ButtonStates::CAPACITY);

namespace {

// SDL reports the mouse in window points from the top left.
glm::vec2 PointToPixel(const InputState& state, float x, float y) {
    // Scales points to pixels, flips y to count from the bottom, then makes the result relative to
    // the game's area. With 2 pixels per point and a height of 1200, y 100 becomes 1200 - 200 =
    // 1000, less the area's offset.
    return glm::vec2(x * state.pixelsPerPoint.x,
                     static_cast<float>(state.heightPixels) - y * state.pixelsPerPoint.y) -
           state.areaOffset;
}

// SDL reports fingers as 0..1 of the window from the top left.
glm::vec2 NormalizedToPixel(const InputState& state, float x, float y) {
    // Fingers need no point scale, as their range already spans the whole window: y 0.25 at a
    // height of 1200 gives 900 before the area's offset.
    return glm::vec2(x * static_cast<float>(state.widthPixels),
                     (1.0f - y) * static_cast<float>(state.heightPixels)) -
           state.areaOffset;
}

} // namespace

Input::Input() : state_(std::make_unique<InputState>()) {}
// InputState is only declared in the header, so the destructor must be defined where the type is
// complete.
Input::~Input() = default;

// Null without a World; each query then answers with zero, false or a default touch instead of
// failing.
const InputState* Input::Current() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    return World::Current().GetService<Input>().state_.get();
}

int Input::touchCount() {
    const InputState* state = Current();
    return state == nullptr ? 0 : static_cast<int>(state->touches.size());
}

Touch Input::GetTouch(int index) {
    const InputState* state = Current();
    if (state == nullptr || index < 0 || index >= static_cast<int>(state->touches.size())) {
        return {};
    }
    return state->touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    const InputState* state = Current();
    return state != nullptr && state->mouse.held(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* state = Current();
    return state != nullptr && state->mouse.pressed(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* state = Current();
    return state != nullptr && state->mouse.released(button);
}

glm::vec2 Input::mousePosition() {
    const InputState* state = Current();
    return state == nullptr ? glm::vec2(0.0f) : state->mousePosition;
}

bool Input::GetKey(Key key) {
    const InputState* state = Current();
    return state != nullptr && state->keys.held(static_cast<int>(key));
}

bool Input::GetKeyDown(Key key) {
    const InputState* state = Current();
    return state != nullptr && state->keys.pressed(static_cast<int>(key));
}

bool Input::GetKeyUp(Key key) {
    const InputState* state = Current();
    return state != nullptr && state->keys.released(static_cast<int>(key));
}

void Input::SetSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    SetSurface(windowPoints, drawablePixels, {0, 0, drawablePixels.x, drawablePixels.y});
}

void Input::SetSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels, glm::ivec4 area) {
    state_->widthPixels = drawablePixels.x;
    state_->heightPixels = drawablePixels.y;
    state_->areaOffset = glm::vec2(static_cast<float>(area.x), static_cast<float>(area.y));
    // A window without a size would divide by zero, so the previous scale stays. Normally 1600
    // pixels over 800 points gives 2.
    if (windowPoints.x > 0 && windowPoints.y > 0) {
        state_->pixelsPerPoint = glm::vec2(drawablePixels) / glm::vec2(windowPoints);
    }
}

void Input::QueueEvent(const SDL_Event& event) {
    queued_.push_back(event);
}

void Input::UseScript(std::shared_ptr<ScriptedInput> script) {
    script_ = std::move(script);
    // Events gathered before the switch are dropped, so they cannot be applied once the device is
    // back in charge.
    queued_.clear();
    CancelAllFingers();
}

void Input::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // The new frame must begin before any input is applied, so that last frame's edges do not mix
    // with this frame's.
    state_->BeginFrame();
    if (script_) {
        ApplyScript();
    } else {
        ApplyQueuedEvents();
    }
    state_->EndFrame();
    // Counted last, so steps recorded while applying the first frame carry frame 0.
    ++framesApplied_;
}

void Input::Record(ScriptedInput::Step step) const {
    if (recorder_) {
        step.frame = framesApplied_;
        recorder_(step);
    }
}

// Gives each source a small finger number for the recording, since device ids mean nothing to a
// script. Numbers are kept only while a recorder is set; a source that is already numbered keeps
// its number.
void Input::PressFinger(const std::int64_t source, const glm::vec2 position) {
    state_->fingers.Press(source, position);
    if (!recorder_) {
        return;
    }
    auto [entry, added] = recordedFingers_.try_emplace(source, 0);
    if (added) {
        // The lowest number no other finger down holds, as a script numbers its fingers.
        const auto held = [this, source](const int number) {
            // The source's own entry was just added with 0 and must not count as taken. If 0 and 1
            // are down and 0 lifts, the next finger gets 0 again.
            return std::any_of(recordedFingers_.begin(), recordedFingers_.end(),
                               [source, number](const auto& other) {
                                   return other.first != source && other.second == number;
                               });
        };
        int number = 0;
        while (held(number)) {
            ++number;
        }
        entry->second = number;
    }
    Record({ScriptedInput::Action::Press, entry->second, position, std::nullopt, std::nullopt});
}

void Input::MoveFinger(const std::int64_t source, const glm::vec2 position) {
    state_->fingers.Move(source, position);
    // A source without a number, such as a finger pressed before the recorder was set, moves but
    // is not recorded. This also drops mouse motion while the left button is up.
    if (const auto found = recordedFingers_.find(source); found != recordedFingers_.end()) {
        Record({ScriptedInput::Action::Move, found->second, position, std::nullopt, std::nullopt});
    }
}

void Input::ReleaseFinger(const std::int64_t source, const bool canceled) {
    state_->fingers.Release(source, canceled);
    if (const auto found = recordedFingers_.find(source); found != recordedFingers_.end()) {
        Record({canceled ? ScriptedInput::Action::Cancel : ScriptedInput::Action::Release,
                found->second, glm::vec2(0.0f), std::nullopt, std::nullopt});
        // Erase only after recording, which reads the number; from here on it is free for another
        // finger.
        recordedFingers_.erase(found);
    }
}

void Input::CancelAllFingers() {
    state_->fingers.CancelAll();
    // Each numbered finger gets its own Cancel step, so a replay lifts the same fingers.
    for (const auto& [source, number] : recordedFingers_) {
        Record(
            {ScriptedInput::Action::Cancel, number, glm::vec2(0.0f), std::nullopt, std::nullopt});
    }
    recordedFingers_.clear();
}

void Input::PointAt(const glm::vec2 position) {
    state_->pointerPosition = position;
    Record({ScriptedInput::Action::Point, 0, position, std::nullopt, std::nullopt});
}

void Input::PressKey(const Key key) {
    state_->keys.Press(static_cast<int>(key));
    // Key::None still reaches the state but is kept out of the recording.
    if (key != Key::None) {
        ScriptedInput::Step step{ScriptedInput::Action::KeyDown, 0, glm::vec2(0.0f), std::nullopt,
                                 std::nullopt};
        step.key = key;
        Record(step);
    }
}

void Input::ReleaseKey(const Key key) {
    state_->keys.Release(static_cast<int>(key));
    if (key != Key::None) {
        ScriptedInput::Step step{ScriptedInput::Action::KeyUp, 0, glm::vec2(0.0f), std::nullopt,
                                 std::nullopt};
        step.key = key;
        Record(step);
    }
}

void Input::ApplyScript() {
    for (const ScriptedInput::Step& step : script_->TakeDueSteps(Time::unscaledDeltaTime())) {
        // Script sources are even and device sources odd, so script finger 1 (source 2) and device
        // finger 1 (source 3) stay apart.
        const std::int64_t source = FingerTracker::ScriptSource(step.finger);
        switch (step.action) {
        case ScriptedInput::Action::Press:
            PressFinger(source, step.position);
            break;
        case ScriptedInput::Action::Move:
            MoveFinger(source, step.position);
            break;
        case ScriptedInput::Action::Release:
            ReleaseFinger(source, false);
            break;
        case ScriptedInput::Action::Cancel:
            ReleaseFinger(source, true);
            break;
        case ScriptedInput::Action::KeyDown:
            PressKey(step.key);
            break;
        case ScriptedInput::Action::KeyUp:
            ReleaseKey(step.key);
            break;
        case ScriptedInput::Action::Point:
            PointAt(step.position);
            break;
        }
    }
}

void Input::ApplyQueuedEvents() {
    std::vector<SDL_Event> events;
    // Swapping empties the queue before anything is applied, so an event queued meanwhile waits
    // for the next frame.
    events.swap(queued_);
    for (const SDL_Event& event : events) {
        ApplyEvent(event);
    }
}

void Input::ApplyEvent(const SDL_Event& event) {
    InputState& state = *state_;
    switch (event.type) {
    case SDL_FINGERDOWN:
        // SDL can mirror the mouse as touches and touches as the mouse. Mirrored events are
        // skipped in both directions, or one press would count as two fingers.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break; // the mouse, already read as the mouse
        }
        PressFinger(FingerTracker::DeviceSource(event.tfinger.fingerId),
                    NormalizedToPixel(state, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        MoveFinger(FingerTracker::DeviceSource(event.tfinger.fingerId),
                   NormalizedToPixel(state, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        ReleaseFinger(FingerTracker::DeviceSource(event.tfinger.fingerId), false);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            PointAt(PointToPixel(state, static_cast<float>(event.motion.x),
                                 static_cast<float>(event.motion.y)));
            // Reads the position PointAt has just stored. Without the left button down there is no
            // mouse finger, and this does nothing.
            MoveFinger(FingerTracker::MOUSE_SOURCE, state.pointerPosition);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            ApplyMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                             PointToPixel(state, static_cast<float>(event.button.x),
                                          static_cast<float>(event.button.y)));
        }
        break;
    case SDL_KEYDOWN:
        // Auto-repeat would add another KeyDown step to the recording for a key that is already
        // held.
        if (event.key.repeat == 0) {
            PressKey(KeyFromSdl(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        ReleaseKey(KeyFromSdl(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus may not arrive here, so whatever is
        // down is let go now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelAllFingers();
            for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
                // Only held keys are released, one at a time through ReleaseKey, so the recording
                // gets no KeyUp for keys that were not down.
                if (state.keys.held(key)) {
                    ReleaseKey(static_cast<Key>(key));
                }
            }
            state.extraButtons.ReleaseAll();
        }
        break;
    default:
        break;
    }
}

void Input::ApplyMouseButton(int sdlButton, bool down, glm::vec2 position) {
    InputState& state = *state_;
    // The pointer moves first, for every button, so a click without earlier motion still lands in
    // the right place.
    PointAt(position);
    if (sdlButton == SDL_BUTTON_LEFT) {
        // On desktop the left button is the finger.
        if (down) {
            PressFinger(FingerTracker::MOUSE_SOURCE, position);
        } else {
            ReleaseFinger(FingerTracker::MOUSE_SOURCE, false);
        }
        return;
    }
    // SDL numbers the middle button 2 and the right 3, while the queries use 1 for right and 2 for
    // middle. Other buttons become -1 and are ignored.
    const int button = sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (button < 0) {
        return;
    }
    if (down) {
        // These buttons change only the state; no step is recorded for them, unlike the left
        // button's finger.
        state.extraButtons.Press(button);
    } else {
        state.extraButtons.Release(button);
    }
}

} // namespace engine
