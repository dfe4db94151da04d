// Draws the splash animation and encodes it as an H.264 MP4 for the game's first scene.
#include "splashgen/SplashAnimation.h"
#include "splashgen/VideoEncoder.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>

// Draws all frames on one surface, then either saves a single PNG or feeds the encoder. Failures
// inside the try block end as a message and exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"Draws and encodes the splash video"};
    std::string mascotPath, fontPath, output, still;
    int width = 1280, height = 720, fps = 30;
    // Negative means no still was asked for, so --still 0 does write the first frame.
    double stillTime = -1;
    app.add_option("--mascot", mascotPath, "the mascot's SVG")->required()->check(CLI::ExistingFile);
    app.add_option("--font", fontPath, "the title's font file")->required()->check(CLI::ExistingFile);
    app.add_option("--out", output, "the MP4 to write")->required();
    app.add_option("--width", width)->check(CLI::Range(16, 3840));
    app.add_option("--height", height)->check(CLI::Range(16, 2160));
    app.add_option("--fps", fps)->check(CLI::Range(1, 120));
    app.add_option("--still", stillTime, "write only the frame at this time, as a PNG at --out");
    // Returns from main itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        const Quillane::Tools::SvgRaster mascot(mascotPath);
        const Quillane::Tools::TitleFont font(fontPath);
        // Holds references to mascot and font, which are declared first and so destroyed after it.
        const Quillane::Tools::SplashAnimation animation(mascot, font, width, height);
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        // The surface is reused without clearing, since Draw starts by painting the whole
        // background. The flush completes pending drawing before the pixels are read directly.
        const auto drawAt = [&](double t) {
            cairo_t* cairo = cairo_create(surface.get());
            animation.Draw(cairo, t);
            cairo_destroy(cairo);
            cairo_surface_flush(surface.get());
        };
        if (stillTime >= 0) {
            drawAt(stillTime);
            return cairo_surface_write_to_png(surface.get(), output.c_str()) == CAIRO_STATUS_SUCCESS ? 0 : 1;
        }
        Quillane::Tools::VideoEncoder encoder(output, width, height, fps);
        // At 30 fps this gives 75 frames, the last drawn at 74 / 30, about 2.47 s. Where the
        // product is not whole it is rounded: 62.5 at 25 fps becomes 63.
        const int frames = static_cast<int>(std::lround(animation.DurationSeconds() * fps));
        for (int frame = 0; frame < frames; ++frame) {
            // Time comes from the frame number rather than a running sum, so rounding errors do
            // not build up.
            drawAt(static_cast<double>(frame) / fps);
            encoder.Write(cairo_image_surface_get_data(surface.get()),
                          cairo_image_surface_get_stride(surface.get()));
        }
        // If an exception skips this call, the encoder's destructor aborts and the output path is
        // left untouched.
        encoder.Finish();
    } catch (const std::exception& error) {
        std::cerr << "splashgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
