/*
 * Runs a story from its level record to its end page. Each page change rebuilds the words, the
 * picture and the narration match, then starts the narration; every frame after that, the playing
 * time is turned into a narration word, then into a page word to mark. The word list and the match
 * share their indices, so both must be rebuilt together. Turns come from outside through
 * NextSentence and PreviousSentence, and going past the last page ends the level.
 */
#include "reading/stories/ReadStoryManager.h"

#include "games/framework/MiniGameBehaviour.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "reading/stories/SentenceMarkup.h"

namespace Quillane {

void ReadStoryManager::Start() {
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    auto record = LevelData::IsValidLevel(ELevelType::ReadAloud, id)
                      ? LevelData::GetLevelData<ReadAloneData>(ELevelType::ReadAloud, id)
                      : nullptr;
    if (record)
        _data = *record;
    else
        Log::Warning("Story: no story {}", LevelData::GetLevelDataPath(ELevelType::ReadAloud, id));
    // No record leaves _data as it was built, so a missing story and an empty one both go straight
    // to the end.
    if (_data.ReadAloudGroups.empty()) {
        End();
        return;
    }
    SetCurrentGroupId(0);
}

void ReadStoryManager::SetCurrentGroupId(int page) {
    // Asking for the page already shown does nothing, so its narration does not restart. The
    // initial -1 lets Start's request for page 0 through.
    if (page == _currentGroupId || page < 0 || page >= static_cast<int>(_data.ReadAloudGroups.size())) return;
    _currentGroupId = page;
    ShowGroup(_data.ReadAloudGroups[static_cast<std::size_t>(page)]);
}

void ReadStoryManager::ShowGroup(const ReadAloudGroup& group) {
    _currentGroup = group;
    if (ReadAloudRows* rows = _rows.get()) rows->ClearSentences();
    _words.clear();
    int line = 0;
    for (int i = group.StartSentence; i <= group.EndSentence; ++i) {
        if (i < 0 || i >= static_cast<int>(_data.Sentences.size())) continue;
        if (_rows) _rows->ShowWordContainer(line);
        LayOutSentence(_data.Sentences[static_cast<std::size_t>(i)], line);
        ++line;
    }
    if (_rows) _rows->HideWordContainers(line);
    if (_imagePanel) _imagePanel->ShowPicture(group.Image);

    // The narration of this page, and when each of its words is said.
    std::shared_ptr<AudioClip> narration =
        group.Audio.empty() ? nullptr : Resources::Load<AudioClip>(group.Audio);
    // Without a new narration the old timings and _narratedPage stay, as the previous clip may
    // still be playing; the page numbers then differ and Update marks nothing.
    if (narration) {
        const auto said = Resources::Load<NarrationWords>(group.Audio + ".words");
        _narration = said ? *said : NarrationWords{};
        std::vector<std::string> written;
        // A lost word still adds an empty string, so that entry k stays _words[k].
        for (const auto& word : _words)
            written.push_back(word ? word->writtenText() : std::string());
        _narrationMatch = _narration.MatchTo(written);
        _narratedPage = _currentGroupId;
    }
    StopReadingSentence();
    _reading = StartTask(ReadSentence(std::move(narration)));
}

void ReadStoryManager::LayOutSentence(const std::string& sentence, int line) {
    RectTransform* container = _rows ? _rows->Container(line) : nullptr;
    if (container == nullptr || !_wordTemplate) return;
    for (const SentenceMarkup::Word& part : SentenceMarkup::Words(sentence)) {
        ReadAloudWord& word = _wordTemplate(*container);
        word.Init(part.text);
        _words.emplace_back(word);
        if (word._button) {
            // The handler may outlive the word or the manager, so it holds references it can test
            // at the tap.
            Ref<ReadAloudWord> tapped(word);
            Ref<ReadStoryManager> self(*this);
            word._button->onClick.Subscribe([self, tapped] {
                if (!self || !tapped) return;
                // Silences every word first, the tapped one included, so taps never overlap and a
                // second tap starts the sound again.
                for (const auto& other : self->_words)
                    if (other) other->StopSound();
                tapped->PlaySound();
            });
        }
        if (part.liaison && _liaisonTemplate) _liaisonTemplate(word);
        _rows->SetHorizontalLayoutGroup(line);
    }
}

Task ReadStoryManager::ReadSentence(std::shared_ptr<AudioClip> narration) {
    // A page without narration leaves the one before playing on to its end.
    if (!narration || !_audioSource) co_return;
    _audioSource->SetClip(narration);
    _audioSource->Play();
    co_await WaitSeconds{narration->length()};
    // Turning the page is always the child's doing.
}

// Stops the waiting task only; the audio source plays on until another clip replaces it or End
// stops it.
void ReadStoryManager::StopReadingSentence() {
    _reading.Stop();
}

void ReadStoryManager::NextSentence() {
    StopReadingSentence();
    // With 3 pages, page 1 goes to 2 and page 2 goes to End. With none, -1 < -1 is false, so that
    // ends too.
    if (_currentGroupId < static_cast<int>(_data.ReadAloudGroups.size()) - 1) {
        SetCurrentGroupId(_currentGroupId + 1);
        return;
    }
    End();
}

void ReadStoryManager::PreviousSentence() {
    if (_currentGroupId > 0) SetCurrentGroupId(_currentGroupId - 1);
}

void ReadStoryManager::End() {
    if (_ended) return; // another swipe on the end page ends nothing again
    _ended = true;
    StopReadingSentence();
    MiniGameBehaviour::EndSession(false, -1);
    if (_audioSource) _audioSource->Stop();
    MarkSpoken(-1);
    if (GameObject* page = _endPage.get()) {
        // Set before the page is shown: after its delay the end page reads this flag and skips its
        // own LoadNextScene.
        if (auto* end = page->GetComponent<ReadStoryEndPage>()) end->_levelEnded = true;
        page->SetActive(true);
    }
}

// Touches only the words whose state changes. -1 equals no index, so it clears the mark.
void ReadStoryManager::MarkSpoken(int pageWord) {
    for (std::size_t k = 0; k < _words.size(); ++k)
        if (ReadAloudWord* word = _words[k].get();
            word && word->spoken() != (static_cast<int>(k) == pageWord))
            word->SetSpoken(static_cast<int>(k) == pageWord);
}

void ReadStoryManager::Update() {
    // The word being said, on the page whose narration is playing.
    int spoken = -1;
    if (_audioSource && _audioSource->isPlaying() && _narratedPage == _currentGroupId) {
        const int said = _narration.SpokenAt(_audioSource->time());
        // With a match of 0, -1, 1, narration word 2 marks page word 1, and narration word 1 marks
        // nothing.
        if (said >= 0 && said < static_cast<int>(_narrationMatch.size()))
            spoken = _narrationMatch[static_cast<std::size_t>(said)];
    }
    MarkSpoken(spoken);
}

} // namespace Quillane
