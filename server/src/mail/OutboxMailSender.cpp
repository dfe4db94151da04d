/*
 * Turns a mail into message text with CRLF line ends and stores it as a file in the outbox folder.
 * Send() writes and flushes the text under a temporary name, then renames it to the ".eml" name
 * that List() looks for, so a listed mail is a complete one. File names begin with the time, which
 * lets List() sort by age without opening or examining the files' dates.
 */
#include "mail/OutboxMailSender.h"

#include "security/Secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Quillane::Server {

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// write() may take fewer bytes than asked, so the loop goes on from where the last call ended.
void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) throw std::runtime_error("cannot write mail file");
        written += static_cast<std::size_t>(n);
    }
}

// Headers are ASCII: a subject with accents travels as a MIME encoded word.
std::string EncodeHeader(const std::string& text) {
    // Without the cast, a signed char would turn bytes from 0x80 up into negative numbers, which
    // would pass as ASCII.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text;
    // The length macro counts the terminating zero: the two bytes of "é" need 4 characters plus 1,
    // and the extra one is dropped below.
    std::string encoded(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    encoded.pop_back(); // the terminating zero
    return "=?UTF-8?B?" + encoded + "?=";
}

} // namespace

std::string FormatMail(const Mail& mail, const std::string& from) {
    // A line break in a header would let a caller add headers of its own.
    if (HasLineBreak(mail.to) || HasLineBreak(mail.subject) || HasLineBreak(from))
        throw std::invalid_argument("mail header with a line break");
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills the caller's own struct; gmtime's shared one could be overwritten by another
    // thread sending a mail.
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    std::string text = "From: " + from + "\r\nTo: " + mail.to + "\r\nSubject: " + EncodeHeader(mail.subject) +
                       "\r\nDate: " + date +
                       "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
                       "Content-Transfer-Encoding: 8bit\r\n\r\n";
    // Both "a\nb" and "a\r\nb" become "a\r\nb": each CR is dropped and each LF gets a new one.
    for (char c : mail.body) {
        if (c == '\n')
            text += "\r\n";
        else if (c != '\r')
            text += c;
    }
    return text + "\r\n";
}

OutboxMailSender::OutboxMailSender(std::filesystem::path directory) : _directory(std::move(directory)) {
    std::filesystem::create_directories(_directory);
    // An existing folder keeps its mode through create_directories, so the mode is replaced here
    // with owner-only access.
    std::filesystem::permissions(_directory, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
}

void OutboxMailSender::Send(const Mail& mail) {
    // Formatted before a file is created: a header that is refused leaves nothing behind in the
    // folder.
    const std::string text = FormatMail(mail, "Quillane <no-reply@quillane.local>");
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    char name[64];
    // The zero-padded milliseconds make name order follow time order; the sequence number then
    // orders mails of the same millisecond.
    std::snprintf(name, sizeof name, "%013lld-%06u-%s", static_cast<long long>(millis),
                  _sequence.fetch_add(1), NewNumericCode(6).c_str());
    const std::filesystem::path temporary = _directory / (std::string(".") + name + ".tmp");
    const std::filesystem::path final = _directory / (std::string(name) + ".eml");
    // O_EXCL makes a name clash an error instead of overwriting another mail, and 0600 lets only
    // the owner read it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create mail file in " + _directory.string());
    try {
        WriteAll(fd, text);
        // Flushed before the rename, so that a crash does not leave the final name on a file whose
        // data never reached the disk.
        if (::fsync(fd) != 0) throw std::runtime_error("cannot flush mail file");
    } catch (...) {
        ::close(fd);
        std::filesystem::remove(temporary);
        throw;
    }
    ::close(fd);
    // Both names are in the same folder, hence on one file system, where a rename is atomic.
    std::filesystem::rename(temporary, final);
    spdlog::info("mail to {}: {}", mail.to, mail.subject);
}

std::vector<std::filesystem::path> OutboxMailSender::List(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".eml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Quillane::Server
