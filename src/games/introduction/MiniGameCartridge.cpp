/*
 * Fills one activity's cartridge and starts its mini-game on a tap. Setup keeps the activity,
 * dresses the cartridge from the cover of the game's level type, then shows either a word or
 * phoneme chips. Play relies on the activity that Setup stored.
 */
#include "games/introduction/MiniGameCartridge.h"

#include "app/Loading.h"
#include "app/ShellUi.h"
#include "games/framework/LocallyLoadedLevels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"

namespace Quillane {

void MiniGameCartridge::Setup(const MiniGameActivity& activity, const LevelTypeCoverDictionary* covers) {
    _activity = activity;
    const MiniGame* game = activity.GetMiniGame().get();
    // Without a mini-game, a dictionary or an entry for its type there is no cover: picture and
    // colours stay as they were, and the name falls back to the game's title, then to nothing.
    const LevelTypeCover* typeCover = game && covers ? covers->TryGetValue(game->GetLevelType()) : nullptr;
    if (typeCover) {
        if (Image* picture = cover.get()) ShellUi::ShowPicture(*picture, typeCover->_sprite);
        const Color background = RichText::ParseColor(typeCover->_backgroundColor).value_or(Color::White);
        if (Image* back = coverBackground.get()) back->SetColor(background);
        if (Button* b = button.get()) ShellUi::SetButtonColor(*b, background);
    }
    if (Text* name = nameText.get()) {
        name->SetText(typeCover ? typeCover->title : game ? game->GetTitle() : "");
        if (typeCover) name->SetColor(RichText::ParseColor(typeCover->_textColor).value_or(Color::Black));
    }
    const std::vector<std::string> elements =
        activity.GetActivity() ? activity.GetActivity()->GetLevelElements() : std::vector<std::string>{};
    // A game independent of phonemes shows its first element in the footer and hides every chip.
    const bool word = game && game->GetIsIndependantFromPhonemes();
    if (Text* footer = footerText.get()) {
        footer->gameObject().SetActive(word);
        footer->SetText(word && !elements.empty() ? elements.front() : "");
    }
    for (std::size_t i = 0; i < phonemeLabels.size(); ++i) {
        Text* label = phonemeLabels[i].get();
        if (!label) continue;
        // With elements "a" and "i" and three labels, the third chip is hidden; elements beyond
        // the last label are not shown.
        const bool shown = !word && i < elements.size();
        label->transform().parent()->gameObject().SetActive(shown);
        if (shown) label->SetText(elements[i]);
    }
}

void MiniGameCartridge::Play() {
    const MiniGame* game = _activity.GetMiniGame().get();
    if (!game) return;
    Loading::LoadScene(game->GetSceneName());
    LocallyLoadedLevels::SetData(_activity);
}

} // namespace Quillane
