/*
 * Registers one loader per asset type with Resources, each choosing between vector and PNG
 * decoding by the file's extension. The loaders turn an empty result into a null pointer, so a
 * failed load never yields a shared but empty asset.
 */
#include "platform/render/RenderResources.h"

#include <memory>

#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgImage.h"

namespace Quillane {

namespace {

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) {
    Texture texture = IsSvg(file) ? Texture::FromSvgFile(file, 0, 0) : Texture::FromPngFile(file);
    return texture ? std::make_shared<Texture>(std::move(texture)) : nullptr;
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file) {
    Sprite sprite;
    if (IsSvg(file)) {
        // The sprite is made from the SVG image itself rather than from a texture of fixed size,
        // unlike in LoadTexture.
        sprite = Sprite::Create(SvgImage::FromFile(file));
    } else if (Texture texture = Texture::FromPngFile(file)) {
        sprite = Sprite::Create(std::move(texture));
    }
    return sprite ? std::make_shared<Sprite>(std::move(sprite)) : nullptr;
}

} // namespace

void RenderResources::RegisterLoaders() {
    Resources::RegisterLoader<Texture>({".png", ".svg"}, LoadTexture);
    Resources::RegisterLoader<SvgImage>({".svg"}, SvgImage::FromFile);
    Resources::RegisterLoader<Sprite>({".svg", ".png"}, LoadSprite);
}

} // namespace Quillane
