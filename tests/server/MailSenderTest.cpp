#include "mail/OutboxMailSender.h"
#include "mail/SmtpMailSender.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace Quillane::Server;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MailSender, HeadersWithALineBreakAreRefused) {
    const Mail cases[] = {
        {"a@b.fr\r\nBcc: x@y.fr", "Sujet", "corps"},
        {"a@b.fr", "Sujet\nBcc: x@y.fr", "corps"},
    };
    for (const Mail& mail : cases)
        EXPECT_THROW(FormatMail(mail, "q@exemple.fr"), std::invalid_argument) << mail.to;
    const std::string text = FormatMail({"a@b.fr", "Sujet é", "ligne 1\nligne 2"}, "q@exemple.fr");
    EXPECT_NE(text.find("\r\nTo: a@b.fr\r\nSubject: =?UTF-8?B?U3VqZXQgw6k=?=\r\n"), std::string::npos);
    EXPECT_NE(FormatMail({"a@b.fr", "Plain", ""}, "q@exemple.fr").find("\r\nSubject: Plain\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nligne 1\r\nligne 2\r\n"), std::string::npos);
}

TEST(MailSender, TheOutboxHoldsOnePrivateFilePerMailAndNothingHalfWritten) {
    Quillane::Testing::TemporaryDirectory directory;
    OutboxMailSender outbox(directory / "outbox");
    for (int i = 0; i < 3; ++i)
        outbox.Send({"a@b.fr", "Sujet " + std::to_string(i), "Code : 1234"});
    const auto files = OutboxMailSender::List(directory / "outbox");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_NE(ReadFile(files[0]).find("Subject: Sujet 0"), std::string::npos);
    EXPECT_NE(ReadFile(files[2]).find("Subject: Sujet 2"), std::string::npos);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory / "outbox")) {
        ++entries;
        struct stat info {};
        ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0077, 0u) << entry.path();
    }
    EXPECT_EQ(entries, 3u); // no temporary file left
    EXPECT_THROW(outbox.Send({"a@b.fr\nBcc: x@y.fr", "s", "b"}), std::invalid_argument);
    EXPECT_EQ(OutboxMailSender::List(directory / "outbox").size(), 3u);
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Python's debugging SMTP server prints what it receives.
TEST(MailSender, SmtpHandsTheMailToTheServer) {
    if (std::system("python3 -W ignore -c 'import smtpd' 2>/dev/null") != 0)
        GTEST_SKIP() << "no python3 smtpd";
    Quillane::Testing::TemporaryDirectory directory;
    const int port = FreePort();
    const std::string log = (directory / "smtp.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT, 0600);
        dup2(out, 1);
        const std::string bind = "127.0.0.1:" + std::to_string(port);
        execlp("python3", "python3", "-u", "-W", "ignore", "-m", "smtpd", "-n", "-c", "DebuggingServer",
               bind.c_str(), nullptr);
        _exit(127);
    }
    for (int i = 0; i < 200 && !Accepts(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    SmtpMailSender sender({"smtp://127.0.0.1:" + std::to_string(port), "no-reply@quillane.local", ""}, "");
    EXPECT_NO_THROW(sender.Send({"parent@exemple.fr", "Quillane : validez votre compte", "Ouvrez ce lien"}));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const std::string received = ReadFile(log);
    EXPECT_NE(received.find("Subject: Quillane : validez votre compte"), std::string::npos) << received;
    EXPECT_NE(received.find("To: parent@exemple.fr"), std::string::npos);
    // Nothing listens any more: the failure is an exception the caller logs.
    EXPECT_THROW(sender.Send({"parent@exemple.fr", "s", "b"}), std::runtime_error);
}

} // namespace
