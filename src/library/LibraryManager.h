#pragma once

#include "library/CoverLoader.h"
#include "library/LibraryLists.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane {

class GameObject;
class RawImage;

// The service of the library scenes, living with "LibraryHome": loads the home's lists for the current
// profile, remembers the book being opened, relays the reader's last page to the tiles, and loads
// covers through its CoverLoader.
class LibraryManager : public SceneSingleton<LibraryManager> {
public:
    LibraryManager() : SceneSingleton({.keepAcrossLoads = false}) {}

    static LibraryManager* Instance() { return SceneSingleton::Instance(); }
    // The settings key of the profiles that also see the books not published yet ("12,40").
    static constexpr const char* PREVIEW_PROFILES = "LibraryPreviewProfiles";
    static constexpr std::uint32_t CATEGORIES_LIMIT = 30;

    void LoadHomeData();
    void ReloadOngoingReading();
    void AddToOngoing(std::uint32_t bookId);
    void RemoveFromOngoing(std::uint32_t bookId);

    // Opens the reader on the book on top of the home (a reader still open is closed first).
    void OpenBook(const QuillaneAPI::Book& book, std::int32_t lastPageNumber);

    CoverLoader& covers() const { return *_covers; }
    void SetImgFromUrl(RawImage& image, const std::string& url, CoverLoader::Callback callback = {}) {
        _covers->SetImgFromUrl(image, url, std::move(callback));
    }
    bool IsLoaded() const { return isLoaded; }

    QuillaneAPI::Book selectedBook;
    std::int32_t selectedBookLastPageNumber = 0;
    Ref<GameObject> ongoingReadingsView; // the home's row of books being read, when there is one
    FeaturedBookSO featuredBookData;
    CategorySO recommendedCategoryData;
    CategorySO ongoingCategoryData;
    CategorySO favBooksData;
    CategoriesListSO themesCategoriesListData;
    Event<> OnDataUpdated;
    Event<std::uint32_t, std::int32_t> OnLastPageChange;
    // Raised after the ongoing row's books changed, for the row to rebuild its tiles.
    Event<> OnOngoingChanged;

    // The current profile's id, or 0 (the first profile's name when none is current: for the title).
    static std::uint32_t CurrentProfileId();
    static std::string CurrentProfileName();

protected:
    void AwakeInstance() override;

private:
    Task LoadHomeDataTask();
    Task ReloadOngoingTask();
    Task OpenBookTask();
    void ShowOngoingView();

    CoverLoader* _covers = nullptr;
    bool isLoaded = false;
    Subscription _sceneUnloaded = 0;
};

} // namespace Quillane
