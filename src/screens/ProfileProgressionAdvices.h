#pragma once

#include "backend/JsonWebRequest.h"
#include "platform/core/Ref.h"
#include "screens/ProfileProgressionPage.h"
#include "wire/DashboardBodies.h"
#include "wire/EmptyBody.h"

#include <functional>
#include <string>

namespace Quillane {

class Text;

// The advice of the moment, asked of the backend when the page starts, with its resource to download
// and a way to write to the pedagogy team. A failed request leaves the page empty.
class ProfileProgressionAdvices : public ProfileProgressionPage {
public:
    static constexpr const char* PEDAGOGY_ADDRESS = "pedagogie@quillane.fr";

    void UpdateDisplay() override {}
    // Opens the resource in the browser (nothing without one).
    void Download();
    void SendMail();

    const std::string& resourceLink() const { return _resourceLink; }

    Ref<GameObject> loading;
    Ref<Text> advice;
    Ref<Text> resource;
    Ref<GameObject> resourceTitle;
    Ref<GameObject> downloadButton;
    Ref<Text> bottomLeftTitle;
    Ref<Text> bottomLeftText;
    std::string pedagogyAddress = PEDAGOGY_ADDRESS;
    // The platform's browser and mail unless a test replaces them.
    std::function<void(const std::string&)> openURL;
    std::function<void(const std::string&)> openMail;

protected:
    void Start() override;

private:
    using AdviceRequest = JsonWebRequest<QuillaneAPI::EmptyBody, QuillaneAPI::GetAdvicesResultBody>;
    void OnAdvice(AdviceRequest& request);

    AdviceRequest::Pointer _request;
    std::string _resourceLink;
};

} // namespace Quillane
