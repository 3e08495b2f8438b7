/*
 * Carries the transferable fields between a Progress and a flat set of integers. Both directions
 * index transferKeys() alike, so a slot means the same field in each.
 */
#include "panels/save_copy.h"

#include "shell/state/fields.h"

namespace mirakosu::panels {

TransferFieldSet copyOf(Progress& progress) {
    const std::vector<Field> fields = savedFields(progress);
    TransferFieldSet copy;
    for (std::size_t field = 0; field < transferFieldCount; ++field) {
        // Each transferable field must hold an Int, or std::get throws.
        copy[field] = std::get<Int>(findField(fields, transferKeys()[field])->get());
    }
    return copy;
}

void applyCopy(Progress& progress, const TransferFieldSet& copy) {
    const std::vector<Field> fields = savedFields(progress);
    for (std::size_t field = 0; field < transferFieldCount; ++field) {
        findField(fields, transferKeys()[field])->set(copy[field]);
    }
}

}  // namespace mirakosu::panels
