#include "mGlobals.h"

namespace tessik {

EditorGlobals mGlobals;

} // namespace tessik
