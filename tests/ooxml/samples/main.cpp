// Writes one sample document: ooxml_samples NAME FILE ("-": standard output).

#include "sample_documents.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace zelto::ooxml;
    // Exit code 2 marks a usage error, either a wrong argument count or an unknown sample name.
    if (argc != 3) {
        std::cerr << "usage: ooxml_samples NAME FILE\n";
        return 2;
    }
    Document document;
    if (!samples::build_sample(argv[1], document)) {
        std::cerr << "unknown sample: " << argv[1] << "\n";
        return 2;
    }
    try {
        // "-" sends the package to standard output instead of a file.
        if (std::string(argv[2]) == "-") {
            document.save(std::cout);
        } else {
            document.save(argv[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
