// The hired workers' day.
#include "sim/production.h"

namespace kontio {

void runProduction(Game& /*game*/, std::int64_t /*stockSum*/) {}

}  // namespace kontio
