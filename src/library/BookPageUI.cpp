/*
 * Builds one page of the book, loads its narration and words, draws its PDF page into a texture
 * and shows the zoom on each word as it is spoken. Create makes the objects and starts Load, which
 * sets up the synchronizer and then waits for Render. Read starts the synchronizer, whose events
 * come back to ShowWord and Finish. These two share maxIndex, the place in the page's text after
 * the last word shown, which lets repeated words be found in their order.
 */
#include "library/BookPageUI.h"

#include "app/SceneLabel.h"
#include "library/BookFiles.h"
#include "library/BookPageUIZoom.h"
#include "library/CoverLoader.h"
#include "library/FlipBookPage.h"
#include "library/LoadingIndicator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/media/PdfDocument.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// Anchors in the parent's corners with no size of its own make the child cover the parent and
// follow its size.
RectTransform& Fill(Transform& parent, const std::string& name) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent.gameObject().scene());
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetParent(&parent, false);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

BookPageUI& BookPageUI::Create(RectTransform& parent, PageUIData data, Ref<AudioSource> narration,
                               int index) {
    RectTransform& rect = Fill(parent, "BookPage" + std::to_string(index));
    auto& page = rect.gameObject().AddComponent<BookPageUI>();
    page.pageUIData = std::move(data);
    page._narration = std::move(narration);
    page.index = index;
    page._turnPicture = rect.gameObject().AddComponent<FlipBookPage>();
    RectTransform& render = Fill(rect, "PageRender");
    auto& image = render.gameObject().AddComponent<RawImage>();
    image.SetColor({1, 1, 1, 0}); // nothing until drawn
    image.SetRaycastTarget(false);
    page.pageRender = image;
    page.uiZoom = BookPageUIZoom::Create(render);
    page.loader = LoadingIndicator::Place(rect).rectTransform();
    // Comes last, because Load and Render use the data, the picture and the indicator set above.
    page.StartTask(page.Load());
    return page;
}

// The picture is drawn only after the narration and its words have arrived. A failed download
// returns before the synchronizer exists, so Read on such a page finishes at once.
Task BookPageUI::Load() {
    if (pageUIData.bookPage) {
        QuillaneAPI::BookPage& data = *pageUIData.bookPage;
        std::shared_ptr<const AudioClip> clip;
        if (data.hasAudio()) {
            auto narration = BookFiles::LoadAudioClip(data.audio);
            co_await narration.Wait();
            if (narration.failed()) {
                Log::Warning("Page {}: {}", index, narration.error());
                co_return; // keeps its indicator
            }
            clip = narration.result();
            // Words already in the page's data are used as they are; downloaded ones are stored
            // there.
            if (data.words.empty()) {
                auto words = BookFiles::LoadTranscription(data.json);
                co_await words.Wait();
                if (words.failed()) {
                    Log::Warning("Page {}: {}", index, words.error());
                    co_return;
                }
                data.words = words.result();
            }
        }
        // The reader may have been left during the downloads; then nothing more is set up or
        // drawn.
        if (SceneManager::GetActiveScene().name() != SceneLabel::LibraryReader) co_return;
        // Without audio the clip is null, and the synchronizer reports the end as soon as it is
        // started.
        synchronizer = std::make_unique<BookPageSynchronizer>(_narration, clip, data.words);
        synchronizer->OnTextSynchronized.Subscribe([this](const std::string& word) { ShowWord(word); });
        synchronizer->OnSynchronizeFinished.Subscribe([this] { Finish(); });
    }
    co_await Render();
}

