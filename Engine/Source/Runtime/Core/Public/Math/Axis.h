// EAxis: names one of the three local axes of a transform.
#pragma once

namespace EAxis
{
enum Type
{
    None,
    X,
    Y,
    Z,
};
}
