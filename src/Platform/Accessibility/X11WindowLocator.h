#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

struct _XDisplay;

namespace veltrana {

// Where a process's windows lie on the X screen, for toolkits whose
// accessibility tree knows positions only relative to their windows. Opens
// its X connection on first use. Not thread-safe: it belongs to the
// accessibility worker thread.
class X11WindowLocator {
public:
    X11WindowLocator() = default;
    X11WindowLocator(const X11WindowLocator&) = delete;
    X11WindowLocator& operator=(const X11WindowLocator&) = delete;

    // Where the top-left corner of the process's window with this title
    // and size lies on the screen: the window manager's client list, the
    // windows of the process, the size (and then the title) deciding
    // between several. Absent without a display or such a window.
    std::optional<QPoint> windowOrigin(qint32 pid, const QString& title, QSize size);

    // The topmost popup window of the process under the point (an
    // override-redirect window: a GTK 4 popover, a menu), where it lies on
    // the screen.
    std::optional<QRect> popupWindowAt(qint32 pid, QPointF point);

private:
    _XDisplay* display();
    unsigned long atom(const char* name);
    // One property of an X window as raw data; empty when absent.
    QByteArray property(unsigned long window, unsigned long property, unsigned long type, int& format);

    bool triedDisplay_ = false;
    _XDisplay* display_ = nullptr;
};

}  // namespace veltrana
