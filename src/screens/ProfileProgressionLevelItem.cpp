/*
 * Shows one played level in a reusable row. Show looks up the type's information for icon and
 * title, and the level's own record for its phonemes, then writes each widget whose reference is
 * set. Either lookup may find nothing, and the row then falls back to "?", an empty description or
 * no phonemes.
 */
#include "screens/ProfileProgressionLevelItem.h"

#include "app/ShellUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "progression/LevelData.h"
#include "screens/ProfileProgressionPhoneme.h"

#include <algorithm>

namespace Quillane {

void ProfileProgressionLevelItem::Show(const QuillaneAPI::APILevel& level) {
    const auto type = static_cast<ELevelType>(level.type);
    const LevelTypeInfo* info = types ? types->TryGetValue(type) : nullptr;
    const auto record = LevelData::LoadLevelRecord(type, level.index);
    const bool text = type == ELevelType::ReadAlone || type == ELevelType::ReadAloud;
    if (Text* t = title.get()) t->SetText(info ? info->m_title : "?");
    // A reading text shows its own name when its record is found; other cases use the type's
    // description, or nothing for an unknown type.
    if (Text* d = description.get())
        d->SetText(text && record ? record->MenuDisplayName() : info ? info->m_description : "");
    if (Image* picture = icon.get()) {
        picture->gameObject().SetActive(info != nullptr);
        if (info) ShellUi::ShowPicture(*picture, info->m_icon);
    }
    // The bar is full from m_maxScore up: with 0.7, a score of 0.35 fills half. A maximum of zero
    // or less gives a full bar instead of a division by zero.
    if (Image* bar = scoreBar.get())
        bar->SetFillAmount(m_maxScore > 0 ? std::min(level.score / m_maxScore, 1.0f) : 1.0f);
    if (Text* d = date.get()) d->SetText(level.date);
    const std::vector<std::string> names = record ? record->Phonemes() : std::vector<std::string>{};
    // Reading texts colour their phonemes as a full score, while the bar above still shows the
    // real one.
    const float score = text ? 1.0f : level.score;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        ProfileProgressionPhoneme* slot = phonemes[i].get();
        if (!slot) continue;
        // Hides slots left over from a level with more phonemes; phonemes beyond the last slot are
        // not shown.
        slot->gameObject().SetActive(i < names.size());
        if (i < names.size()) slot->Show(names[i], score);
    }
}

} // namespace Quillane
