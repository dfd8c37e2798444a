// Lists the catalogue entries that no test has shown. Each process that looks
// up a text with KONTIO_SHOWN_LOG set writes the entries it returned into a
// file of that folder (see translate()); this program reads them all and
// fails, naming each entry of each built-in catalogue that none of them holds.
//
//   shown_entries_check <folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "state/translation.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shown_entries_check <folder of the shown logs>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::set<std::string> shown;
    std::size_t logs = 0;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() != ".log") continue;
        ++logs;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) shown.insert(line);
    }
    if (error || logs == 0) {
        std::cerr << "shown_entries_check: no logs in " << folder << " (run the tests with "
                  << "KONTIO_SHOWN_LOG=" << folder << ")\n";
        return 2;
    }
    std::size_t never = 0, entries = 0;
    for (const kontio::BuiltInCatalogue& c : kontio::builtInCatalogues()) {
        for (const kontio::TextEntry& e : kontio::readCatalogue(c.text)) {
            ++entries;
            const std::string line = kontio::shownLogLine(e.context, e.finnish);
            if (shown.count(line)) continue;
            if (never++ == 0)
                std::cerr << "Entries of the catalogues that no test has shown (give each a test "
                             "that meets it in that language):\n";
            std::cerr << "  " << c.language << ": "
                      << (e.context.empty() ? "" : "[" + e.context + "] ")
                      << line.substr(line.find('\t') + 1) << "\n";
        }
    }
    if (never > 0) {
        std::cerr << never << " of " << entries << " entries never shown (" << logs
                  << " logs read)\n";
        return 1;
    }
    std::cout << "Every one of the " << entries << " entries was shown (" << logs
              << " logs read)\n";
    return 0;
}
