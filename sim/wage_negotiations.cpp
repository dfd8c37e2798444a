// Wage negotiations.
#include "sim/wage_negotiations.h"

namespace kontio {

void negotiateWages(Game& /*game*/) {}

}  // namespace kontio
