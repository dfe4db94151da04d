/*
 * Follows a localization key to a Text component by two routes: a key stored on the component
 * before its object becomes active, and a key passed from code to a setter that is already live.
 * Either way an unknown key leaves the shown text as it was.
 */
#include "app/LocalizedTextSetter.h"
#include "app/SerializedLocalizedTextSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

class LocalizedLabelTest : public ::testing::Test {
protected:
    // The object comes back inactive, so the caller can still add a setter and give it its key
    // before anything wakes.
    Text& Label(const char* sceneText) {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Label");
        object.SetActive(false);
        auto& text = object.AddComponent<Text>();
        text.SetText(sceneText);
        return text;
    }
    Engine engine;
};

TEST_F(LocalizedLabelTest, SerializedKeyIsAppliedAtWakeUpAndAMissingKeyKeepsTheSceneText) {
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {{"$ConnectButton", "Se connecter"},
                 {"$connectButton", "texte de la scène"},
                 {"", "texte de la scène"}};
    for (const auto& c : cases) {
        Text& text = Label("texte de la scène");
        text.gameObject().AddComponent<SerializedLocalizedTextSetter>().localizationKey = c.key;
        text.gameObject().SetActive(true);
        EXPECT_EQ(text.text(), c.shown) << c.key;
    }
}

TEST_F(LocalizedLabelTest, KeySetFromCodeReplacesTheTextOnlyWhenKnown) {
    Text& text = Label("avant");
    text.gameObject().SetActive(true);
    auto& setter = text.gameObject().AddComponent<LocalizedTextSetter>();
    setter.SetText("$Welcome");
    EXPECT_EQ(text.text(), "Bienvenue");
    setter.SetText("$Unknown");
    EXPECT_EQ(text.text(), "Bienvenue");
    // The unknown key is recorded although its text was not applied, so key and shown text can
    // differ.
    EXPECT_EQ(setter.GetLocalizationKey(), "$Unknown");
}

} // namespace
} // namespace Quillane
