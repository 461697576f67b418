/*
 * Strips each '&' access-key mark, and one trailing colon, from a control's label.
 */
#include "label_text.h"

#include <algorithm>

std::string LabelAsName(std::string label)
{
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    if (!label.empty() && label.back() == ':') label.pop_back();
    return label;
}
