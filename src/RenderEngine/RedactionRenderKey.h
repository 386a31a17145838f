#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedRect.h"
#include "Models/RedactionRegion.h"

#include <vector>

namespace veltrana {

// One redaction as far as it changes pixels: its rectangle, style and whether
// it is on. The region's identifier, category and matched keyword are left
// out, since they never reach the image. A list of keys, in the step's order,
// describes a screenshot with its redactions burnt in.
class RedactionRenderKey {
public:
    explicit RedactionRenderKey(const RedactionRegion& region);

    // One key per region, in the same order (disabled regions included).
    static std::vector<RedactionRenderKey> makeKeys(const std::vector<RedactionRegion>& regions);

    const NormalizedRect& rect() const { return rect_; }
    RedactionStyle style() const { return style_; }
    bool isEnabled() const { return isEnabled_; }

    // Field by field; a coordinate that is not a number never compares equal.
    friend bool operator==(const RedactionRenderKey& a, const RedactionRenderKey& b) {
        return a.rect_ == b.rect_ && a.style_ == b.style_ && a.isEnabled_ == b.isEnabled_;
    }

private:
    NormalizedRect rect_;
    RedactionStyle style_;
    bool isEnabled_;
};

}  // namespace veltrana
