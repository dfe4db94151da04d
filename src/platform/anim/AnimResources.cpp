/*
 * Registers one loader per animation asset type; each reads a JSON file into that type's record
 * and builds the asset from it. The sprite loaders are registered first, since clips and skeletons
 * refer to sprites.
 */
#include "platform/anim/AnimResources.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Resources.h"
#include "platform/render/RenderResources.h"
#include "json/JsonMapper.h"

namespace Quillane {

namespace {

template <typename TRecord> TRecord ReadRecord(const std::filesystem::path& file) {
    std::optional<std::string> text = AtomicFile::Read(file);
    // An unreadable file ends the load with an exception naming its path, so no asset is built
    // from an empty record.
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return Parse<TRecord>(*text);
}

} // namespace

void AnimResources::RegisterLoaders() {
    RenderResources::RegisterLoaders(); // clips and skeletons name sprites
    Resources::RegisterLoader<AnimationClip>({".json"}, [](const std::filesystem::path& file) {
        const auto record = ReadRecord<AnimationClipRecord>(file);
        // The record's own name wins; without one, a file "Run.json" gives "Run". The other two
        // loaders pass the file's stem to Build without looking at the record.
        return AnimationClip::Build(record, record.name.empty() ? file.stem().string() : record.name);
    });
    Resources::RegisterLoader<AnimatorController>({".json"}, [](const std::filesystem::path& file) {
        return AnimatorController::Build(ReadRecord<AnimatorControllerRecord>(file), file.stem().string());
    });
    Resources::RegisterLoader<SkeletonData>({".json"}, [](const std::filesystem::path& file) {
        return SkeletonData::Build(ReadRecord<SkeletonRecord>(file), file.stem().string());
    });
}

} // namespace Quillane
