// A file of the higher library: its includes go down (by root) and beside it.
#include "High.h"
#include "../low/Low.h"
#include <string>

int twice()
{
    return high() * low();
}
