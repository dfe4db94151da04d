#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class FavButton;
class FinishedBook;
class GameObject;
class LibraryBookReadProgress;
class RawImage;
class Text;

// The book sheet of the reader scene: covers, title, author, illustrator, summary, ages, reading
// level, progress and the favourite heart; "Lire" opens the reading view.
class LibraryReader : public Component {
public:
    void ReadBook(bool read);
    // Closes the reader: back to the library home under it.
    static void ReturnToList();

    Ref<RawImage> coverImage;
    Ref<RawImage> cover2Image;
    Ref<Text> title, author, illustrator, description, age, level;
    Ref<LibraryBookReadProgress> bookReadProgress;
    Ref<GameObject> contentPage;
    Ref<GameObject> sheetPage;
    Ref<FinishedBook> finishedBook;
    Ref<FavButton> favButton;
    Vector2 coverBox{380, 500};

protected:
    void Start() override;
    void Update() override;
};

} // namespace Quillane
