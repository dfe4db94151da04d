/*
 * Draws PDF pages with cairo into a string, so tests need no PDF files on disk. MakeTestPdf places
 * each line at TestPdfLineTop, which tests also call to predict where words are. Apostrophes are
 * drawn in their typographic form; ShowWithText can make the text layer say something else than
 * the glyphs show.
 */
#include "TestPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <stdexcept>

namespace Quillane::Testing {

namespace {

// Left and top margin in points.
constexpr double MARGIN = 40;
constexpr const char* APOSTROPHE = "'";
constexpr const char* TYPOGRAPHIC_APOSTROPHE = "\xE2\x80\x99";
// One character, like the apostrophe it stands for, so the drawn and the written text keep equal
// character counts, as ShowWithText requires.
constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

// Cairo calls this repeatedly as the PDF is produced; closure is the string being filled.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The search resumes after the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, or the loop would keep inserting.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Draws shown's glyphs while the text layer reads said: one cluster per character, so both must
// have the same number of characters.
void ShowWithText(cairo_t* cr, const std::string& shown, const std::string& said) {
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, y, shown.c_str(), -1, &glyphs, &glyphCount,
                                     &clusters, &clusterCount, &flags);
    std::vector<cairo_text_cluster_t> saidClusters;
    for (std::size_t i = 0; i < said.size();) {
        const unsigned char lead = static_cast<unsigned char>(said[i]);
        // The first byte of a UTF-8 character tells its length: 0xC3, which starts é, gives 2, and
        // 0xEF, which starts U+FFFD, gives 3.
        const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        saidClusters.push_back({bytes, 1});
        i += static_cast<std::size_t>(bytes);
    }
    // A ligature, for example, would give fewer glyphs than characters and break the pairing.
    if (static_cast<int>(saidClusters.size()) != glyphCount)
        throw std::logic_error("one glyph per character");
    // Glyphs come from shown, text and clusters from said: each cluster ties one character's bytes
    // to one glyph.
    cairo_show_text_glyphs(cr, said.c_str(), -1, glyphs, glyphCount, saidClusters.data(),
                           static_cast<int>(saidClusters.size()), cairo_text_cluster_flags_t{});
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
}

} // namespace

double TestPdfLineTop(int line, const TestPdfOptions& options) {
    // At the default size of 28 lines are 44.8 points apart: 40, 84.8, 129.6.
    return MARGIN + options.fontSize * 1.6 * line;
}

std::string MakeTestPdf(const std::vector<TestPdfPage>& pages, const TestPdfOptions& options) {
    std::string bytes;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(&Append, &bytes, options.width, options.height);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, options.fontSize);
    for (const TestPdfPage& page : pages) {
        // Drawn before the text, which overlaps it and so stays on top.
        if (page.redSquare) {
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_rectangle(cr, 50, 50, 100, 100);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            cairo_move_to(cr, MARGIN, TestPdfLineTop(static_cast<int>(i), options) + options.fontSize);
            const std::string shown = Replaced(page.lines[i], APOSTROPHE, TYPOGRAPHIC_APOSTROPHE);
            if (options.apostropheAsReplacement)
                ShowWithText(cr, shown, Replaced(page.lines[i], APOSTROPHE, REPLACEMENT));
            else
                cairo_show_text(cr, shown.c_str());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes the rest of the PDF through Append, so it has to happen before bytes is
    // returned.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace Quillane::Testing
