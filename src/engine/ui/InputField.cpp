/*
 * Holds the edited string and mirrors it into a label and a placeholder. Text set by code, typed
 * text and Backspace each build a new string and hand it to Assign, which stores it, redraws and
 * then reports the change if asked. While the field is focused, Update advances the caret clock
 * and looks for the key or press that ends the edit. An edit ends through DeactivateInputField, so
 * listeners hear onEndEdit once per focus.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

#include <cmath>

namespace engine {

namespace {

constexpr float CARET_BLINK_SECONDS = 0.5f;

bool IsControl(char32_t codepoint) {
    return codepoint < 0x20 || codepoint == 0x7F || (codepoint >= 0x80 && codepoint < 0xA0) ||
           codepoint == 0x2028 || codepoint == 0x2029;
}

} // namespace

// A negative room means no limit. Skipped code points (controls, line breaks and U+FFFD, the
// replacement character) use up no room: with room 2, a tab followed by "abc" gives "ab".
std::string InputField::Accepted(std::string_view utf8, int room) const {
    std::string accepted;
    int taken = 0;
    for (const char32_t codepoint : DecodeUtf8(utf8)) {
        if (IsControl(codepoint) || codepoint == 0xFFFD) {
            continue;
        }
        if (room >= 0 && taken >= room) {
            break;
        }
        AppendUtf8(accepted, codepoint);
        ++taken;
    }
    return accepted;
}

void InputField::Assign(std::string value, bool notify) {
    // An equal value still redraws the label but raises no event, even when notify is set.
    if (value == text_) {
        Show();
        return;
    }
    text_ = std::move(value);
    // Shown before the event, so listeners find the label already up to date.
    Show();
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetText(std::string_view text) {
    Assign(Accepted(text, characterLimit > 0 ? characterLimit : -1), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(Accepted(text, characterLimit > 0 ? characterLimit : -1), false);
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_) {
        return;
    }
    const int room = characterLimit > 0 ? characterLimit - CountCodepoints(text_) : -1;
    if (room == 0) {
        return;
    }
    Assign(text_ + Accepted(utf8, room), true);
}

void InputField::Backspace() {
    if (focused_ && !text_.empty()) {
        Assign(DropLastCodepoint(text_), true);
    }
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    // Lets the next Update ignore a mouse press, so a press in the frame that gave the focus does
    // not take it away again.
    focusedThisFrame_ = true;
    caretClock_ = 0.0f;
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that calls this again returns at the guard above.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (Text* label = textComponent.Get()) {
        // Each blink cycle lasts one second, lit in its first half: a clock of 1.2 leaves 0.2 and
        // shows the caret, 0.7 hides it. The bar goes only into the label, never into text_.
        const bool caretOn =
            focused_ && std::fmod(caretClock_, 2.0f * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
        label->SetText(caretOn ? text_ + "|" : text_);
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->SetEnabled(text_.empty() && !focused_);
    }
}

void InputField::Start() {
    Selectable::Start();
    Show();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Unscaled time keeps the caret blinking while the game's time scale is zero.
    caretClock_ += Time::unscaledDeltaTime();
    if (Input::GetKeyDown(Key::Backspace)) {
        Backspace();
    }
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
        return;
    }
    // A press anywhere but on the field ends the edit.
    if (Input::GetMouseButtonDown(0) && !focusedThisFrame_) {
        const EventSystem* events = EventSystem::current();
        const GameObject* over = events != nullptr ? events->pointerOverGameObject() : nullptr;
        if (over == nullptr || !over->transform().IsChildOf(transform())) {
            DeactivateInputField();
            return;
        }
    }
    focusedThisFrame_ = false;
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ends a running edit, with its onEndEdit, so a disabled field does not stay focused.
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        ActivateInputField();
    }
}

} // namespace engine
