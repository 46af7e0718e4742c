#include "model/rectifier_state.h"

namespace Module1 {

RectifierRecord RectifierState;

} // namespace Module1
