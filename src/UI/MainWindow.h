#pragma once

#include <QMainWindow>

namespace veltrana {

// The editor window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace veltrana
