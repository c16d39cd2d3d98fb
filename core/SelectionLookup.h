// The one rule from a selected list row to what the two displays show.
#pragma once

#include <string_view>

namespace core {

struct Displays {
    std::string_view meaning;
    std::string_view origin;
};

// The list's selected row; -1 means no row. Every negative row and every row
// past the table gives empty texts, the rest give the entry's meaning and
// origin.
Displays selectionLookup(int row) noexcept;

}  // namespace core
