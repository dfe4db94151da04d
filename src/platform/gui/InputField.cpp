/*
 * Edits one line of UTF-8 text from keyboard and pointer events and keeps a label, placeholder and
 * caret in step with it. While the field is focused, OnUpdateSelected feeds typed characters
 * through Insert and Validate; insertions, deletions and SetText all end in Changed, the one place
 * that writes the text. Caret positions count characters, not bytes, so they go through
 * Utf8::Offset before touching the string. Selection, a click or submit starts editing, and submit
 * or deselection ends it. LateUpdate then refreshes the label and slides it to keep the caret in
 * view.
 */
#include "platform/gui/InputField.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/InputCaret.h"
#include "platform/gui/Mask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/Utf8.h"

#include <cmath>
#include <string_view>

namespace Quillane {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters of the Latin alphabets French names use (accented ones included).
bool IsLetter(char32_t c) {
    // The two exceptions are the multiplication and division signs, which sit among the accented
    // letters.
    return IsAsciiLetter(c) || (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7);
}
bool IsLower(char32_t c) {
    // Case is known for ASCII and Latin-1 alone; letters from 0x100 up pass IsLetter but keep the
    // case they were typed in.
    return (c >= U'a' && c <= U'z') || (c >= 0xdf && c <= 0xff && c != 0xf7);
}
bool IsUpper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
}
char32_t ToUpper(char32_t c) {
    // Upper case lies 32 below, as in 0xe9 to 0xc9. The two letters left out have no capital
    // there: 0xdf would become an inverted question mark and 0xff would become 0xdf.
    return IsLower(c) && c != 0xdf && c != 0xff ? c - 32 : c;
}
char32_t ToLower(char32_t c) {
    return IsUpper(c) ? c + 32 : c;
}

char32_t CharAt(std::string_view text, size_t index) {
    size_t offset = Utf8::Offset(text, index);
    return offset < text.size() ? Utf8::Decode(text, offset) : 0;
}

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

// Judges one character against the text already there and may return it in another case. Control
// characters are refused for each type, which also drops a backspace or newline arriving as typed
// text.
char32_t InputField::Validate(ContentType type, std::string_view text, size_t pos, char32_t ch) {
    if (ch < 0x20 || ch == 0x7f) return 0;
    char32_t before = pos > 0 ? CharAt(text, pos - 1) : 0;
    switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
        return ch;
    case ContentType::Pin:
        return IsDigit(ch) ? ch : 0;
    case ContentType::IntegerNumber:
        if (IsDigit(ch)) return ch;
        // A minus goes in front only, and once: typed at position 0 of "12" it gives "-12".
        return ch == U'-' && pos == 0 && !Contains(text, '-') ? ch : 0;
    case ContentType::DecimalNumber:
        if (IsDigit(ch)) return ch;
        if (ch == U'-') return pos == 0 && !Contains(text, '-') ? ch : 0;
        // French writes a decimal comma; one separator either way.
        if (ch == U'.' || ch == U',') return !Contains(text, '.') && !Contains(text, ',') ? ch : 0;
        return 0;
    case ContentType::Alphanumeric:
        return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
    case ContentType::Name:
        if (IsLetter(ch)) {
            // Typing "jean-PAUL" gives "Jean-Paul". After an apostrophe the typed case is kept,
            // since either can be right.
            bool startsWord = pos == 0 || before == U' ' || before == U'-';
            if (startsWord) return ToUpper(ch);
            return before == U'\'' ? ch : ToLower(ch);
        }
        // Separators cannot come first, follow a space or be doubled; a space after a hyphen
        // passes.
        if (ch == U' ' || ch == U'-' || ch == U'\'')
            return pos > 0 && before != U' ' && before != ch ? ch : 0;
        return 0;
    case ContentType::EmailAddress:
        if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
        if (ch == U'@') return pos > 0 && !Contains(text, '@') ? ch : 0;
        if (ch == U'.') return pos > 0 && before != U'.' && before != U'@' ? ch : 0;
        if (std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(ch) != std::u32string_view::npos) return ch;
        return 0;
    }
    return 0;
}

