/*
 * Builds a plain imitation of the editor window, with toolbar, sidebar, canvas column and
 * inspector, so that the interactive tour can run over known regions. Each tour region gets a
 * probe that registers it with the state's anchors, and the overlay created last covers the
 * window. The constructor returns with the window active and the stage focused; tests then click
 * by window position, count the keys that reach the stage, or grab a picture with animations
 * finished.
 */
#include "TourFixture.h"

#include "TestSupport.h"
#include "UI/Common/TourRegionProbe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace veltrana::test {

void KeySink::keyPressEvent(QKeyEvent* event) {
    ++keys;
    // Accepting stops the key here; an ignored one would travel on to the parent widgets.
    event->accept();
}

namespace {

QWidget* tinted(QWidget* parent, QColor colour, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    // A plain child widget does not paint its palette colour without this, and the regions would
    // look alike in a grab.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

AppStateHarness::Options harnessOptions(bool granted) {
    AppStateHarness::Options options;
    options.permissionsGranted = granted;
    return options;
}

}  // namespace

void clickInWindow(QWidget* window, QPoint pos) {
    // childAt() returns null where no visible child lies, so the click then goes to the window
    // itself.
    QWidget* target = window->childAt(pos);
    if (!target) target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

// The harness comes first because the probes and the overlay need its state.
TourWindow::TourWindow(bool permissionsGranted, QSize size)
    : h(std::make_unique<AppStateHarness>(harnessOptions(permissionsGranted))) {
    window = new QWidget;
    window->setObjectName(QStringLiteral("tourFixture"));
    window->resize(size);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbar = tinted(window, QColor(0xd0, 0xd8, 0xe0), "toolbar");
    toolbar->setFixedHeight(52);
    toolbarButton = new QPushButton(QStringLiteral("toolbar"), toolbar);
    toolbarButton->setGeometry(12, 12, 120, 28);
    column->addWidget(toolbar);

    splitter = new QSplitter(Qt::Horizontal, window);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    sidebar = tinted(splitter, QColor(0xe8, 0xe0, 0xd0), "sidebar");
    sidebar->setMinimumWidth(200);
    sidebarButton = new QPushButton(QStringLiteral("sidebar"), sidebar);
    sidebarButton->setGeometry(20, 100, 140, 30);
    canvasColumn = tinted(splitter, QColor(0x60, 0x70, 0x80), "canvasColumn");
    canvasColumn->setMinimumWidth(400);
    auto* canvasLayout = new QVBoxLayout(canvasColumn);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->setSpacing(0);
    stepHeader = tinted(canvasColumn, QColor(0xf0, 0xf0, 0xf0), "stepHeader");
    stepHeader->setFixedHeight(90);
    canvasLayout->addWidget(stepHeader);
    stage = new KeySink(canvasColumn);
    stage->setObjectName(QStringLiteral("stage"));
    stage->setAutoFillBackground(true);
    QPalette stagePalette = stage->palette();
    stagePalette.setColor(QPalette::Window, QColor(0x40, 0x90, 0x60));
    stage->setPalette(stagePalette);
    canvasLayout->addWidget(stage, 1);
    auto* dockRow = new QHBoxLayout;
    dockRow->setContentsMargins(0, 8, 0, 14);
    toolDock = tinted(canvasColumn, QColor(0xfa, 0xfa, 0xfa), "toolDock");
    toolDock->setFixedSize(320, 44);
    dockRow->addStretch(1);
    dockRow->addWidget(toolDock);
    dockRow->addStretch(1);
    canvasLayout->addLayout(dockRow);
    inspector = tinted(splitter, QColor(0xe0, 0xe8, 0xd8), "inspector");
    inspector->setMinimumWidth(250);
    splitter->addWidget(sidebar);
    splitter->addWidget(canvasColumn);
    splitter->addWidget(inspector);
    splitter->setSizes({270, 622, 308});
    column->addWidget(splitter, 1);

    TourAnchorRegistry& registry = h->state().tourAnchors();
    new TourRegionProbe(sidebar, InteractiveTourStep::sidebar, registry);
    new TourRegionProbe(stepHeader, InteractiveTourStep::stepHeader, registry);
    new TourRegionProbe(stage, InteractiveTourStep::canvas, registry);
    new TourRegionProbe(toolDock, InteractiveTourStep::toolDock, registry);
    new TourRegionProbe(inspector, InteractiveTourStep::inspector, registry);
    // QRect::bottom() is the last pixel row inside, so one is added: a toolbar 52 high at the top
    // gives 52.
    overlay =
        new InteractiveTourOverlay(h->state(), window, [this] { return toolbar->geometry().bottom() + 1; });

    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Focus is set after activation, so keys go to the stage unless the tour takes them.
    stage->setFocus();
    settle();
}

TourWindow::~TourWindow() {
    // The window has no parent and is deleted here, while `h` is destroyed after this body, so the
    // state outlives the widgets that use it.
    delete window;
    settle();
}

void TourWindow::settle() {
    // Handling events can post new ones, such as layout requests, so one round may not be enough.
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

QImage TourWindow::grab() const {
    overlay->finishAnimations();
    settle();
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Changes only the scale factor, so positions in the picture are counted in its own pixels.
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace veltrana::test
