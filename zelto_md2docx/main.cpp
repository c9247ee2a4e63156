// Command-line entry of zelto_md2docx; the converter itself is still to come.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "-v") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        std::printf("zelto_md2docx %s\n", ZELTO_VERSION);
        return 0;
    }
    std::fprintf(stderr, "usage: zelto_md2docx --version\n");
    return 2;
}
