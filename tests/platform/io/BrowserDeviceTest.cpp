/*
 * Checks which links may be handed to the system, how a mail link is built, and what the device
 * reports about itself, above all its identifier. The link tests work on strings: a refused link
 * gives false or an empty string. The identifier test works through the data folder, pointing it
 * at two scratch folders in turn and clearing that override at the end.
 */
#include "platform/core/LogCapture.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Browser.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Device.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

TEST(BrowserTest, OnlyWebAndMailLinksAreAllowed) {
    // The upper-case entry shows that the scheme is matched without regard to case.
    for (const char* url : {"https://quillane.fr/aide", "http://localhost:8080/", "HTTPS://QUILLANE.FR",
                            "mailto:parents@quillane.fr"})
        EXPECT_TRUE(Browser::IsAllowedURL(url)) << url;
    // A web scheme is not enough: a space or line break anywhere, even in front, or a missing "//"
    // also refuses the link.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x", "intent://scan",
                            "https://a b", "https://a\nb", "quillane.fr", " https://x", "https:x"})
        EXPECT_FALSE(Browser::IsAllowedURL(url)) << url;
}

TEST(BrowserTest, RefusedLinksAreNotHandedToTheSystem) {
    LogCapture log;
    EXPECT_FALSE(Browser::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Browser::OpenMail("not an address", "Sujet", "Corps"));
    // One line for each of the two refusals above.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(BrowserTest, MailLinksEncodeSubjectAndBody) {
    // Encoding works on UTF-8 bytes, so "à" becomes %C3%A0. A space becomes %20 rather than "+",
    // and the "&" in the body must be escaped or it would start another field.
    EXPECT_EQ(Browser::MailURL("pedagogie@quillane.fr", "Question à propos", "Ligne 1\nLigne 2 & fin?"),
              "mailto:pedagogie@quillane.fr?subject=Question%20%C3%A0%20propos"
              "&body=Ligne%201%0ALigne%202%20%26%20fin%3F");
    // A bad address is refused rather than escaped: "?cc=" or a line break in it could otherwise
    // add recipients.
    for (const char* address :
         {"", "@quillane.fr", "a@", "a@b@c", "a b@c.fr", "a@b.fr?cc=x@y.fr", "a@b.fr\r\nBcc:x"})
        EXPECT_EQ(Browser::MailURL(address, "s", "b"), "") << address;
}

TEST(DeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    ScratchFolder first, second;
    DataFolder::Override(first.path());
    const std::string id = Device::uniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::uniqueIdentifier(), id);
    EXPECT_EQ(AtomicFile::Read(first / "device-id"), id);

    // The identifier belongs to the folder, so one remembered from the first folder must not be
    // returned here.
    DataFolder::Override(second.path());
    EXPECT_NE(Device::uniqueIdentifier(), id) << "a wiped data folder means a new device";

    // Stored text that is no identifier is replaced, and the replacement is kept for the next
    // call.
    ASSERT_TRUE(AtomicFile::Write(second / "device-id", "garbage"));
    const std::string replaced = Device::uniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(Device::uniqueIdentifier(), replaced);
    // Later tests in this process must not inherit the second scratch folder.
    DataFolder::Override({});
}

TEST(DeviceTest, DescribesADesktop) {
    EXPECT_EQ(Device::type(), "Desktop");
    EXPECT_FALSE(Device::model().empty());
    EXPECT_FALSE(Device::operatingSystem().empty());
    EXPECT_FALSE(Device::name().empty());
}

} // namespace
} // namespace Quillane
