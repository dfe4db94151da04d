/*
 * Fills one card from the icon list and turns a tap into a scene change. SetLevelType stores the
 * type that OnClick later reads, so a card reused by paging opens what it was last given.
 */
#include "menus/SettingsMenuItem.h"

#include "app/SceneLabel.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuButton.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "progression/LevelHelper.h"
#include "progression/LevelMenu.h"

namespace Quillane {

void SettingsMenuItem::Start() {
    ListenToOwnButton(*this);
}

void SettingsMenuItem::SetLevelType(ELevelType type) {
    levelType = type;
    if (m_description) m_description->SetText(LevelHelper::GetDescription(type));
    for (const Icon& icon : m_icons) {
        // The first icon of this type supplies the picture, colours and title; without a match
        // they keep their earlier values.
        if (icon.type != type) continue;
        if (m_cover) m_cover->SetSprite(icon.picture);
        if (m_background) m_background->SetColor(icon.cover._backgroundColor.GetColor());
        if (m_title) {
            m_title->SetText(icon.cover.title);
            m_title->SetColor(icon.cover._textColor.GetColor());
        }
        return;
    }
}

void SettingsMenuItem::OnClick() {
    if (OverlayMenu* overlay = OverlayMenu::Current()) overlay->Close();
    if (levelType == ELevelType::ReadAloud) {
        SceneManager::LoadScene(SceneLabel::LibraryHome);
        return;
    }
    // Set before the load, so the level menu's scene finds its type when it starts.
    LevelMenu::LevelType = levelType;
    SceneManager::LoadScene(SceneLabel::LevelMenu);
}

} // namespace Quillane
