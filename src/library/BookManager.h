#pragma once

#include "library/LibraryLists.h"
#include "platform/core/Event.h"
#include "platform/core/SceneSingleton.h"

namespace Quillane {

// The reader scene's service: the similar books the end page proposes, asked for the current
// profile.
class BookManager : public SceneSingleton<BookManager> {
public:
    BookManager() : SceneSingleton({.keepAcrossLoads = false}) {}
    static BookManager* Instance() { return SceneSingleton::Instance(); }

    CategorySO categoryData;
    Event<> OnSimilarBooks;

protected:
    void Start() override;
};

} // namespace Quillane
