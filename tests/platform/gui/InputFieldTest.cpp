/*
 * Drives input fields with simulated clicks, typing and key presses, then checks the text, the
 * caret, the focus and the order of events. Fields come from one helper that writes their events
 * to a shared log, so a test can compare a whole sequence, even across two fields. A click has to
 * give a field the focus before typed characters reach it. The character filter is tested apart
 * from any field, by feeding it one character at a time.
 */
#include "platform/gui/InputField.h"
#include "GuiFixture.h"
#include "platform/gui/Text.h"
#include "platform/gui/Utf8.h"

namespace Quillane {
namespace {

using ContentType = InputField::ContentType;

class InputFieldTest : public GuiFixture {
protected:
    // Builds a field with an Image, a label and a placeholder, both inset by 5 units on each side.
    // The handlers hold their own copy of the name, so they outlive this call, and put it in front
    // of each log entry to tell fields apart.
    InputField& Field(const std::string& name, Rect area) {
        auto& field = Add<InputField>(root(), name, area);
        field.gameObject().AddComponent<Image>();
        auto& label = Add<Text>(static_cast<RectTransform&>(field.transform()), name + " text",
                                {5, 5, area.width - 10, area.height - 10});
        label.SetFontSize(24);
        auto& placeholder = Add<Text>(static_cast<RectTransform&>(field.transform()), name + " placeholder",
                                      {5, 5, area.width - 10, area.height - 10});
        placeholder.SetText("Adresse e-mail");
        field.SetTextComponent(&label);
        field.SetPlaceholder(&placeholder);
        field.onValueChanged.Subscribe(
            [this, name](const std::string& v) { log.push_back(name + " changed " + v); });
        field.onEndEdit.Subscribe([this, name](const std::string& v) { log.push_back(name + " end " + v); });
        field.onSubmit.Subscribe(
            [this, name](const std::string& v) { log.push_back(name + " submit " + v); });
        return field;
    }
};

TEST_F(InputFieldTest, TypingBackspaceAndEnter) {
    auto& field = Field("name", {100, 100, 400, 60});
    Click({200, 130});
    EXPECT_TRUE(field.isFocused());
    Type("Zoé");
    Type("!");
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "Zoé");
    // The caret counts characters, not bytes: é takes two bytes in UTF-8, so the text has 4 bytes
    // but the caret stands at 3.
    EXPECT_EQ(field.caretPosition(), 3u);
    PressKey(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    // Each typed character raises its own change, as does the backspace, and Return submits before
    // it ends the edit.
    EXPECT_EQ(log, (std::vector<std::string>{"name changed Z", "name changed Zo", "name changed Zoé",
                                             "name changed Zoé!", "name changed Zoé", "name submit Zoé",
                                             "name end Zoé"}));
}

TEST_F(InputFieldTest, CaretEditsInTheMiddle) {
    auto& field = Field("word", {100, 100, 400, 60});
    Click({200, 130});
    Type("éte");
    // From "éte" with the caret at 3, the arrow moves it to 2 and Backspace removes the t, leaving
    // "ée". Typing gives "écoue", then Home and Delete take off the é.
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Backspace);
    Type("cou");
    PressKey(KeyCode::Home);
    PressKey(KeyCode::Delete);
    EXPECT_EQ(field.text(), "coue");
    PressKey(KeyCode::End);
    EXPECT_EQ(field.caretPosition(), 4u);
}

TEST_F(InputFieldTest, PasswordShowsDotsAndKeepsTheText) {
    auto& field = Field("password", {100, 100, 400, 60});
    field.SetContentType(ContentType::Password);
    Click({200, 130});
    Type("chat25");
    EXPECT_EQ(field.text(), "chat25");
    EXPECT_EQ(field.displayText(), "••••••");
    // The label gets the dots, while text() still returns what was typed.
    EXPECT_EQ(field.textComponent()->text(), "••••••");
}

TEST_F(InputFieldTest, LongTextSlidesToKeepTheCaretInView) {
    auto& field = Field("mail", {100, 100, 200, 60});
    Click({150, 130});
    Type("prenom.nom.de.famille@exemple.fr");
    auto& label = *field.textComponent();
    auto& labelRect = static_cast<RectTransform&>(label.transform());
    // The caret's x is local to the label, and the label itself slides, so it is converted to
    // world units before it is compared with the visible span: 100 + 5 to 300 - 5.
    auto caretWorld = [&] {
        return labelRect.LocalToWorld(Vector2{label.CaretX(field.caretPosition()), 0}).x;
    };
    EXPECT_LT(labelRect.worldRect().x, 100); // slid left past the field's edge
    EXPECT_GE(caretWorld(), 105 - 0.01f);
    EXPECT_LE(caretWorld(), 295 + 0.01f);
    PressKey(KeyCode::Home);
    EXPECT_NEAR(labelRect.worldRect().x, 105, 0.01f);
    field.SetText("court");
    // A frame runs before the label's place is read again; a text that fits must rest at the left
    // inset.
    Step();
    EXPECT_NEAR(labelRect.worldRect().x, 105, 0.01f);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    auto& field = Field("pin", {100, 100, 400, 60});
    field.SetCharacterLimit(3);
    Click({200, 130});
    // The accented letters take two bytes each, so a limit of 3 bytes would already stop after the
    // à. SetText below is cut by the same limit.
    Type("àéïoù");
    EXPECT_EQ(field.text(), "àéï");
    field.SetText("abcdef");
    EXPECT_EQ(field.text(), "abc");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhenEmpty) {
    auto& field = Field("mail", {100, 100, 400, 60});
    EXPECT_TRUE(field.placeholder()->enabled());
    field.SetText("a@b.fr");
    EXPECT_FALSE(field.placeholder()->enabled());
}

TEST_F(InputFieldTest, TabMovesToTheNextFieldAndEndsTheEdit) {
    auto& first = Field("first", {100, 300, 400, 60});
    auto& second = Field("second", {100, 100, 400, 60});
    Click({200, 330});
    Type("a");
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(first.isFocused());
    EXPECT_TRUE(second.isFocused());
    Type("b");
    // Shift has to be down while Tab is pressed, which turns the move back to the previous field,
    // and is released so that it does not stay held.
    engine.input().Key(KeyCode::LeftShift, true);
    PressKey(KeyCode::Tab);
    engine.input().Key(KeyCode::LeftShift, false);
    EXPECT_TRUE(first.isFocused());
    // Leaving by Tab ends the edit without a submit, and coming back to the first field logs
    // nothing new.
    EXPECT_EQ(log, (std::vector<std::string>{"first changed a", "first end a", "second changed b",
                                             "second end b"}));
}

TEST_F(InputFieldTest, KeyboardIsRequestedWhileAFieldTakesText) {
    Field("field", {100, 100, 400, 60});
    std::vector<bool> requests;
    auto token = InputField::keyboardRequested().Subscribe([&](bool show) { requests.push_back(show); });
    Click({200, 130});
    PressKey(KeyCode::Return);
    // The event is static and the handler refers to a local vector, so it must be removed before
    // the test returns.
    InputField::keyboardRequested().Unsubscribe(token);
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, ClickElsewhereEndsTheEdit) {
    auto& field = Field("field", {100, 100, 400, 60});
    Click({200, 130});
    Type("x");
    // This point is outside the field, which covers x 100 to 500 and y 100 to 160.
    Click({900, 700});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(log.back(), "field end x");
    // With the focus gone, typed characters must no longer reach the field.
    Type("y");
    EXPECT_EQ(field.text(), "x");
}

TEST_F(InputFieldTest, NotInteractableTakesNoFocus) {
    auto& field = Field("field", {100, 100, 400, 60});
    field.SetInteractable(false);
    Click({200, 130});
    Type("x");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "");
}

