// A file of the lower library that reaches up to the higher one.
#include "high/High.h"
#include "low/Low.h"

int uphill()
{
    return high() + low();
}
