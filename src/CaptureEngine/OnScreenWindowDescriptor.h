#pragma once

#include <QRectF>
#include <QString>

#include <QtGlobal>

namespace veltrana {

// One on-screen window as the accessibility inspector sees it. Global
// coordinates: origin top-left, y growing downwards.
struct OnScreenWindowDescriptor {
    qint32 ownerPID = 0;
    QString ownerName;  // empty when the window list gives none
    QRectF frame;
    int layer = 0;  // 0 for ordinary windows
    double alpha = 1.0;

    // Exact comparison of every field (QRectF's own == is fuzzy).
    friend bool operator==(const OnScreenWindowDescriptor& a, const OnScreenWindowDescriptor& b) {
        return a.ownerPID == b.ownerPID && a.ownerName == b.ownerName && a.frame.x() == b.frame.x() &&
               a.frame.y() == b.frame.y() && a.frame.width() == b.frame.width() &&
               a.frame.height() == b.frame.height() && a.layer == b.layer && a.alpha == b.alpha;
    }
};

}  // namespace veltrana
