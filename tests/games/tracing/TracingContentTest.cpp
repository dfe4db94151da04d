// The shipped letters: ids from 1 without a gap, each stroke with two anchors or more and a traceable
// length and lying on the school cursive glyph of its letter, set on the ruled baseline as the game shows
// it; the layout's pictures in the built tree.

#include "../ContentCheck.h"

#include "games/tracing/LetterCurve.h"
#include "games/tracing/WritingLettersLayout.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/VertexPath.h"
#include "progression/WritingLettersData.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Quillane {
namespace {

using TracingContentTest = BuiltContentCheck;

// One glyph of the school cursive as a mask, one pixel per letter unit, in the letters' frame: the
// baseline at y = 0, y up, the small letters 160 high.
class GlyphMask {
public:
    static constexpr float X_HEIGHT = 160;
    static constexpr float FONT_X_HEIGHT = 0.247f; // the Écolier glyphs' x-height, in ems

    GlyphMask(FT_Face face, char32_t letter) {
        if (FT_Load_Char(face, letter, FT_LOAD_RENDER) != 0) return;
        const FT_GlyphSlot slot = face->glyph;
        _left = slot->bitmap_left;
        _top = slot->bitmap_top;
        _width = static_cast<int>(slot->bitmap.width);
        _height = static_cast<int>(slot->bitmap.rows);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                _ink.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x] >= 128);
    }

    bool empty() const { return _ink.empty(); }
    // How far the point is from the glyph's ink, up to `limit` (beyond it: limit + 1).
    float Distance(Vector2 p, int limit) const {
        float best = static_cast<float>(limit + 1);
        const int cx = static_cast<int>(std::lround(p.x)) - _left;
        const int cy = _top - static_cast<int>(std::lround(p.y));
        for (int y = std::max(0, cy - limit); y <= std::min(_height - 1, cy + limit); ++y)
            for (int x = std::max(0, cx - limit); x <= std::min(_width - 1, cx + limit); ++x)
                if (_ink[static_cast<std::size_t>(y * _width + x)])
                    best = std::min(best, std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)));
        return best;
    }

private:
    int _left = 0, _top = 0, _width = 0, _height = 0;
    std::vector<bool> _ink;
};

class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::filesystem::path& file) {
        if (FT_Init_FreeType(&_library) != 0) return;
        if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
            _face = nullptr;
            return;
        }
        const double pixelsPerEm = GlyphMask::X_HEIGHT / GlyphMask::FONT_X_HEIGHT;
        FT_Set_Char_Size(_face, 0, static_cast<FT_F26Dot6>(std::lround(pixelsPerEm * 64)), 72, 72);
    }
    ~FreeTypeFace() {
        if (_face != nullptr) FT_Done_Face(_face);
        if (_library != nullptr) FT_Done_FreeType(_library);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    FT_Face get() const { return _face; }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

TEST_F(TracingContentTest, EveryLetterFromOneHasTraceableStrokes) {
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::WritingLetters);
    ASSERT_TRUE(found);
    ASSERT_GE(ids.size(), 12u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], static_cast<std::int32_t>(i + 1)) << "the letter of level N is entry N - 1";
        const auto letter = LevelData::GetLevelData<WritingLettersData>(ELevelType::WritingLetters, ids[i]);
        ASSERT_TRUE(letter) << ids[i];
        EXPECT_FALSE(letter->DisplayName.empty());
        ASSERT_FALSE(letter->Paths.empty()) << letter->AssetName();
        EXPECT_FALSE(letter->Paths[0].InputNeedsRelease) << "the first stroke never waits";
        for (const LetterPath& stroke : letter->Paths) {
            ASSERT_GE(stroke.Segments.size(), 2u) << letter->AssetName();
            EXPECT_GT(LetterCurve(stroke, 1).length(), 10) << letter->AssetName();
        }
    }
}

// Every stroke follows the glyph's pen: no point of it farther from the glyph's ink than a child's finger
// is wide on the stroke, with the letter placed on the ruled lines as the game places it (the lines move
// by half of -400 - Offset.y and their baseline is 80 below the centre, where the curves' bounds are
// centred).
TEST_F(TracingContentTest, EveryStrokeLiesOnItsLettersGlyph) {
    constexpr int TOLERANCE = 16; // letter units; the traced line is about 36 wide
    FontLibrary fonts(Resources::root());
    const std::filesystem::path file = fonts.FileOf("Ecolier", false);
    ASSERT_FALSE(file.empty()) << "the school cursive font";
    FreeTypeFace face(file);
    ASSERT_NE(face.get(), nullptr) << file;
    const auto [found, ids] = LevelData::GetLevelIndexes(ELevelType::WritingLetters);
    ASSERT_TRUE(found);
    for (std::int32_t id : ids) {
        const auto letter = LevelData::GetLevelData<WritingLettersData>(ELevelType::WritingLetters, id);
        ASSERT_TRUE(letter && !letter->DisplayName.empty()) << id;
        const GlyphMask glyph(face.get(), static_cast<unsigned char>(letter->DisplayName[0]));
        ASSERT_FALSE(glyph.empty()) << letter->DisplayName;
        std::vector<VertexPath> curves;
        float top = -1e9f, bottom = 1e9f;
        for (const LetterPath& stroke : letter->Paths) {
            curves.push_back(LetterCurve(stroke, letter->_scale));
            top = std::max(top, curves.back().bounds().yMax());
            bottom = std::min(bottom, curves.back().bounds().yMin());
        }
        const float shift = (-400 - letter->Offset.y) / 2;
        const float baseline = top - (top - bottom) / 2 + shift - 80;
        for (std::size_t k = 0; k < curves.size(); ++k) {
            float worst = 0;
            Vector2 where;
            for (const Vector2& v : curves[k].vertices()) {
                const Vector2 p{v.x, v.y - baseline};
                if (const float d = glyph.Distance(p, TOLERANCE); d > worst) worst = d, where = p;
            }
            EXPECT_LE(worst, TOLERANCE)
                << letter->DisplayName << " stroke " << k + 1 << " leaves the glyph near ("
                << std::lround(where.x) << ", " << std::lround(where.y) << ")";
        }
    }
}

TEST_F(TracingContentTest, TheLayoutAndItsPicturesExist) {
    const auto layout = Resources::Load<WritingLettersLayout>(WritingLettersLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(ContentExists(picture, {".svg"})) << picture;
    EXPECT_FALSE(layout->tools.inks.empty());
}

} // namespace
} // namespace Quillane
