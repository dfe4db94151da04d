/*
 * Refuses a manifest at the first rule it breaks, with an error that names the member. Check looks
 * at the values alone and opens no file, while Inside resolves one named file on disk and is
 * called for each file in turn. The helpers each cover one shape of value and report through
 * Refuse, so returning normally means the value passed. Whether a page number fits the PDF is left
 * to the importer, which knows the page count.
 */
#include "api/library/BookManifestRules.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Quillane::Server {

namespace {

[[noreturn]] void Refuse(const std::string& member, const std::string& why) {
    throw std::runtime_error("book.json: " + member + " " + why);
}

// The limit counts bytes, so in UTF-8 an accented letter takes two or more of them. An optional
// text may be empty but still has to keep the limit and hold no NUL.
void Text(const std::string& member, const std::string& value, std::size_t maxBytes, bool required = true) {
    if (required && value.empty()) Refuse(member, "is missing");
    if (value.size() > maxBytes) Refuse(member, "is longer than " + std::to_string(maxBytes) + " bytes");
    if (value.find('\0') != std::string::npos) Refuse(member, "holds a NUL character");
}

// Lower case only: "audio" passes and "Audio" does not, so the importer can compare identifiers
// exactly.
bool IsIdentifier(const std::string& text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// An identifier may appear once per list; types and categories are checked apart, so both may use
// the same one.
void Terms(const std::string& member, const std::vector<QuillaneAPI::BookManifestTerm>& terms) {
    std::set<std::string> seen;
    for (const auto& term : terms) {
        if (!IsIdentifier(term.identifier))
            Refuse(member, "identifier \"" + term.identifier + "\" is not a-z, 0-9, -");
        if (!seen.insert(term.identifier).second) Refuse(member, "lists \"" + term.identifier + "\" twice");
        Text(member + " name", term.name, 100);
    }
}

void Names(const std::string& member, const std::vector<std::string>& names, std::size_t most) {
    if (names.size() > most) Refuse(member, "has more than " + std::to_string(most) + " entries");
    for (const std::string& name : names)
        Text(member + " entry", name, 100);
}

// One of the two names may be empty, for someone known by a single name, but not both.
void People(const std::string& member, const std::vector<QuillaneAPI::BookManifestPerson>& people) {
    if (people.size() > 20) Refuse(member, "has more than 20 people");
    for (const auto& person : people) {
        Text(member + " first_name", person.first_name, 100, false);
        Text(member + " last_name", person.last_name, 100, false);
        if (person.first_name.empty() && person.last_name.empty())
            Refuse(member, "has a person without a name");
    }
}

// One or two digits give 0 to 99, so the std::stoi calls in Check can neither throw nor overflow.
// "7" and "07" pass, "100" and "-1" do not.
void Age(const std::string& member, const std::string& value) {
    if (value.empty() || value.size() > 2 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        Refuse(member, "is not a number of years");
}

} // namespace

void BookManifestRules::Check(const QuillaneAPI::BookManifest& manifest) {
    // The cast matters because std::isalnum is undefined for negative char values, which bytes
    // above 127 can be.
    if (manifest.ean.empty() || manifest.ean.size() > 32 ||
        !std::all_of(manifest.ean.begin(), manifest.ean.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }))
        Refuse("ean", "must be 1 to 32 letters, digits or dashes");
    Text("title", manifest.title, 200);
    Text("description", manifest.description, 4000, false);
    Age("age.min", manifest.age.min);
    Age("age.max", manifest.age.max);
    // Compared as numbers because as text "9" would sort after "12". Both Age calls must come
    // first.
    if (std::stoi(manifest.age.min) > std::stoi(manifest.age.max)) Refuse("age", "has min above max");
    Text("readingLevel", manifest.readingLevel, 100, false);
    Names("languages", manifest.languages, 10);
    Names("collections", manifest.collections, 10);
    Names("keywords", manifest.keywords, 50);
    Terms("types", manifest.types);
    Terms("categories", manifest.categories);
    People("authors", manifest.authors);
    People("illustrators", manifest.illustrators);
    People("publishers", manifest.publishers);
    Text("pdf", manifest.pdf, 255);
    Text("cover", manifest.cover, 255);
    std::set<std::int32_t> numbers;
    for (const auto& page : manifest.pages) {
        if (!numbers.insert(page.number).second)
            Refuse("pages", "lists page " + std::to_string(page.number) + " twice");
        // A listed page is a narrated page, so it needs the sound and the word times together; a
        // silent page is simply not listed.
        if (page.audio.empty() || page.transcription.empty())
            Refuse("pages", "entry " + std::to_string(page.number) + " needs both audio and transcription");
    }
}

// Works in two steps: the name is judged as text, then the real location is compared, since a link
// can lead out of the folder without any ".." in the name.
std::filesystem::path BookManifestRules::Inside(const std::filesystem::path& folder, const std::string& name,
                                                const char* member) {
    const std::filesystem::path relative(name);
    // The ".." test looks at whole path parts, so "a..b.png" passes and "audio/../x.mp3" is
    // refused.
    const bool plain =
        !name.empty() && !relative.is_absolute() && name.find('\\') == std::string::npos &&
        std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (!plain) Refuse(member, "\"" + name + "\" must be a path inside the book's folder");
    std::error_code error;
    const auto root = std::filesystem::canonical(folder, error);
    // The second call overwrites the error of the first, but a folder that does not resolve makes
    // the file below it fail too.
    const auto file = std::filesystem::canonical(folder / relative, error);
    if (error) Refuse(member, "\"" + name + "\" does not exist");
    // Compares part by part, so for the root /books/a the file /books/ab/x.png does not match, as
    // it would by plain text prefix. Reaching the end of root means that all its parts lead the
    // file's path.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || !std::filesystem::is_regular_file(file))
        Refuse(member, "\"" + name + "\" is not a file inside the book's folder");
    // The resolved path is returned, so later steps open the file that was compared and not the
    // link.
    return file;
}

} // namespace Quillane::Server
