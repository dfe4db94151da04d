#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/Selectable.h"

#include <string>
#include <string_view>

namespace Quillane {

class Graphic;
class InputCaret;
class Text;

// A one-line text box. A click (or Tab) gives it the keyboard: typed text goes in at the caret
// (Backspace, Delete, arrows, Home, End edit it), Enter submits. It shows its text through its
// label (dots for passwords and PINs) or, when empty, its placeholder. characterLimit counts
// characters (0: none); contentType refuses characters that do not belong (digits only, an e-mail
// address...). onEndEdit runs whenever the editing ends (Enter, Tab, a click elsewhere).
// The field clips its children (it adds a Mask): a long text slides to keep the caret in view.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    const std::string& text() const { return _text; }
    // Cut to the limit; raises onValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Text* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    bool isPassword() const {
        return _contentType == ContentType::Password || _contentType == ContentType::Pin;
    }
    void SetAsteriskChar(char32_t c) { _asterisk = c; }
    float caretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate; }
    Color caretColor() const { return _caretColor; }
    void SetCaretColor(Color color) { _caretColor = color; }

    bool isFocused() const { return _focused; }
    // In characters, 0..length.
    size_t caretPosition() const { return _caret; }
    void SetCaretPosition(size_t position);
    // Whether the caret shows this frame (focused, and in the lit half of its blink).
    bool caretVisible() const;
    // What the label shows: the text, or as many asterisks.
    std::string displayText() const;

    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    // Raised true when a field starts taking text and false when it stops, so that the platform can
    // show and hide a touch keyboard (SDL_StartTextInput / SDL_StopTextInput).
    static Event<bool>& keyboardRequested();

    // The character to insert for ch typed at character index pos of text, or 0 to refuse it.
    static char32_t Validate(ContentType type, std::string_view text, size_t pos, char32_t ch);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected() override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void LateUpdate() override;

private:
    void Insert(char32_t ch);
    void DeleteBefore();
    void DeleteAfter();
    void Replace(std::string_view text, bool notify);
    void Changed(std::string text, size_t caret, bool notify);
    void RefreshLabel();
    // Slides a label wider than its box so that the caret stays inside.
    void KeepCaretInView();
    size_t length() const;

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<InputCaret> _caretGraphic;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    char32_t _asterisk = U'•';
    float _caretBlinkRate = 0.85f;
    Color _caretColor{0.196f, 0.196f, 0.196f, 1};
    bool _focused = false;
    size_t _caret = 0;
    double _blinkStart = 0;
    Vector2 _labelHome;
    float _scroll = 0;
};

} // namespace Quillane
