#pragma once
// The own cup day passes its day until it is built (declared with the other
// cup days).
#include "dayengine/days/cupdays.h"
