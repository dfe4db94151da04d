/*
 * Keeps a column of theme rows in step with the LibraryManager's category list, building it at
 * Start and again on each OnDataUpdated event. Build removes the old rows first, so it can run
 * repeatedly, and OnDestroy drops the subscription because its handler captures this object.
 */
#include "library/LibraryThemes.h"

#include "library/LibraryCategory.h"
#include "library/LibraryManager.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

void LibraryThemes::Start() {
    Build();
    if (LibraryManager* manager = LibraryManager::Instance())
        _updated = manager->OnDataUpdated.Subscribe([this] { Build(); });
}

void LibraryThemes::OnDestroy() {
    if (LibraryManager* manager = LibraryManager::Instance()) manager->OnDataUpdated.Unsubscribe(_updated);
}

void LibraryThemes::Build() {
    auto& rect = static_cast<RectTransform&>(transform());
    // Runs backwards because detaching a child shifts the indices of those after it.
    for (int i = rect.childCount() - 1; i >= 0; --i) {
        GameObject& row = rect.GetChild(i).gameObject();
        row.transform().SetParent(nullptr); // out of the layout at once; destroyed at the frame's end
        GameObject::Destroy(row);
    }
    const LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    const auto& categories = manager->themesCategoriesListData.categories;
    // Rows are stacked from the top around the centre: with three rows of height H the total is 3H
    // and the centres fall at H, 0 and -H.
    const float height = static_cast<float>(categories.size()) * LibraryCategory::HEIGHT;
    rect.SetSizeDelta({rect.sizeDelta().x, height});
    float y = height / 2 - LibraryCategory::HEIGHT / 2;
    for (const CategorySO& category : categories) {
        LibraryCategory& row = LibraryCategory::CreateTheme(rect, category);
        static_cast<RectTransform&>(row.transform()).SetAnchoredPosition({0, y});
        y -= LibraryCategory::HEIGHT;
    }
}

} // namespace Quillane
