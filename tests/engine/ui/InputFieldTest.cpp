/*
 * Exercises a single-line text field through focus, typing, deleting and the end of an edit. The
 * fixture builds a box with a label and a placeholder, wires them to the field and records its two
 * events in `values` and `ended`. Tests focus the field with a tap, since typed text is ignored
 * before that, then type directly into it and compare the text and the recorded events.
 */
#include "engine/ui/InputField.h"

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

#include <string>
#include <vector>

namespace {

using engine::InputField;
using uitest::UiTest;

// A name field of at most 8 code points, with its label and placeholder.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        engine::Image& box = AddImage(root(), {0, 0}, {600, 120}, "Field");
        field = box.gameObject().AddComponent<InputField>();
        label = AddRect(box.transform(), {0, 0}, {580, 100}, "Label")
                    .gameObject()
                    .AddComponent<engine::Text>();
        // The label and hint lie over the box; as raycast targets they would be hit in its place.
        label->raycastTarget = false;
        hint = AddRect(box.transform(), {0, 0}, {580, 100}, "Hint")
                   .gameObject()
                   .AddComponent<engine::Text>();
        hint->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        // Counts code points, not bytes: the three letters of "Юки" take six bytes but use three
        // of the eight places.
        field->characterLimit = 8;
        field->onValueChanged.Subscribe(
            [this](const std::string& text) { values.push_back(text); });
        field->onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
        world.StepFixed();
    }
    // Tearing the world down ends the edit, after this fixture's lists are gone.
    ~InputFieldTest() override {
        field->onValueChanged.Clear();
        field->onEndEdit.Clear();
    }

    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* hint = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingFillsUpToTheLimit) {
    field->TypeText("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    Tap({0, 0});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    field->TypeText("Юки");
    // Three places are taken, so five code points fit: the emoji, the space and "pla".
    field->TypeText("🔥 player one");
    EXPECT_EQ(field->text(), "Юки🔥 pla");
    EXPECT_EQ(engine::CountCodepoints(field->text()), 8);
    field->TypeText("x");
    // Text typed before focus or beyond the limit changes nothing and is not reported, so there
    // are two entries.
    EXPECT_EQ(values, (std::vector<std::string>{"Юки", "Юки🔥 pla"}));
}

TEST_F(InputFieldTest, LineBreaksAndControlCharactersAreDropped) {
    Tap({0, 0});
    // The literal is split because a hex escape takes all hex digits that follow: `\x07d` would be
    // one character.
    field->TypeText("a\nb\tc\x07"
                    "d\r");
    EXPECT_EQ(field->text(), "abcd");
    // Bytes that are not valid UTF-8 add nothing, not even replacement characters.
    field->TypeText("\xff\xfe");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCodePoint) {
    Tap({0, 0});
    field->TypeText("ok😂");
    field->Backspace();
    EXPECT_EQ(field->text(), "ok");
    field->Backspace();
    field->Backspace();
    // The third call for two letters finds the field empty and must leave it so.
    field->Backspace();
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditWithTheText) {
    Tap({0, 0});
    field->TypeText("Sam");
    // The box reaches 60 units above its centre, so this tap is well outside it.
    Tap({0, 800});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Sam"});
    EXPECT_EQ(label->text(), "Sam");
}

TEST_F(InputFieldTest, SetTextIsLimitedAndNotInteractableFieldsStayUnfocused) {
    field->SetText("A very long name");
    // The limit applies to text set from code too, and no focus is needed: "A very l" is eight
    // code points.
    EXPECT_EQ(field->text(), "A very l");
    field->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_FALSE(field->isFocused());
}

} // namespace
