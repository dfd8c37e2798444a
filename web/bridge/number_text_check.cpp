// The number texts' hard cases, run by node in the browser's build.
#include <cstdio>

#include "tests/state/number_text_cases.h"

int main() {
    const auto faults = kontio::number_text_cases::faults();
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    std::printf("%s\n", faults.empty() ? "all number texts as on the desktop"
                                       : "number texts differ from the desktop's");
    return faults.empty() ? 0 : 1;
}
