#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace Quillane {

// One frame's drawing as the SDL renderer recorded it, in the values SDL takes. Kept after the frame
// is shown, so that a frame drawing exactly what is already on screen is neither drawn nor shown again:
// the comparison is what tells an idle screen from a changing one, whatever changed it.
class DrawList {
public:
    struct Rgba8 {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        friend bool operator==(Rgba8, Rgba8) = default;
    };
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;
        friend bool operator==(IntRect, IntRect) = default;
    };
    struct FloatRect {
        float x = 0, y = 0, w = 0, h = 0;
        friend bool operator==(FloatRect, FloatRect) = default;
    };
    // Laid out as SDL_Vertex, so geometry goes to SDL as it is.
    struct Vertex {
        float x = 0, y = 0;
        Rgba8 color;
        float u = 0, v = 0;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    enum class Kind : std::uint8_t { Clear, Copy, Fill, Geometry, Clip, Target };
    struct Command {
        Kind kind = Kind::Clear;
        // Copy: 1 mirrored left to right, 2 upside down.
        std::uint8_t flip = 0;
        // Clear and Fill: the colour; Copy: the tint.
        Rgba8 color;
        // Copy, Geometry, Target: what the texture was when recorded (id 0: none, or the screen).
        std::uint64_t textureId = 0;
        std::uint32_t textureVersion = 0;
        // Copy: the texture pixels shown; Clip: the clip rectangle (w < 0: no clip).
        IntRect source;
        // Copy and Fill: output pixels.
        FloatRect destination;
        // Geometry: its range of vertices and indices.
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        friend bool operator==(const Command&, const Command&) = default;
    };

    void Clear();
    // texture may be null (fills, plain geometry, the screen as target).
    void Add(Command command, const Texture* texture = nullptr);
    void AddGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    std::size_t size() const { return _commands.size(); }
    const Command& operator[](std::size_t i) const { return _commands[i]; }
    // The texture of command i (empty when it has none).
    const Texture& texture(std::size_t i) const { return _textures[i]; }
    std::span<const Vertex> vertices(const Command& c) const {
        return std::span(_vertices).subspan(c.firstVertex, c.vertexCount);
    }
    std::span<const int> indices(const Command& c) const {
        return std::span(_indices).subspan(c.firstIndex, c.indexCount);
    }

    // The same drawing: the same commands over the same textures in the same states.
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a._commands == b._commands && a._vertices == b._vertices && a._indices == b._indices;
    }

private:
    std::vector<Command> _commands;
    std::vector<Texture> _textures; // one per command, kept alive until the list is cleared
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Quillane
