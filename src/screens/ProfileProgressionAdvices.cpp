/*
 * Fetches one piece of advice when the page starts and fills the page's texts from it. Start shows
 * the loading object and sends the request; OnAdvice hides it and, on success, sets the texts and
 * keeps the link that Download uses later. The advice does not depend on the child, so
 * UpdateDisplay has nothing to do.
 */
#include "screens/ProfileProgressionAdvices.h"

#include "backend/WebAPI.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/io/Browser.h"

namespace Quillane {

void ProfileProgressionAdvices::Start() {
    if (GameObject* l = loading.get()) l->SetActive(true);
    _request = WebAPI::Instance().GetAdvices();
    _request->SubscribeOnce([self = Ref<ProfileProgressionAdvices>(*this)](AdviceRequest& request) {
        if (ProfileProgressionAdvices* page = self.get()) page->OnAdvice(request);
    });
}

void ProfileProgressionAdvices::OnAdvice(AdviceRequest& request) {
    _request.reset();
    if (GameObject* l = loading.get()) l->SetActive(false);
    // On failure the link stays empty, so Download does nothing.
    if (request.GetIsNetworkError() || request.GetIsHttpError() || !request.Result) return;
    const QuillaneAPI::GetAdvicesResultBody& answer = *request.Result;
    if (Text* t = advice.get()) t->SetText(answer.advice);
    if (Text* t = resource.get()) t->SetText(answer.resource);
    if (Text* t = bottomLeftTitle.get()) t->SetText(answer.bottomLeftTitle);
    if (Text* t = bottomLeftText.get()) t->SetText(answer.bottomLeftText);
    _resourceLink = answer.resourceLink;
    // Title and button are decided apart: a resource text without a link shows the title but no
    // download button.
    if (GameObject* title = resourceTitle.get()) title->SetActive(!answer.resource.empty());
    if (GameObject* button = downloadButton.get()) button->SetActive(!_resourceLink.empty());
}

void ProfileProgressionAdvices::Download() {
    if (_resourceLink.empty()) return;
    // An empty std::function throws when called, so it is tested first.
    if (openURL)
        openURL(_resourceLink);
    else
        Browser::OpenURL(_resourceLink);
}

void ProfileProgressionAdvices::SendMail() {
    if (openMail)
        openMail(pedagogyAddress);
    else
        Browser::OpenMail(pedagogyAddress, "Quillane", "");
}

} // namespace Quillane
