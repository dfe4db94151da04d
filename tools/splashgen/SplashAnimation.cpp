/*
 * Paints one frame of the splash from the time alone, so frames can be drawn in any order. Draw
 * lays down background, confetti, mascot and title, later parts covering earlier ones, on a stage
 * scaled to the frame. Each part turns t, in seconds, into its own progress through Easing windows
 * with different starts, which staggers the movements. The mascot is built from layers of one SVG,
 * its tail and arm turned about points given in the document's own units.
 */
#include "splashgen/SplashAnimation.h"

#include "splashgen/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Quillane::Tools {

namespace {

struct Rgb {
    double r, g, b;
};

// Splits 0xRRGGBB into cairo's 0 to 1 range: 0xFBF5E9 gives 251, 245 and 233, each over 255.
constexpr Rgb Hex(unsigned value) {
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

constexpr Rgb CREAM = Hex(0xFBF5E9);
constexpr Rgb INK = Hex(0x1E2340);
// Title letters take the darker colours of the palette, readable on cream.
constexpr std::array<Rgb, 8> LETTER_COLOURS = {Hex(0xF44063), Hex(0x8856D8), Hex(0x4198D8), Hex(0x6BAA43),
                                               Hex(0xEF4B96), Hex(0xF44063), Hex(0x8856D8), Hex(0x4198D8)};
constexpr const char* TITLE = "Quillane";

struct Dot {
    double x, y, radius;
    Rgb colour;
};
// Soft round confetti around the stage, placed by hand so the frame stays balanced.
constexpr std::array<Dot, 10> CONFETTI = {{{170, 150, 22, Hex(0xEFDA1C)},
                                           {300, 420, 14, Hex(0xEF4B96)},
                                           {140, 560, 18, Hex(0x6BAA43)},
                                           {380, 120, 12, Hex(0x4198D8)},
                                           {1110, 170, 20, Hex(0x8856D8)},
                                           {980, 430, 14, Hex(0xFFA300)},
                                           {1150, 540, 22, Hex(0x4198D8)},
                                           {900, 110, 12, Hex(0xF44063)},
                                           {250, 270, 9, Hex(0xFFA300)},
                                           {1030, 300, 9, Hex(0x6BAA43)}}};

constexpr double MASCOT_HEIGHT = 430; // pixels, at 720 lines
constexpr double MASCOT_FEET_Y = 500;
constexpr double TITLE_SIZE = 120;
constexpr double TITLE_BASELINE_Y = 640;

} // namespace

// Keeps references to the mascot and the font, so both must outlive the animation.
SplashAnimation::SplashAnimation(const SvgRaster& mascot, const TitleFont& font, int width, int height)
    : _mascot(mascot), _font(font), _width(width), _height(height) {
}

void SplashAnimation::Draw(cairo_t* cairo, double t) const {
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, CREAM.r, CREAM.g, CREAM.b);
    cairo_paint(cairo);
    // The stage is laid out for 1280 × 720 and scaled to the frame.
    cairo_scale(cairo, _width / 1280.0, _height / 720.0);
    DrawConfetti(cairo, t);
    DrawMascot(cairo, t);
    DrawTitle(cairo, t);
    cairo_restore(cairo);
}