size_t InputField::length() const {
    return Utf8::Length(_text);
}

void InputField::SetText(std::string_view text) {
    // The limit is turned into a byte offset so that the cut never splits a character: 3
    // characters of "été!" are 5 bytes. Content types are not applied here, just to typed input.
    std::string cut(
        text.substr(0, _characterLimit > 0 ? Utf8::Offset(text, size_t(_characterLimit)) : text.size()));
    Changed(std::move(cut), std::min(_caret, Utf8::Length(text)), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    std::string cut(
        text.substr(0, _characterLimit > 0 ? Utf8::Offset(text, size_t(_characterLimit)) : text.size()));
    Changed(std::move(cut), std::min(_caret, Utf8::Length(text)), false);
}

void InputField::Changed(std::string text, size_t caret, bool notify) {
    // Compared before the move below overwrites the old text. The event comes last, so its
    // handlers find text, caret and label already updated.
    bool differs = text != _text;
    _text = std::move(text);
    _caret = std::min(caret, length());
    _blinkStart = Time::unscaledTime();
    RefreshLabel();
    if (differs && notify) onValueChanged.Invoke(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    _scroll = 0;
    if (!text) return;
    // The unscrolled position, from which KeepCaretInView works out each slide.
    _labelHome = static_cast<RectTransform&>(text->transform()).anchoredPosition();
    // Text longer than the box slides under the box's edges, which clip it.
    if (!GetComponent<Mask>()) gameObject().AddComponent<Mask>();
    // Typed tags must show as plain characters, or label positions would no longer match caret
    // positions.
    text->SetSupportRichText(false);
    text->SetWordWrap(false);
    if (!_caretGraphic) {
        auto& object =
            GameObject::CreateWithTransform<RectTransform>(name() + " Caret", &gameObject().scene());
        auto& rect = static_cast<RectTransform&>(object.transform());
        // As a child of the label the caret slides with it. Stretching it and copying the pivot
        // gives both the same local coordinates, so InputCaret can use the label's CaretX
        // directly.
        rect.SetParent(&text->transform(), false);
        rect.Stretch();
        rect.SetPivot(static_cast<RectTransform&>(text->transform()).pivot());
        auto& caret = object.AddComponent<InputCaret>();
        caret.SetOwner(*this);
        _caretGraphic = caret;
    }
    RefreshLabel();
}

void InputField::KeepCaretInView() {
    auto* label = _textComponent.get();
    if (!label) return;
    auto& rect = static_cast<RectTransform&>(label->transform());
    Rect box = rect.rect();
    // Measured from the box's left edge, ignoring the slide. In a box of 100 with 150 of text, a
    // caret at 130 sets the scroll to 30; moving it back to 20 lowers the scroll to 20.
    float caret = label->CaretX(_caret) - box.xMin();
    if (label->Layout().contentWidth() <= box.width)
        _scroll = 0;
    else if (caret - _scroll > box.width)
        _scroll = caret - box.width;
    else if (caret < _scroll)
        _scroll = caret;
    Vector2 wanted{_labelHome.x - _scroll, _labelHome.y};
    if (rect.anchoredPosition() != wanted) rect.SetAnchoredPosition(wanted);
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    RefreshLabel();
}

void InputField::SetCaretPosition(size_t position) {
    _caret = std::min(position, length());
    // Restarting the blink shows the caret at once after a move.
    _blinkStart = Time::unscaledTime();
}

bool InputField::caretVisible() const {
    if (!_focused) return false;
    if (_caretBlinkRate <= 0) return true;
    // The rate is in blinks a second: 0.85 gives a period of about 1.18 seconds, lit for the first
    // half. Zero or less means a steady caret.
    double period = 1.0 / _caretBlinkRate;
    return std::fmod(Time::unscaledTime() - _blinkStart, period) < period / 2;
}

std::string InputField::displayText() const {
    if (!isPassword()) return _text;
    std::string masked;
    // One mask per character, not per byte, so caret positions fit the masked label too.
    for (size_t i = 0, n = length(); i < n; ++i)
        Utf8::Append(masked, _asterisk);
    return masked;
}

void InputField::RefreshLabel() {
    if (auto* label = _textComponent.get()) label->SetText(displayText());
    if (auto* placeholder = _placeholder.get()) placeholder->SetEnabled(_text.empty());
}

Event<bool>& InputField::keyboardRequested() {
    // One event shared by all fields, made on first use.
    static Event<bool> event;
    return event;
}

void InputField::ActivateInputField() {
    // A field already focused keeps its caret and does not ask for the keyboard again.
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _caret = length();
    _blinkStart = Time::unscaledTime();
    keyboardRequested().Invoke(true);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the events run, so a handler that deactivates the field again returns at once
    // and onEndEdit runs once per edit.
    _focused = false;
    keyboardRequested().Invoke(false);
    onEndEdit.Invoke(_text);
}

void InputField::Insert(char32_t typed) {
    if (_characterLimit > 0 && length() >= size_t(_characterLimit)) return;
    char32_t ch = Validate(_contentType, _text, _caret, typed);
    if (!ch) return;
    std::string encoded;
    Utf8::Append(encoded, ch);
    std::string next = _text;
    // The caret's byte offset can exceed its index: after "é" the index is 1 and the offset 2.
    next.insert(Utf8::Offset(_text, _caret), encoded);
    Changed(std::move(next), _caret + 1, true);
}

void InputField::DeleteBefore() {
    if (_caret == 0) return;
    // The two offsets span one whole character: in "aé" with the caret at 2, bytes 1 to 3 go.
    size_t from = Utf8::Offset(_text, _caret - 1), to = Utf8::Offset(_text, _caret);
    std::string next = _text;
    next.erase(from, to - from);
    Changed(std::move(next), _caret - 1, true);
}

void InputField::DeleteAfter() {
    if (_caret >= length()) return;
    size_t from = Utf8::Offset(_text, _caret), to = Utf8::Offset(_text, _caret + 1);
    std::string next = _text;
    next.erase(from, to - from);
    Changed(std::move(next), _caret, true);
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    const std::string& typed = Input::inputString();
    // Steps by whole UTF-8 sequences. Typed text is inserted before the editing keys below act on
    // the result.
    for (size_t pos = 0; pos < typed.size(); pos += Utf8::SequenceLength(typed, pos))
        Insert(Utf8::Decode(typed, pos));
    if (Input::GetKeyDown(KeyCode::Backspace)) DeleteBefore();
    if (Input::GetKeyDown(KeyCode::Delete)) DeleteAfter();
    // The caret is unsigned, so stepping left from 0 must be prevented here; stepping right is
    // clamped by SetCaretPosition.
    if (Input::GetKeyDown(KeyCode::LeftArrow) && _caret > 0) SetCaretPosition(_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(_caret + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(length());
}

void InputField::OnSubmit() {
    if (!IsInteractable()) return;
    if (!_focused) {
        ActivateInputField();
        return;
    }
    // Submit is raised while the field is still focused, then onEndEdit follows from the
    // deactivation.
    onSubmit.Invoke(_text);
    DeactivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // Must precede the placement below, because activation moves the caret to the end.
    ActivateInputField();
    auto* label = _textComponent.get();
    if (!label) return;
    // The caret goes to the character boundary nearest the click.
    float x = static_cast<RectTransform&>(label->transform()).WorldToLocal(eventData.position).x;
    size_t best = 0;
    float bestDistance = std::fabs(label->CaretX(0) - x);
    for (size_t i = 1, n = length(); i <= n; ++i) {
        float distance = std::fabs(label->CaretX(i) - x);
        // A strict comparison keeps the earlier boundary on a tie.
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    SetCaretPosition(best);
}

void InputField::LateUpdate() {
    // The label must hold the current text before CaretX measures it. This also picks up a new
    // content type or mask character, whose setters do not refresh the label.
    RefreshLabel();
    KeepCaretInView();
}

} // namespace Quillane
