#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"
#include "progression/ReadAloneData.h"
#include "reading/stories/NarrationWords.h"
#include "reading/stories/ReadAloudImagePanel.h"
#include "reading/stories/ReadAloudRows.h"
#include "reading/stories/ReadAloudWord.h"
#include "reading/stories/ReadStoryEndPage.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

// Tells a story page by page: the page's picture, its lines as tappable words, its narration with the
// word being said marked. The child turns the pages; after the last one the level ends and the end
// page shows.
class ReadStoryManager : public Component {
public:
    using WordTemplate = std::function<ReadAloudWord&(RectTransform& line)>;
    using LiaisonTemplate = std::function<void(ReadAloudWord& word)>;

    Ref<ReadAloudImagePanel> _imagePanel;
    Ref<ReadAloudRows> _rows;
    Ref<GameObject> _endPage; // with its ReadStoryEndPage, shown at the end
    Ref<AudioSource> _audioSource;
    WordTemplate _wordTemplate;
    LiaisonTemplate _liaisonTemplate;
    ReadAloneData _data;
    std::vector<Ref<ReadAloudWord>> _words;
    std::optional<ReadAloudGroup> _currentGroup;
    int _currentGroupId = -1;

    void NextSentence();
    void PreviousSentence();
    void SetCurrentGroupId(int page);
    void StopReadingSentence();

    // Ended the level (once).
    bool ended() const { return _ended; }
    // The page whose narration the source plays (-1: none), and its words' match to the page's.
    int narratedPage() const { return _narratedPage; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowGroup(const ReadAloudGroup& group);
    void LayOutSentence(const std::string& sentence, int line);
    Task ReadSentence(std::shared_ptr<AudioClip> narration);
    void End();
    void MarkSpoken(int pageWord);

    TaskHandle _reading;
    bool _ended = false;
    int _narratedPage = -1;
    NarrationWords _narration;
    std::vector<int> _narrationMatch;
};

} // namespace Quillane
