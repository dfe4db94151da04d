/*
 * Runs SecretRedactor::Redact over a table of texts, each with the secrets the caller already
 * knows, and compares the whole result, so the text around a masked value has to survive
 * unchanged.
 */
#include "backend/SecretRedactor.h"

#include <gtest/gtest.h>

namespace {

using Quillane::SecretRedactor;

TEST(SecretRedactorTest, MasksCredentialsWhereverTheyAppear) {
    struct Case {
        const char* text;
        std::vector<std::string> secrets;
        const char* expected;
    };
    // Cases without known secrets rely on the key or on the Bearer prefix; a space before the
    // colon and a missing closing quote are both covered.
    const Case cases[] = {
        {R"({"login":"a@b.fr","password":"Secret1!","connectionKey":"k3y"})",
         {},
         R"({"login":"a@b.fr","password":"***","connectionKey":"***"})"},
        {R"({"token" : "123456", "qrData":"qr:abc"})", {}, R"({"token" : "***", "qrData":"***"})"},
        {R"(cut off {"password":"Secr)", {}, R"(cut off {"password":"***)"},
        {R"({"password":"with \"quote\" inside","x":1})", {}, R"({"password":"***","x":1})"},
        {"Authorization: Bearer abc.DEF-123", {}, "Authorization: Bearer ***"},
        {"<html>echo Secret1! and k3y</html>", {"Secret1!", "k3y", ""}, "<html>echo *** and ***</html>"},
        {"nothing secret here", {"absent"}, "nothing secret here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretRedactor::Redact(c.text, c.secrets), c.expected) << c.text;
}

} // namespace
