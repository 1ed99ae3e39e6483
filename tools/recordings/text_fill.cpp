/*
 * Fills every place of a field with one value, through fill_in_each.
 */
#include "text_fill.h"

namespace rec {

std::string fill_in(std::string text, const std::string& field, const std::string& value)
{
    return fill_in_each(std::move(text), field, [&] { return value; });
}

} // namespace rec
