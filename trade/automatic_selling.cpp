// Automatic selling of the ticked goods and buying of feed.
#include "trade/automatic_selling.h"

namespace kontio {

// The selling itself arrives with the products screen; the day already calls
// it on the right days.
void runAutomaticSelling(Game& /*game*/) {}

}  // namespace kontio
