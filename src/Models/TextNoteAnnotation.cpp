#include "Models/TextNoteAnnotation.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const TextNoteAnnotation& value) {
    Hasher h;
    h.add(value.id);
    h.add(value.position);
    h.add(value.text);
    h.add(value.style);
    h.add(value.fontScale);
    return h.value();
}

}  // namespace veltrana
