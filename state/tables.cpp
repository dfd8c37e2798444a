// Name lookups of the goods and the kinds of help.
#include "state/tables.h"

namespace kontio {

std::optional<Product> productNamed(std::string_view name) {
    for (const auto& p : kProducts)
        if (p.name == name) return p.product;
    return std::nullopt;
}

std::optional<WorkerType> workerNamed(std::string_view name) {
    for (const auto& w : kWorkers)
        if (w.name == name) return w.type;
    return std::nullopt;
}

}  // namespace kontio