struct ValidateCase {
    std::string name;
    ContentType type;
    std::string typed; // one character at a time at the end
    std::string result;
};

class InputValidation : public testing::TestWithParam<ValidateCase> {};

// Rebuilds the text as a field would, passing each character with the text accepted so far, since
// the rules depend on what comes before.
TEST_P(InputValidation, KeepsWhatBelongs) {
    std::string text;
    const std::string& typed = GetParam().typed;
    // pos is a byte offset and moves by whole UTF-8 sequences, while the caret position given to
    // Validate is a character count.
    for (size_t pos = 0; pos < typed.size(); pos += Utf8::SequenceLength(typed, pos)) {
        char32_t c =
            InputField::Validate(GetParam().type, text, Utf8::Length(text), Utf8::Decode(typed, pos));
        // Zero means the character is refused; otherwise the returned one is added, which may
        // differ from the typed one, as when a name gets its capital.
        if (c) Utf8::Append(text, c);
    }
    EXPECT_EQ(text, GetParam().result);
}

// Position and earlier text decide many cases. A minus counts only at the start, so "-12-3a4"
// gives "-1234"; only the first decimal separator stays, so "3,14.1" gives "3,141". The e-mail
// case loses its leading @, the second dot in a row, the second @ and the space.
INSTANTIATE_TEST_SUITE_P(
    Types, InputValidation,
    testing::Values(ValidateCase{"Standard", ContentType::Standard, "Où ? «\u00a0là\u00a0»",
                                 "Où ? «\u00a0là\u00a0»"},
                    ValidateCase{"ControlCharactersDropped", ContentType::Standard, "a\tb\nc\x7f", "abc"},
                    ValidateCase{"Integer", ContentType::IntegerNumber, "-12-3a4", "-1234"},
                    ValidateCase{"Decimal", ContentType::DecimalNumber, "3,14.1", "3,141"},
                    ValidateCase{"Pin", ContentType::Pin, "12a34", "1234"},
                    ValidateCase{"Alphanumeric", ContentType::Alphanumeric, "ab-12 é", "ab12"},
                    ValidateCase{"NameCapitalises", ContentType::Name, "jean-luc éLODIE", "Jean-Luc Élodie"},
                    ValidateCase{"NameNoDoubleSpace", ContentType::Name, " a  b", "A B"},
                    ValidateCase{"Email", ContentType::EmailAddress, "@zo..e@@ma il.fr", "zo.e@mail.fr"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillane
