#include "reading/stories/ReadStoryEndPage.h"

#include "games/framework/MiniGameBehaviour.h"

namespace Quillane {

void ReadStoryEndPage::Start() {
    if (_sound) _sound->Play();
    StartTask(GoOn());
}

Task ReadStoryEndPage::GoOn() {
    co_await WaitSeconds{_delay};
    // A scene left before now took this page with it; nothing is reported twice.
    if (!_levelEnded) MiniGameBehaviour::LoadNextScene(false, -1);
    _levelEnded = true;
}

} // namespace Quillane
