// Random events.
#include "sim/random_events.h"

namespace kontio {

std::string_view relativeName(int /*draw*/) { return {}; }

void rollRandomEvents(Game& /*game*/) {}

}  // namespace kontio
