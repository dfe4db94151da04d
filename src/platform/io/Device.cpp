/*
 * Describes the machine from small system files, system calls and SDL. Each call works its answer
 * out again, since nothing is cached in memory; the identifier alone is kept, in a file of the
 * data folder. Every source that can fail has a fallback behind it, so the order in which sources
 * are tried decides the answer.
 */
#include "platform/io/Device.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <sodium.h>
#include <string_view>
#include <sys/utsname.h>
#include <unistd.h>

namespace Quillane {

namespace {

constexpr size_t IDENTIFIER_BYTES = 16;

// Accepts exactly 32 hex digits, two for each of the 16 bytes, in either letter case.
bool IsIdentifier(std::string_view text) {
    return text.size() == IDENTIFIER_BYTES * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string Trim(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    // An all-blank text is emptied here, and the second erase then gets an empty range.
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// The value of `key` in an os-release style file (KEY="value" lines), or empty.
std::string ReleaseField(const std::string& content, std::string_view key) {
    size_t start = 0;
    while (start < content.size()) {
        // On a last line without a newline, find gives npos, the largest size_t, so min picks the
        // end of the content.
        const size_t end = std::min(content.find('\n', start), content.size());
        std::string_view line(content.data() + start, end - start);
        // The length test keeps line[key.size()] in range, and the '=' test stops a key from
        // matching a longer one: NAME does not match NAME_X=1.
        if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=') {
            std::string_view value = line.substr(key.size() + 1);
            // A lone quote is both front and back, so at least two characters are needed before
            // both ends are cut.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}

} // namespace

std::string Device::uniqueIdentifier() {
    const std::filesystem::path file = DataFolder::Path() / "device-id";
    if (std::optional<std::string> stored = AtomicFile::Read(file)) {
        std::string identifier = Trim(*stored);
        // A file with other content is not returned; the code below makes a new identifier and
        // writes it over the old one.
        if (IsIdentifier(identifier)) return identifier;
    }
    if (sodium_init() < 0) return {};
    std::array<unsigned char, IDENTIFIER_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // sodium_bin2hex writes 32 digits and a closing NUL, so the buffer holds 33 characters and
    // pop_back drops the NUL.
    std::string identifier(IDENTIFIER_BYTES * 2 + 1, '\0');
    sodium_bin2hex(identifier.data(), identifier.size(), bytes.data(), bytes.size());
    identifier.pop_back();
    AtomicFile::Write(file, identifier, 0644);
    // Another process may have written its own at the same moment: the file decides.
    if (std::optional<std::string> stored = AtomicFile::Read(file); stored && IsIdentifier(Trim(*stored)))
        return Trim(*stored);
    return identifier;
}

std::string Device::model() {
    for (const char* source : {"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}) {
        if (std::optional<std::string> read = AtomicFile::Read(source)) {
            // Going through c_str() cuts the text at its first NUL. Device tree strings end in
            // one, and Trim would not remove it because NUL is not white space.
            std::string model = Trim(read->c_str());
            if (!model.empty()) return model;
        }
    }
    return "PC";
}

std::string Device::operatingSystem() {
    struct utsname system {};
    const std::string kernel =
        ::uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "";
    std::string name;
    if (std::optional<std::string> release = AtomicFile::Read("/etc/os-release"))
        name = ReleaseField(*release, "PRETTY_NAME");
    if (name.empty()) name = SDL_GetPlatform();
    return kernel.empty() ? name : name + " " + kernel;
}

std::string Device::type() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS" ? "Handheld" : "Desktop";
}

std::string Device::name() {
    std::array<char, 256> host{};
    // The array starts zeroed and its last byte is withheld from gethostname, so the text stays
    // terminated even if a long name is cut.
    if (::gethostname(host.data(), host.size() - 1) != 0 || host[0] == '\0') return "Quillane";
    return host.data();
}

} // namespace Quillane
