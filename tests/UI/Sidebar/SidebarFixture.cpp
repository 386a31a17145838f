/*
 * Builds the sidebar when asked and turns row numbers into pointer input on the list's viewport.
 * show() has to run before any gesture, since list() dereferences the sidebar it creates. Each
 * gesture scrolls its row into view first, because the card's rectangle is in viewport coordinates
 * and changes with the scroll position.
 */
#include "SidebarFixture.h"

#include <QApplication>
#include <QTest>

namespace veltrana::test {

SidebarFixture::SidebarFixture(int height) : height_(height) {}

SidebarFixture::~SidebarFixture() {
    // The view was built over the state that h owns, so it goes before h does.
    sidebar.reset();
}

void SidebarFixture::show() {
    sidebar = std::make_unique<StepSidebarView>(h.state());
    sidebar->resize(StepSidebarView::kIdealWidth, height_);
    sidebar->show();
    QApplication::processEvents();
    list().finishAnimations();
}

QRect SidebarFixture::card(int row) {
    QApplication::processEvents();
    return list().cardRect(row);
}

void SidebarFixture::hover(int row) {
    list().scrollTo(list().model()->index(row, 0));
    QTest::mouseMove(&viewport(), cardCentre(row));
    QApplication::processEvents();
}

void SidebarFixture::clickCard(int row) {
    list().scrollTo(list().model()->index(row, 0));
    // A quarter of the height below the centre: on a card 100 high, 25 lower.
    const QPoint at = cardCentre(row) + QPoint(0, card(row).height() / 4);
    QTest::mouseClick(&viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

std::vector<QString> SidebarFixture::titles() {
    std::vector<QString> out;
    for (const TutorialStep& step : state().document().steps) out.push_back(step.title);
    return out;
}

}  // namespace veltrana::test
