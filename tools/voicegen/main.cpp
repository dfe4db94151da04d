// Generates the voice clips of one or more voice tables into the content tree, or, with --prune, removes the
// clips that none of the given tables lists any more.
#include "voicegen/ClipPruner.h"
#include "voicegen/VoiceGenerator.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Generates French voice clips from voice tables with espeak-ng"};
    std::string contentRoot, stampRoot;
    std::vector<std::string> tables;
    bool quiet = false, prune = false;
    app.add_option("--content", contentRoot, "root of the built content tree")->required();
    app.add_option("--stamps", stampRoot, "folder of the per-clip stamps")->required();
    app.add_flag("--quiet", quiet, "print nothing when all goes well");
    app.add_flag("--prune", prune, "remove the generated clips that no given table lists (give every table)");
    app.add_option("tables", tables, "voice tables (voices.tsv)")->required()->check(CLI::ExistingFile);
    // Returns from main by itself on --help or a bad argument, so nothing below runs with
    // incomplete options.
    CLI11_PARSE(app, argc, argv);
    try {
        if (prune) {
            // The paths of all tables are gathered before anything is removed. A table that fails
            // to parse throws here, leaving the clips untouched, and a clip listed in several
            // tables counts once.
            std::set<std::string> listed;
            for (const std::string& table : tables)
                for (const auto& line : Quillane::Tools::VoiceTable::Load(table))
                    listed.insert(line.clipPath);
            const int removed = Quillane::Tools::ClipPruner::Prune(contentRoot, stampRoot, listed);
            // Removals are reported even with --quiet; only a count of zero is silenced.
            if (!quiet || removed > 0)
                std::cout << "voicegen: removed " << removed << " clip(s) no table lists\n";
            return 0;
        }
        // Declared before the generator, which keeps a reference to it, so it is destroyed after
        // it. Both serve every table of the run.
        Quillane::Tools::SpeechSynthesizer synthesizer(Quillane::Tools::VoiceSettings{});
        Quillane::Tools::VoiceGenerator generator(contentRoot, stampRoot, synthesizer);
        // Tables are handled in the order given. The first fault ends the run with exit code 1,
        // and later tables are not reached.
        for (const std::string& table : tables) {
            const auto report = generator.Run(table);
            if (!quiet)
                std::cout << table << ": " << report.generated << " clip(s) generated, " << report.upToDate
                          << " up to date\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "voicegen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
