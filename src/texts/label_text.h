#pragma once

#include <string>

// A control's label as a message names its field: without the access key's
// mark and the colon after it ("Licznik &L:" gives "Licznik L").
std::string LabelAsName(std::string label);
