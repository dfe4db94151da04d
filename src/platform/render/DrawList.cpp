/*
 * Records drawing commands in order, pooling the geometry of all of them in one vertex and one
 * index array, with each command holding its ranges.
 */
#include "platform/render/DrawList.h"

namespace Quillane {

void DrawList::Clear() {
    _commands.clear();
    _textures.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Add(Command command, const Texture* texture) {
    if (texture != nullptr && *texture) {
        command.textureId = texture->id();
        command.textureVersion = texture->version();
    }
    // Both vectors grow together, even without a texture, so that i finds a command and its
    // texture alike.
    _commands.push_back(command);
    _textures.push_back(texture != nullptr ? *texture : Texture{});
}

void DrawList::AddGeometry(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    Command command;
    command.kind = Kind::Geometry;
    // Taken before the inserts, so the range starts at the old end: with 4 vertices pooled, 3 more
    // get firstVertex 4. Index values are stored as given, not shifted by firstVertex.
    command.firstVertex = static_cast<int>(_vertices.size());
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = static_cast<int>(_indices.size());
    command.indexCount = static_cast<int>(indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    Add(command, texture);
}

} // namespace Quillane