void SplashAnimation::DrawConfetti(cairo_t* cairo, double t) const {
    for (std::size_t i = 0; i < CONFETTI.size(); ++i) {
        const Dot& dot = CONFETTI[i];
        // Dot i starts 0.06 s after the one before: the first grows from 0.3 to 0.7 s, the tenth
        // from 0.84 to 1.24 s. Its radius passes its full size by about a tenth before settling.
        const double grow = Easing::OutBack(Easing::Window(t, 0.3 + 0.06 * static_cast<double>(i), 0.4));
        // One up-and-down cycle takes 2.5 s, the length of the animation, so a dot ends at the
        // height where it began. The i / 7 shift keeps neighbours out of step.
        const double drift = 6 * std::sin(2 * std::numbers::pi * (t / 2.5 + static_cast<double>(i) / 7));
        cairo_set_source_rgba(cairo, dot.colour.r, dot.colour.g, dot.colour.b, 0.55);
        cairo_arc(cairo, dot.x, dot.y + drift, dot.radius * grow, 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
    }
}

void SplashAnimation::DrawTurnedLayer(cairo_t* cairo, const std::string& id, double pivotX, double pivotY,
                                      double angle) const {
    cairo_save(cairo);
    // cairo applies these to the drawing in reverse: the pivot moves to the origin, the layer
    // turns there, then the pivot moves back. The pivot itself stays still.
    cairo_translate(cairo, pivotX, pivotY);
    cairo_rotate(cairo, angle * std::numbers::pi / 180);
    cairo_translate(cairo, -pivotX, -pivotY);
    _mascot.Render(cairo, 0, 0, _mascot.Width(), _mascot.Height(), id);
    cairo_restore(cairo);
}

void SplashAnimation::DrawMascot(cairo_t* cairo, double t) const {
    const double pop = Easing::OutBack(Easing::Window(t, 0.0, 0.55));
    // A zero scale has no inverse and would put the cairo context into an error state that stops
    // later drawing.
    if (pop <= 0) return;
    // A little squash on landing, then a gentle breathing.
    const double squash = 1 + 0.06 * std::sin(std::numbers::pi * Easing::Window(t, 0.45, 0.3)) +
                          0.015 * std::sin(2 * std::numbers::pi * t / 1.2);
    const double scale = MASCOT_HEIGHT / _mascot.Height();
    cairo_save(cairo);
    // Puts the bottom centre of the document at the feet's place, so growing and squashing leave
    // the feet where they stand.
    cairo_translate(cairo, 640, MASCOT_FEET_Y);
    // Width is multiplied by squash and height divided by it, which keeps the area: at 1.06 the
    // mascot is 6% wider and about 6% lower.
    cairo_scale(cairo, pop * scale * squash, pop * scale / squash);
    cairo_translate(cairo, -_mascot.Width() / 2, -_mascot.Height());

    const double wag = 7 * std::sin(2 * std::numbers::pi * t / 0.9);
    // The tail goes first so the body covers where they overlap; the arm comes last, in front.
    DrawTurnedLayer(cairo, "#tail", 150, 400, wag);
    _mascot.Render(cairo, 0, 0, _mascot.Width(), _mascot.Height(), "#body");
    // Three waves, growing in and fading out, around the shoulder marked in the art.
    const RsvgRectangle pivot = _mascot.Bounds("#arm-pivot");
    // Runs from 0.5 to 2.3 s. The envelope is 0 at both ends, so the arm starts and stops without
    // a jump. At t = 0.95, waving is 0.25, the envelope about 0.71 and the third sine -1, giving
    // about 15.6 degrees.
    const double waving = Easing::Window(t, 0.5, 1.8);
    const double envelope = std::sin(std::numbers::pi * waving);
    const double wave = -22 * envelope * std::sin(2 * std::numbers::pi * 3 * waving);
    DrawTurnedLayer(cairo, "#arm-wave", pivot.x + pivot.width / 2, pivot.y + pivot.height / 2, wave);
    cairo_restore(cairo);
}

void SplashAnimation::DrawTitle(cairo_t* cairo, double t) const {
    cairo_set_font_face(cairo, _font.Face());
    cairo_set_font_size(cairo, TITLE_SIZE);
    cairo_text_extents_t whole;
    cairo_text_extents(cairo, TITLE, &whole);
    double penX = 640 - whole.x_advance / 2;
    // Takes one byte as one letter, which holds while TITLE is plain ASCII; a multi-byte UTF-8
    // character would be cut apart.
    for (int i = 0; TITLE[i] != '\0'; ++i) {
        const char letter[2] = {TITLE[i], '\0'};
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, letter, &extents);
        const double pop = Easing::OutBack(Easing::Window(t, 0.45 + 0.08 * i, 0.3));
        if (pop > 0) {
            // The centre of the letter's inked box, not its pen position, so the letter grows
            // about its own middle. y_bearing is negative for ink above the baseline.
            const double centreX = penX + extents.x_bearing + extents.width / 2;
            const double centreY = TITLE_BASELINE_Y + extents.y_bearing + extents.height / 2;
            cairo_save(cairo);
            // The letter rises from 30 units below its place; when pop peaks near 1.1 it goes
            // about 3 units above it.
            cairo_translate(cairo, centreX, centreY + 30 * (1 - pop));
            cairo_scale(cairo, pop, pop);
            cairo_translate(cairo, -centreX, -centreY);
            cairo_move_to(cairo, penX, TITLE_BASELINE_Y);
            cairo_text_path(cairo, letter);
            const Rgb& colour = LETTER_COLOURS[static_cast<std::size_t>(i) % LETTER_COLOURS.size()];
            cairo_set_source_rgb(cairo, colour.r, colour.g, colour.b);
            // Keeps the path so the outline below strokes the same shape.
            cairo_fill_preserve(cairo);
            cairo_set_source_rgba(cairo, INK.r, INK.g, INK.b, 0.85);
            cairo_set_line_width(cairo, 5);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
            cairo_restore(cairo);
        }
        // Advances even for a letter not yet visible, so the letters already shown never shift.
        penX += extents.x_advance;
    }
}

} // namespace Quillane::Tools
