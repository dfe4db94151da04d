// Renders an SVG to a PNG: svgrender IN.svg OUT.png --width W [--height H].
#include "svgrender/SvgRaster.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <exception>
#include <iostream>

// Settles the size in pixels, rasterizes the SVG once and writes the PNG.
int main(int argc, char** argv) {
    CLI::App app{"Renders an SVG to a PNG"};
    std::string input, output;
    int width = 0, height = 0;
    app.add_option("input", input, "SVG file")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "PNG file")->required();
    app.add_option("--width", width, "width in pixels (default: the document's)")->check(CLI::PositiveNumber);
    app.add_option("--height", height, "height in pixels (default: from the width and the aspect ratio)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    try {
        const Quillane::Tools::SvgRaster svg(input);
        // Zero means the option was not given, since PositiveNumber refuses a zero from the user.
        // The width must be settled first because the height is derived from it: a 300 by 200
        // document with --width 600 gets 600 * 200 / 300 = 400. With only --height 100 the width
        // stays at the document's 300. SvgRaster refuses a zero width, so the division is defined.
        if (width == 0) width = static_cast<int>(std::lround(svg.Width()));
        if (height == 0) height = static_cast<int>(std::lround(width * svg.Height() / svg.Width()));
        const auto surface = svg.Rasterize(width, height);
        if (cairo_surface_write_to_png(surface.get(), output.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::cerr << "svgrender: cannot write " << output << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "svgrender: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
