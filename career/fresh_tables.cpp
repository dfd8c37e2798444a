// Puts the three top-ten tables into an installation folder: a fresh table
// wherever one is missing or damaged, and the played ones left as they are.
#include <cstdio>

#include "career/top_ten.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <installation folder>\n", argv[0]);
        return 2;
    }
    const kontio::Installation install(kontio::pathFromUtf8(argv[1]));
    if (!kontio::ensureTopTenTables(install)) {
        std::fprintf(stderr, "the top-ten tables could not be written under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
