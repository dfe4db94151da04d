#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/gui/EventHandlers.h"
#include "wire/LibraryBodies.h"

#include <cstdint>

namespace Quillane {

class GameObject;
class LibraryBookReadProgress;
class RawImage;
class RectTransform;

// One book tile of the library home: its cover (asked as a thumbnail only once the tile is on the
// screen), the narration mark, the reading progress where the tile has a bar; a tap opens the book.
class LibraryBook : public Component, public IPointerClickHandler {
public:
    void SetBook(const QuillaneAPI::Book& book);
    const QuillaneAPI::Book& book() const { return _book; }
    void OnPointerClick(PointerEventData& eventData) override;

    Ref<GameObject> readToMeIcon;
    Ref<RawImage> coverImage;
    Ref<LibraryBookReadProgress> progressBar;
    bool coverIsLoaded = false; // the cover was asked for
    std::int32_t lastReadPageNumber = 0;
    Vector2 coverBox{180, 240};

    static constexpr double COVER_POLL_SECONDS = 0.5;
    // Whether a rectangle has a corner on the screen.
    static bool OnScreen(RectTransform& rect);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task LoadCoverWhenShown();
    void ShowProgress();

    QuillaneAPI::Book _book;
    Subscription _lastPage = 0;
};

} // namespace Quillane
