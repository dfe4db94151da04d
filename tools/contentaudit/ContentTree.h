#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Tools {

// The built content tree as a level sees it: clips, pictures and fonts found by resource path.
class ContentTree {
public:
    // `source` is where the records come from: faults name the source file, which is what to mend.
    ContentTree(std::filesystem::path built, std::filesystem::path source);
    ~ContentTree();
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    const std::filesystem::path& Built() const { return _built; }
    // The file to name in a fault about a record (its source when there is one, else the built file).
    std::string Shown(const std::filesystem::path& builtFile) const;

    bool HasClip(std::string_view path) const;
    // A picture is a resource path of an SVG or PNG, or an emoji (any non-ASCII text) that the shipped
    // emoji font draws.
    bool HasPicture(std::string_view picture) const;
    // A folder of pictures (an avatar's material) is there.
    bool HasPictureFolder(std::string_view folder) const;
    bool HasFile(std::string_view relative) const;

private:
    bool Exists(std::string_view path, std::string_view extension) const;

    std::filesystem::path _built;
    std::filesystem::path _source;
    struct EmojiFont;
    std::unique_ptr<EmojiFont> _emoji;
};

} // namespace Quillane::Tools
