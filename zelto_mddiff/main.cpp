// Command-line entry of zelto_mddiff; the converter itself is still to come.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "-v") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        std::printf("zelto_mddiff %s\n", ZELTO_VERSION);
        return 0;
    }
    std::fprintf(stderr, "usage: zelto_mddiff --version\n");
    return 2;
}
