// Draws one PDF page the way the book reader does (the document opened from bytes, the page drawn at
// 1024 pixels high to RGBA) and with poppler's own command, pdftoppm, at the same size, several
// times each, and prints the medians and their ratio: of the whole call, and of the drawing alone
// (pdftoppm's time less that of the same command drawing a 1 x 1 picture). Exits 2 when the drawing
// takes more than 1.1 times pdftoppm's.
//
// Usage: quillane_pdf_render_bench [FILE.pdf|- [PAGE [RUNS]]]  (PAGE counts from 1; without a file
// or with -, a made-up page of text and shapes)
#include "TestPdf.h"
#include "platform/media/PdfDocument.h"
#include "platform/media/PdfPageRenderer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string MadeUpBook() {
    using Quillane::Testing::TestPdfPage;
    std::vector<std::string> lines;
    for (const char* line : {"Il était une fois un petit lapin", "qui aimait les carottes du jardin.",
                             "Chaque matin, il sautait, sautait,", "et l'herbe mouillée brillait.",
                             "Le soleil se levait derrière", "la colline aux mille fleurs."})
        lines.push_back(line);
    return Quillane::Testing::MakeTestPdf({TestPdfPage{lines, true}});
}

// pdftoppm drawing the page at width x height into a PPM file; false when it could not run.
bool RunPdftoppm(const std::string& pdf, int page, int width, int height, const std::string& out) {
    const std::string p = std::to_string(page), w = std::to_string(width), h = std::to_string(height);
    std::vector<std::string> args = {"pdftoppm", "-f",          p, "-l",          p,   "-scale-to-x",
                                     w,          "-scale-to-y", h, "-singlefile", pdf, out};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int Bench(int argc, char** argv) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("pdfbench-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const bool madeUp = argc <= 1 || std::string(argv[1]) == "-";
    const std::string path = madeUp ? (scratch / "book.pdf").string() : argv[1];
    if (madeUp) std::ofstream(path, std::ios::binary) << MadeUpBook();
    const int page = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const int runs = argc > 3 ? std::max(3, std::atoi(argv[3])) : 15;
    const std::string bytes = ReadFile(path);

    const auto document = Quillane::PdfDocument::Open(bytes);
    const Quillane::PdfSize size = document->PageSize(page - 1);
    const int height = 1024;
    const int width = static_cast<int>(std::lround(size.width / size.height * height));

    std::vector<double> ours, oursDrawOnly, theirs, theirStart;
    for (int i = 0; i < runs; ++i) {
        Clock::time_point start = Clock::now();
        Quillane::PdfPageRenderer renderer(std::make_shared<const std::string>(bytes));
        const Clock::time_point opened = Clock::now();
        const Quillane::RgbaPicture picture = renderer.Render(page - 1, width, height);
        ours.push_back(Milliseconds(start));
        oursDrawOnly.push_back(Milliseconds(opened));
        if (picture.width != width || picture.height != height) return 1;

        start = Clock::now();
        if (!RunPdftoppm(path, page, width, height, (scratch / "page").string())) {
            std::fprintf(stderr, "pdftoppm could not run (Debian package poppler-utils)\n");
            return 1;
        }
        theirs.push_back(Milliseconds(start));
        // The same command for a 1 x 1 picture: its start, reading and writing without the drawing.
        start = Clock::now();
        RunPdftoppm(path, page, 1, 1, (scratch / "dot").string());
        theirStart.push_back(Milliseconds(start));
    }
    std::filesystem::remove_all(scratch);
    const double theirDrawing = Median(theirs) - Median(theirStart);
    const double ratio = Median(oursDrawOnly) / theirDrawing;
    std::printf("page %d of %s at %d x %d, %d runs each (medians)\n", page,
                madeUp ? "a made-up book" : argv[1], width, height, runs);
    std::printf("reader: %.2f ms (opening %.2f + drawing %.2f)\n", Median(ours),
                Median(ours) - Median(oursDrawOnly), Median(oursDrawOnly));
    std::printf("pdftoppm: %.2f ms (process, opening, drawing, writing the PPM); drawing alone about %.2f ms "
                "(less the same command at 1 x 1)\n",
                Median(theirs), theirDrawing);
    std::printf("whole call, reader / pdftoppm: %.2f\n", Median(ours) / Median(theirs));
    std::printf("drawing, reader / pdftoppm: %.2f (target <= 1.10)\n", ratio);
    return ratio <= 1.10 ? 0 : 2;
}

int main(int argc, char** argv) {
    try {
        return Bench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillane_pdf_render_bench: %s\n", error.what());
        return 1;
    }
}
