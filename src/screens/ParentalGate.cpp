/*
 * Runs a four-digit prompt for a year of birth. Open shows the canvas and resets the digits; Add
 * and Remove, called from the pad or from Update's keyboard polling, move the caret and redraw.
 * The fourth digit submits at once, and both Submit and Error end in Close, which hides the
 * canvas, opens the pending address on success and raises Closed. Most entry points check IsShown
 * first, so input to a hidden gate does nothing.
 */
#include "screens/ParentalGate.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Text.h"
#include "platform/io/Browser.h"

#include <chrono>

namespace Quillane {

namespace {

int CurrentYear() {
    using namespace std::chrono;
    // The time is floored to whole days because year_month_day converts from a day count, not from
    // a finer time point.
    const year_month_day today{floor<days>(Time::Now())};
    return static_cast<int>(today.year());
}

} // namespace

ParentalGate::ParentalGate()
    : SceneSingleton({.keepAcrossLoads = false}),
      openURL([](const std::string& url) { Browser::OpenURL(url); }) {
}

// Copies the text between brackets and puts line in place of each closed pair: "[Pour jouer,]
// merci" with "Pour acheter," gives "Pour acheter, merci". An unclosed '[' ends the loop and stays
// as text.
std::string ParentalGate::ReplaceBracketed(std::string_view title, std::string_view line) {
    std::string result;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = title.find('[', from);
        const std::size_t close = open == std::string_view::npos ? open : title.find(']', open);
        if (close == std::string_view::npos) break;
        result.append(title.substr(from, open - from)).append(line);
        from = close + 1;
    }
    return result.append(title.substr(from));
}

void ParentalGate::AwakeInstance() {
    if (canvas) canvas->SetActive(false);
}

bool ParentalGate::IsShown() const {
    return canvas && canvas->activeSelf();
}

void ParentalGate::Open(std::string_view line) {
    if (IsShown()) return;
    if (canvas) canvas->SetActive(true);
    if (m_title) m_title->SetText(ReplaceBracketed(titleTemplate, line));
    // -1 marks an empty place, since 0 is a digit that can be typed.
    _yearNumbers.fill(-1);
    _caretPosition = 0;
    RefreshDigits();
}

void ParentalGate::OpenAndGoToURL(std::string_view line, std::string_view url) {
    _urlToOpen = url;
    Open(line);
}

void ParentalGate::Add(int digit) {
    if (!IsShown() || digit < 0 || digit > 9 || _caretPosition >= DigitCount) return;
    _yearNumbers[static_cast<std::size_t>(_caretPosition++)] = digit;
    RefreshDigits();
    // Submit needs all four places filled, which holds here because the caret has just passed the
    // last one.
    if (_caretPosition == DigitCount) Submit();
}

void ParentalGate::Remove() {
    if (!IsShown() || _caretPosition == 0) return;
    _yearNumbers[static_cast<std::size_t>(--_caretPosition)] = -1;
    RefreshDigits();
}

void ParentalGate::Error() {
    Close(false);
}

void ParentalGate::Submit() {
    // Builds the number from the left: 1, 9, 8, 5 gives 1, 19, 198, 1985.
    int year = 0;
    for (int digit : _yearNumbers)
        year = year * 10 + digit;
    Close(settings.Accepts(year, CurrentYear()));
}

void ParentalGate::Close(bool success) {
    // A second Close stops here, so Closed is raised once per showing; it also proves canvas is
    // set for the next line.
    if (!IsShown()) return;
    canvas->SetActive(false);
    // The browser only ever gets web links from here, whatever the caller passed.
    if (success && !_urlToOpen.empty() && Browser::IsAllowedURL(_urlToOpen) &&
        (_urlToOpen.starts_with("http://") || _urlToOpen.starts_with("https://")))
        openURL(_urlToOpen);
    // Cleared on failure too, so a later plain Open has no address left over, and before Closed,
    // so a handler may start a new request.
    _urlToOpen.clear();
    Closed.Invoke(success);
}

void ParentalGate::Update() {
    if (!IsShown()) return;
    for (char c : Input::inputString())
        if (c >= '0' && c <= '9') Add(c - '0');
    if (Input::GetKeyDown(KeyCode::Backspace)) Remove();
    if (Input::GetKeyDown(KeyCode::Escape)) Error();
}

void ParentalGate::RefreshDigits() {
    for (std::size_t i = 0; i < m_yearInputs.size(); ++i)
        if (Text* label = m_yearInputs[i].get())
            label->SetText(_yearNumbers[i] < 0 ? EmptyDigit : std::to_string(_yearNumbers[i]));
    // With the caret at 4, after the last digit, no box matches and all take boxColor.
    for (std::size_t i = 0; i < m_yearBoxes.size(); ++i)
        if (Graphic* box = m_yearBoxes[i].get())
            box->SetColor(static_cast<int>(i) == _caretPosition ? caretBoxColor : boxColor);
}

} // namespace Quillane
