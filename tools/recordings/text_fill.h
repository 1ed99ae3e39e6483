// Filling the fields of the makers' text tables.
#pragma once
#include <string>

namespace rec {

// The text with every `field` replaced by `value`.
std::string fill_in(std::string text, const std::string& field, const std::string& value);

// The text with every `field` replaced by a fresh value from `next_value` for each place.
template <typename make>
std::string fill_in_each(std::string text, const std::string& field, make next_value)
{
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at)) {
        std::string value = next_value();
        text.replace(at, field.size(), value);
        at += value.size();
    }
    return text;
}

} // namespace rec
