/*
 * Loads the home's lists, keeps them for the rows and opens the reader. LoadHomeDataTask makes its
 * requests one after another and raises OnDataUpdated once at the end. The ongoing list can also
 * change later, by a reload or a removal, which raises OnOngoingChanged instead. Opening a book
 * stores it in selectedBook, where the reader's sheet picks it up.
 */
#include "library/LibraryManager.h"

#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "library/QuillaneLibraryAPI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/SettingsStore.h"

#include <algorithm>
#include <sstream>

namespace Quillane {

namespace {

// Compares whole entries as text: with "12,40" profile 40 matches and profile 4 does not. A space
// after a comma would become part of the entry and prevent the match.
bool IsPreviewProfile(std::uint32_t profileId) {
    std::stringstream ids(SettingsStore::Main().GetString(LibraryManager::PREVIEW_PROFILES));
    for (std::string id; std::getline(ids, id, ',');)
        if (!id.empty() && id == std::to_string(profileId)) return true;
    return false;
}

} // namespace

std::uint32_t LibraryManager::CurrentProfileId() {
    const auto& profile = Account::Singleton().CurrentProfile();
    return profile ? profile->ID : 0;
}

std::string LibraryManager::CurrentProfileName() {
    const Account& account = Account::Singleton();
    if (account.CurrentProfile()) return account.CurrentProfile()->Name;
    return account.ProfilesCount() > 0 ? account.GetProfile(0)->Name : std::string();
}

void LibraryManager::AwakeInstance() {
    // covers() and SetImgFromUrl dereference this pointer, so it is set as the manager awakes,
    // before covers are asked for.
    _covers = &gameObject().AddComponent<CoverLoader>();
}

void LibraryManager::LoadHomeData() {
    StartTask(LoadHomeDataTask());
}

// A failed request ends the task there: the lists already stored stay, but isLoaded is not set and
// OnDataUpdated is not raised.
Task LibraryManager::LoadHomeDataTask() {
    // Read once, so that all the requests ask for the same profile even if the current one changes
    // during a wait.
    const std::uint32_t profile = CurrentProfileId();
    recommendedCategoryData.categoryName = "Recommandés pour " + CurrentProfileName();

    auto recommended = QuillaneLibraryAPI::GetRecommendedReading(profile);
    co_await recommended.Wait();
    if (recommended.failed()) co_return;
    recommendedCategoryData.books = recommended.result().books;

    auto ongoing = QuillaneLibraryAPI::GetOngoingReading(profile);
    co_await ongoing.Wait();
    if (ongoing.failed()) co_return;
    ongoingCategoryData.books = ongoing.result().books;
    ShowOngoingView();

    auto favourites = QuillaneLibraryAPI::GetFavoritesBooks(profile);
    co_await favourites.Wait();
    if (favourites.failed()) co_return;
    favBooksData.books = favourites.result().books;

    auto categories = QuillaneLibraryAPI::GetCategories(profile, 0u, CATEGORIES_LIMIT);
    co_await categories.Wait();
    if (categories.failed()) co_return;
    // A local copy, because the unpublished books may be added to it below.
    QuillaneAPI::CategoriesList list = categories.result();

    if (IsPreviewProfile(profile)) {
        auto unpublished = QuillaneLibraryAPI::GetUnpublishedBooks(profile, 0u, CATEGORIES_LIMIT);
        co_await unpublished.Wait();
        if (unpublished.failed()) co_return;
        // Put in front, so it becomes the first theme row. If it has no books,
        // ParseLibraryCategories drops it like any other category.
        list.categories.insert(list.categories.begin(),
                               QuillaneAPI::Category{"unpublishedBooks", "Non publiés", "Non publiés",
                                                     unpublished.result().books});
    }
    themesCategoriesListData.ParseLibraryCategories(list);

    co_await WaitSeconds{0.1};
    // Set before the event, so that subscribers already find IsLoaded() true.
    isLoaded = true;
    OnDataUpdated.Invoke();
}

void LibraryManager::ShowOngoingView() {
    if (ongoingReadingsView) ongoingReadingsView->SetActive(!ongoingCategoryData.books.empty());
}

void LibraryManager::ReloadOngoingReading() {
    StartTask(ReloadOngoingTask());
}

Task LibraryManager::ReloadOngoingTask() {
    auto ongoing = QuillaneLibraryAPI::GetOngoingReading(CurrentProfileId());
    co_await ongoing.Wait();
    if (ongoing.failed()) co_return;
    ongoingCategoryData.books = ongoing.result().books;
    ShowOngoingView();
    OnOngoingChanged.Invoke();
}

// Only the id is known here, so a missing book is obtained by asking for the whole list again. A
// book already listed causes no request.
void LibraryManager::AddToOngoing(std::uint32_t bookId) {
    if (!ongoingReadingsView) return;
    const auto& books = ongoingCategoryData.books;
    if (std::none_of(books.begin(), books.end(), [&](const QuillaneAPI::Book& b) { return b.id == bookId; }))
        ReloadOngoingReading();
}

void LibraryManager::RemoveFromOngoing(std::uint32_t bookId) {
    if (!ongoingReadingsView) return;
    auto& books = ongoingCategoryData.books;
    const auto found =
        std::find_if(books.begin(), books.end(), [&](const QuillaneAPI::Book& b) { return b.id == bookId; });
    if (found == books.end()) return;
    // Erased from the local list without a request. The row's visibility is updated next, so
    // removing the last book hides it.
    books.erase(found);
    ShowOngoingView();
    OnOngoingChanged.Invoke();
}

} // namespace Quillane

namespace Quillane {

void LibraryManager::OpenBook(const QuillaneAPI::Book& book, std::int32_t lastPageNumber) {
    // Copied before the task starts: the reader's sheet reads this member later, and the reference
    // passed in may belong to a list that is replaced meanwhile.
    selectedBook = book;
    selectedBookLastPageNumber = lastPageNumber;
    StartTask(OpenBookTask());
}

Task LibraryManager::OpenBookTask() {
    if (SceneManager::GetSceneByName(SceneLabel::LibraryReader)) {
        SceneManager::UnloadScene(SceneLabel::LibraryReader);
        // Scenes are looked up by name, so the old reader must be gone before the new one loads;
        // otherwise the lookup below could return the old one.
        co_await WaitWhile{[] { return SceneManager::GetSceneByName(SceneLabel::LibraryReader) != nullptr; }};
    }
    const auto load = SceneManager::LoadSceneAsync(SceneLabel::LibraryReader, LoadSceneMode::Additive);
    // The raw pointer stays valid because load itself is kept by the suspended task.
    co_await WaitUntil{[loading = load.get()] { return loading->isDone(); }};
    if (Scene* reader = SceneManager::GetSceneByName(SceneLabel::LibraryReader))
        SceneManager::SetActiveScene(*reader);
}

} // namespace Quillane
