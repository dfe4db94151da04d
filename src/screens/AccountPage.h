#pragma once

// Home itself: a page keeps a handle on its host.
#include "app/Home.h"
#include "app/HomeFirstPage.h"
#include "app/HomePage.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "screens/HomeSettings.h"

#include <string>

namespace Quillane {

class CanvasGroup;
class IScreensBackend;
class Text;

// What the account pages share: the way to the other pages, a message label, and the processing
// state (an indicator shown, the page's controls stopped) while a backend call is out.
class AccountPage : public HomePage {
public:
    Ref<CanvasGroup> controls; // every field and button of the page
    Ref<GameObject> processingIndicator;
    Ref<Text> message;
    HomeSettings homeSettings;

    bool isProcessing() const { return _processing; }

protected:
    void ShowPage(EHomePage page);
    void SetProcessing(bool processing);
    void ShowMessage(const std::string& text, Color color);
    void ClearMessage() { ShowMessage({}, homeSettings.errorColor); }
    static IScreensBackend& Backend();
    // A sign-in attempt or a new account: "Home" opens on the sign-in page from now on, also after
    // a restart.
    static void MarkGuestPartFinished();

private:
    bool _processing = false;
};

} // namespace Quillane
