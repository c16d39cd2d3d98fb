/*
 * Maps a selected row to its meaning and origin. A row outside 0 to 65 gives two empty views.
 */
#include "core/SelectionLookup.h"

#include "core/WordTable.h"

namespace core {

Displays selectionLookup(int row) noexcept {
    // Checking the row here keeps entryAt from throwing, so this function can stay noexcept.
    if (row < 0 || static_cast<std::size_t>(row) >= kEntryCount) return {};
    const Entry& entry = entryAt(static_cast<std::size_t>(row));
    return {entry.meaning, entry.origin};
}

}  // namespace core
