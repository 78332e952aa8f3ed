#include "mGlobals.h"

EditorGlobals mGlobals;
