#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "screens/ParentalGateSettings.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Quillane {

class Graphic;
class Text;

// Keeps children out of the parents' actions: asks for a year of birth, four digits on a pad (or the
// keyboard), and raises Closed(true) only for an adult's year. The first gate of a scene registers as
// the instance; a later one destroys itself.
class ParentalGate : public SceneSingleton<ParentalGate> {
public:
    static constexpr int DigitCount = 4;
    static constexpr const char* EmptyDigit = "_";

    ParentalGate();
    static ParentalGate* Singleton() { return Instance(); }

    // The title with its [bracketed part] replaced by the line; a title without brackets stays.
    static std::string ReplaceBracketed(std::string_view title, std::string_view line);

    void Open(std::string_view line);
    // Opens the address in the browser once the gate is passed.
    void OpenAndGoToURL(std::string_view line, std::string_view url);
    void Add(int digit);
    void Remove();
    // The gate's cancel button: closes as failed.
    void Error();
    void Close(bool success);

    bool IsShown() const;
    int caretPosition() const { return _caretPosition; }
    const std::array<int, DigitCount>& yearNumbers() const { return _yearNumbers; }
    const std::string& urlToOpen() const { return _urlToOpen; }

    Ref<Text> m_title;
    std::array<Ref<Text>, DigitCount> m_yearInputs;
    // The boxes behind the digits; the one at the caret stands out.
    std::array<Ref<Graphic>, DigitCount> m_yearBoxes;
    Color boxColor = Color::White;
    Color caretBoxColor = Color::White;
    Ref<GameObject> canvas;
    ParentalGateSettings settings;
    // Opens a passed gate's address; the platform's browser unless a test replaces it.
    std::function<void(const std::string&)> openURL;
    // The title template; its bracketed part takes each Open's line.
    std::string titleTemplate =
        "[Pour accéder à l'espace parental,] merci de renseigner votre année de naissance :";

    Event<bool> Closed;

protected:
    void AwakeInstance() override;
    void Update() override;

private:
    void Submit();
    void RefreshDigits();

    std::array<int, DigitCount> _yearNumbers{-1, -1, -1, -1};
    int _caretPosition = 0;
    std::string _urlToOpen;
};

} // namespace Quillane
