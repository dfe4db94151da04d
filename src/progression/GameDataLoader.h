#pragma once

#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "json/JsonMapper.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace Quillane {

// Teaches Resources to read a level content record and to give it its asset name (the file's stem).
// An unreadable record is logged with its path and loads as nothing.
template <class T> void RegisterGameDataLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<T>({".json"}, [](const std::filesystem::path& file) -> std::shared_ptr<T> {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            try {
                auto record = std::make_shared<T>(Parse<T>(text.str()));
                record->SetAssetName(file.stem().string());
                return record;
            } catch (const std::exception& error) {
                Log::Error("Level record {} unreadable: {}", file.string(), error.what());
                return nullptr;
            }
        });
        return true;
    }();
    (void)registered;
}

} // namespace Quillane
