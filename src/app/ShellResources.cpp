/*
 * Registers a reader that turns a .json file into an AvatarsList when Resources asks for one.
 */
#include "app/ShellResources.h"

#include "app/AvatarsList.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "json/JsonMapper.h"

#include <fstream>
#include <sstream>

namespace Quillane {

namespace {

// Reads the whole file, then parses it. A file that cannot be opened yields empty text, which goes
// to Parse like any other content.
template <class T> std::shared_ptr<T> ReadRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return std::make_shared<T>(Parse<T>(text.str()));
    } catch (const std::exception& error) {
        Log::Error("Content record {} unreadable: {}", file.string(), error.what());
        // Callers get a null pointer instead of the exception.
        return nullptr;
    }
}

} // namespace

void RegisterShellResourceLoaders() {
    Resources::RegisterLoader<AvatarsList>({".json"}, &ReadRecord<AvatarsList>);
}

} // namespace Quillane