Task BookPageUI::Render() {
    if (!pageUIData.pdf || !pageUIData.pdfPage) {
        if (loader) loader->gameObject().SetActive(false); // a blank page
        co_return;
    }
    co_await WaitFrames{1}; // placed on its sheet first
    const PdfSize size = pageUIData.pdf->PageSize(*pageUIData.pdfPage);
    const float ratio = static_cast<float>(size.width / size.height);
    // The page keeps its proportions inside its place.
    RectTransform& render = pageRender->rectTransform();
    const Vector2 room = static_cast<RectTransform&>(transform()).rect().size();
    // The width is limited by the place itself or by its height. In a place of 400 by 600, a ratio
    // of 0.5 gives 300 by 600 and a ratio of 0.8 gives 400 by 500.
    const float width = std::min(room.x, room.y * ratio);
    render.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    render.SetSizeDelta({width, width / ratio});
    // The picture is drawn for the screen's height up to a limit, not for the size of its place.
    // With a height of 1000 and a ratio of 0.7 it is 700 pixels wide.
    const int height = std::min(Screen::height(), MAX_RENDER_HEIGHT);
    const int pixelsWide = static_cast<int>(std::lround(ratio * height));
    const auto job = pageUIData.pdf->RenderAsync(*pageUIData.pdfPage, pixelsWide, height);
    // Looks at the job from time to time, so frames go on while it draws. If the job fails, the
    // indicator stays and _rendered is not set.
    while (!job->done())
        co_await WaitSeconds{POLL_SECONDS};
    if (job->failed()) {
        Log::Warning("Fail: pagePromise ({})", job->error());
        co_return;
    }
    RgbaPicture picture = job->Take();
    const Texture texture = Texture::FromPixels(picture.width, picture.height, std::move(picture.rgba));
    ShowLoadedPicture(*pageRender, texture);
    if (loader) loader->gameObject().SetActive(false);
    // The turning page gets the same texture, so both show one picture.
    _turnPicture->SetPicture(texture);
    _rendered = true;
}

void BookPageUI::Update() {
    // Render sets the size some frames after the page is created, and the layout may change it
    // later, so the zoom is told in each update.
    if (uiZoom && pageRender) uiZoom->FollowPageSize(pageRender->rectTransform().rect().size());
}

void BookPageUI::OnDestroy() {
    // The handlers hold a plain pointer to this page and must not be called once it is gone.
    if (synchronizer) {
        synchronizer->OnTextSynchronized.Clear();
        synchronizer->OnSynchronizeFinished.Clear();
    }
    // Empty textures make both components let go of the page's picture.
    if (pageRender) pageRender->SetTexture({});
    if (_turnPicture) _turnPicture->SetPicture({});
}

// A page without a synchronizer still raises its finish, so a listener waiting for it is not left
// hanging.
void BookPageUI::Read() {
    if (synchronizer)
        synchronizer->Start(*this);
    else
        Finish();
}

void BookPageUI::Pause() {
    // A pause is no finish: a page without narration has nothing to stop.
    if (synchronizer) synchronizer->Stop();
}

void BookPageUI::Finish() {
    OnPageReadFinished.Invoke(*this);
    // Another reading must look for its first word from the start of the page.
    maxIndex = 0;
    if (uiZoom) uiZoom->Hide();
}

void BookPageUI::ShowWord(const std::string& word) {
    if (!pageUIData.pdf || !pageUIData.pdfPage || !pageRender) return;
    const int page = *pageUIData.pdfPage;
    std::vector<PdfTextMatch> matches = pageUIData.pdf->FindWholeWord(page, word);
    // The text may write the apostrophe typographically, or as U+FFFD when its font maps no letter to it.
    if (matches.empty() && word.find('\'') != std::string::npos) {
        for (std::string_view stand : {"\xE2\x80\x99", "\xEF\xBF\xBD"}) {
            matches = pageUIData.pdf->FindWholeWord(page, Replaced(word, "'", stand));
            if (!matches.empty()) break;
        }
    }
    // Takes the first match not yet passed. If "le" is found at 0 and 20 and maxIndex is 5, the
    // one at 20 is shown and maxIndex becomes 22. This needs the matches in text order.
    const auto next = std::find_if(matches.begin(), matches.end(),
                                   [&](const PdfTextMatch& m) { return m.start >= maxIndex; });
    if (next == matches.end()) {
        maxIndex = 0; // the next word is looked for from the page's start
        return;
    }
    maxIndex = next->start + next->length;
    // The padding goes on both sides, hence twice in the size: with a padding of 4, x = 100 and
    // width 30 become 96 and 38.
    const PdfRect padded{next->rect.x - searchResultPadding.x, next->rect.y - searchResultPadding.y,
                         next->rect.width + 2 * searchResultPadding.x,
                         next->rect.height + 2 * searchResultPadding.y};
    const Vector2 size = pageRender->rectTransform().rect().size();
    // Converts from the PDF page's own size to the size at which the page is laid out now,
    // whatever the pixels of its texture.
    const PdfRect device = padded.ToDevice(pageUIData.pdf->PageSize(page), size.x, size.y);
    uiZoom->Show(pageRender->texture(),
                 {static_cast<float>(device.x), static_cast<float>(device.y),
                  static_cast<float>(device.width), static_cast<float>(device.height)});
}

} // namespace Quillane
