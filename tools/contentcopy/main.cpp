// Checks one content source and copies it to its place in the built content tree.
#include "common/AtomicFile.h"
#include "contentcopy/ContentValidator.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: contentcopy SOURCE DESTINATION\n";
        return 2;
    }
    try {
        const std::string bytes = Quillane::Tools::AtomicFile::Read(argv[1]);
        const std::string fault = Quillane::Tools::ContentValidator::Check(argv[1], bytes);
        if (!fault.empty()) {
            std::cerr << argv[1] << ": " << fault << '\n';
            return 1;
        }
        Quillane::Tools::AtomicFile::Write(argv[2], bytes);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
