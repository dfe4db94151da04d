/*
 * Answers a file request by parsing its path, finding the id in a catalogue and comparing the tag
 * and extension with the file's own. What matches goes to FileAnswer with its disk path, entity
 * tag and cache header.
 */
#include "api/library/LibraryFileService.h"

#include "api/library/LibraryFilePath.h"
#include "http/FileAnswer.h"
#include "http/Router.h"

namespace Quillane::Server {

namespace {

constexpr const char* CACHE_CONTROL = "public, max-age=31536000, immutable";

// Looks only at the start of the query: "thumb", "thumb=1" and "thumb&x=1" ask for it, "thumbs"
// and "x=1&thumb" do not.
bool AsksForThumbnail(std::string_view query) {
    return query == "thumb" || query.substr(0, 6) == "thumb=" || query.substr(0, 6) == "thumb&";
}

} // namespace

HttpAnswer LibraryFileService::Get(std::string_view rest, std::string_view query,
                                   const RequestContext& request) {
    const auto path = LibraryFilePath::Parse(rest);
    if (!path) return Router::Error(400, "invalid_request");
    // A file added since the last catalogue was read is looked for again in a fresh one.
    const LibraryFile* file = nullptr;
    // `file` points into this snapshot, so the shared pointer has to stay in scope until the
    // answer is made.
    auto catalogue = _catalogues.Latest();
    if (!(file = catalogue->FindFile(path->id))) {
        catalogue = _catalogues.Current();
        file = catalogue->FindFile(path->id);
    }
    // The tag of an earlier edition ends here too, although its id still exists.
    if (!file || LibraryFilePath::Tag(file->content) != path->tag || file->extension != path->extension)
        return Router::Error(404, "not_found");
    const StoredFile& content = AsksForThumbnail(query) && file->thumbnail ? *file->thumbnail : file->content;
    // The entity tag comes from the content chosen, since a cover and its thumbnail share one path
    // and differ only by the query.
    return FileAnswer::Of({(_folder / content.name).string(), file->mediaType,
                           "\"" + LibraryFilePath::Tag(content) + "\"", file->addedAt, CACHE_CONTROL},
                          request.conditions);
}

} // namespace Quillane::Server
