// Checks the built content tree and writes the count of levels per phoneme group and activity.
// Usage: contentaudit --content BUILT_DIR --source CONTENT_SOURCE_DIR --report FILE
// Every fault is printed as "file: reason" and fails the run; the report is written only when none is found.
#include "common/AtomicFile.h"
#include "contentaudit/ContentAudit.h"

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    std::filesystem::path content, source, report;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--content")
            content = argv[i + 1];
        else if (option == "--source")
            source = argv[i + 1];
        else if (option == "--report")
            report = argv[i + 1];
    }
    if (content.empty() || source.empty() || report.empty() || argc != 7) {
        std::cerr << "usage: contentaudit --content BUILT_DIR --source CONTENT_SOURCE_DIR --report FILE\n";
        return 2;
    }
    const Quillane::Tools::ContentTree tree(content, source);
    Quillane::Tools::ContentAudit audit(tree);
    audit.Run();
    for (const Quillane::Tools::ContentFault& warning : audit.Warnings())
        std::cerr << warning.file << ": warning: " << warning.reason << '\n';
    for (const Quillane::Tools::ContentFault& fault : audit.Faults())
        std::cerr << fault.file << ": " << fault.reason << '\n';
    std::error_code ignored;
    if (!audit.Faults().empty()) {
        std::filesystem::remove(report, ignored);
        std::cerr << audit.Faults().size() << " content fault(s)\n";
        return 1;
    }
    Quillane::Tools::AtomicFile::Write(report, audit.Report().Markdown());
    return 0;
}
