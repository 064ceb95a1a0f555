#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Text;

// Edits one line of text: a click focuses it, typed text goes in (without line breaks or
// control characters, and up to `characterLimit` code points), Backspace deletes the last
// code point, Return or a press elsewhere ends the edit.
class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Text> textComponent;
    // Shown while the field is empty and not focused.
    Ref<Graphic> placeholder;
    // In code points; 0 for no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Text typed on the keyboard, as the platform's text input delivers it.
    void TypeText(std::string_view utf8);
    void Backspace();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    std::string Accepted(std::string_view utf8, int room) const;
    void Show();
    void Assign(std::string value, bool notify);

    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    float caretClock_ = 0.0f;
};

} // namespace engine
