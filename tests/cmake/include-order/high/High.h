// The higher library's header of the include check's fixture.
#pragma once

#include "low/Low.h"

inline int high()
{
    return low() + 1;
}
