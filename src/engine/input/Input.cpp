#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyMapping.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"

#include <SDL.h>

namespace engine {

static_assert(static_cast<int>(Key::Count) <= ButtonStates::CAPACITY);

namespace {

// SDL reports the mouse in window points from the top left.
glm::vec2 PointToPixel(const InputState& state, float x, float y) {
    return {x * state.pixelsPerPoint.x,
            static_cast<float>(state.heightPixels) - y * state.pixelsPerPoint.y};
}

// SDL reports fingers as 0..1 of the window from the top left.
glm::vec2 NormalizedToPixel(const InputState& state, float x, float y) {
    return {x * static_cast<float>(state.widthPixels),
            (1.0f - y) * static_cast<float>(state.heightPixels)};
}

} // namespace

Input::Input() : state_(std::make_unique<InputState>()) {}
Input::~Input() = default;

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
    state_->widthPixels = drawablePixels.x;
    state_->heightPixels = drawablePixels.y;
    if (windowPoints.x > 0 && windowPoints.y > 0) {
        state_->pixelsPerPoint = glm::vec2(drawablePixels) / glm::vec2(windowPoints);
    }
}

void Input::QueueEvent(const SDL_Event& event) {
    queued_.push_back(event);
}

void Input::UseScript(std::shared_ptr<ScriptedInput> script) {
    script_ = std::move(script);
    queued_.clear();
    state_->fingers.CancelAll();
}

void Input::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    state_->BeginFrame();
    if (script_) {
        ApplyScript();
    } else {
        ApplyQueuedEvents();
    }
    state_->EndFrame();
}

void Input::ApplyScript() {
    for (const ScriptedInput::Step& step : script_->TakeDueSteps(Time::unscaledDeltaTime())) {
        const int source = FingerTracker::ScriptSource(step.finger);
        switch (step.action) {
        case ScriptedInput::Action::Press:
            state_->fingers.Press(source, step.position);
            break;
        case ScriptedInput::Action::Move:
            state_->fingers.Move(source, step.position);
            break;
        case ScriptedInput::Action::Release:
            state_->fingers.Release(source, false);
            break;
        case ScriptedInput::Action::Cancel:
            state_->fingers.Release(source, true);
            break;
        }
    }
}

void Input::ApplyQueuedEvents() {
    std::vector<SDL_Event> events;
    events.swap(queued_);
    for (const SDL_Event& event : events) {
        ApplyEvent(event);
    }
}

void Input::ApplyEvent(const SDL_Event& event) {
    InputState& state = *state_;
    switch (event.type) {
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break; // the mouse, already read as the mouse
        }
        state.fingers.Press(FingerTracker::DeviceSource(event.tfinger.fingerId),
                            NormalizedToPixel(state, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        state.fingers.Move(FingerTracker::DeviceSource(event.tfinger.fingerId),
                           NormalizedToPixel(state, event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        state.fingers.Release(FingerTracker::DeviceSource(event.tfinger.fingerId), false);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            state.pointerPosition = PointToPixel(state, static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y));
            state.fingers.Move(FingerTracker::MOUSE_SOURCE, state.pointerPosition);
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
        if (event.key.repeat == 0) {
            state.keys.Press(static_cast<int>(KeyFromSdl(event.key.keysym.sym)));
        }
        break;
    case SDL_KEYUP:
        state.keys.Release(static_cast<int>(KeyFromSdl(event.key.keysym.sym)));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            state.fingers.CancelAll();
            state.keys.ReleaseAll();
            state.extraButtons.ReleaseAll();
        }
        break;
    default:
        break;
    }
}

void Input::ApplyMouseButton(int sdlButton, bool down, glm::vec2 position) {
    InputState& state = *state_;
    state.pointerPosition = position;
    if (sdlButton == SDL_BUTTON_LEFT) {
        // On desktop the left button is the finger.
        if (down) {
            state.fingers.Press(FingerTracker::MOUSE_SOURCE, position);
        } else {
            state.fingers.Release(FingerTracker::MOUSE_SOURCE, false);
        }
        return;
    }
    const int button = sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (button < 0) {
        return;
    }
    if (down) {
        state.extraButtons.Press(button);
    } else {
        state.extraButtons.Release(button);
    }
}

} // namespace engine
