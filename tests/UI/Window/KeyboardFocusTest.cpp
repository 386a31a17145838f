// The keyboard's way through the editor window and its sheets, over a real
// application state: every Tab stop shows, is named and draws a focus mark
// the moment Tab puts the focus on it (light and dark), none after a click;
// containers are no Tab stops; a control that goes hands its focus to a named
// one; only one object reports the focus; the segmented control is a radio
// group for the keyboard and for assistive technology.
#include "AppStateHarness.h"
#include "DemoProject.h"
#include "ShownEditorWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "Models/Labels.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SegmentedControl.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Window/EditorToolbar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::EditorWindow;

void settle() {
    test::waitUntil([] { return false; }, 120);
}

std::string describe(QWidget* widget) {
    if (!widget) return "nothing";
    return (QString::fromLatin1(widget->metaObject()->className()) + " '" + widget->objectName() + "' \"" +
            accessibleNameOf(widget) + "\"")
        .toStdString();
}

// One Tab stop as the walk met it: the picture with the focus from Tab, and
// the picture once Tab has moved on.
struct Stop {
    QPointer<QWidget> widget;
    std::string what;
    bool showing = false;
    QString name;
    QImage focused;
    QImage unfocused;
};

// Tabs through `window` from its current focus until a stop comes round again.
std::vector<Stop> walkTabStops(QWidget* window) {
    std::vector<Stop> stops;
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (!stops.empty() && stops.back().unfocused.isNull() && stops.back().widget)
            stops.back().unfocused = stops.back().widget->grab().toImage();
        if (!focus) break;
        bool again = false;
        for (const Stop& s : stops) again = again || s.widget == focus;
        if (again) break;
        stops.push_back({focus,
                         describe(focus),
                         focus->isVisible(),
                         accessibleNameOf(focus),
                         focus->grab().toImage(),
                         {}});
    }
    return stops;
}

// What is wrong with the stops: hidden, unnamed, or drawn the same focused
// and unfocused.
std::vector<std::string> faultsOf(const std::vector<Stop>& stops) {
    std::vector<std::string> faults;
    for (const Stop& s : stops) {
        if (!s.showing) faults.push_back("hidden: " + s.what);
        if (s.name.isEmpty()) faults.push_back("unnamed: " + s.what);
        if (!s.unfocused.isNull() && s.focused == s.unfocused) faults.push_back("no focus mark: " + s.what);
    }
    return faults;
}

// The separate runs of accent-coloured (saturated and bright) pixels met going
// down column `x` of `image` from row `top`, `depth` rows deep: one for a
// selection border alone, two where the focus ring lies inside it with a
// gap between them.
int accentRuns(const QImage& image, int x, int top, int depth) {
    int runs = 0;
    bool inRun = false;
    for (int y = std::max(0, top); y < std::min(image.height(), top + depth); ++y) {
        const QColor c = image.pixelColor(x, y);
        const bool isAccent = c.hsvSaturation() > 80 && c.value() > 120;
        if (isAccent && !inRun) ++runs;
        inRun = isAccent;
    }
    return runs;
}

// A stop's focused picture over its unfocused one, saved to be looked at.
void saveFocusedOverUnfocused(const Stop& stop, const QString& name) {
    QImage both(stop.focused.width(), stop.focused.height() * 2 + 4, QImage::Format_ARGB32_Premultiplied);
    both.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&both);
    painter.drawImage(0, 0, stop.focused);
    painter.drawImage(0, stop.focused.height() + 4, stop.unfocused);
    painter.end();
    test::saveArtifact(both, QStringLiteral("keyboard-focus"), name);
}

// Focused pictures of the walk, each over its unfocused picture, in rows,
// twice as large with square pixels so the ring's edges can be judged.
void saveContactSheet(const std::vector<Stop>& stops, const QString& name) {
    constexpr int kWidth = 900, kGap = 8;
    struct Cell {
        const Stop* stop;
        QPoint at;
    };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Stop& s : stops) {
        const QSize size = s.focused.size() / s.focused.devicePixelRatio();
        // Lists and fields: too large to show here.
        if (s.unfocused.isNull() || size.width() > 400 || size.height() > 200) continue;
        if (x + size.width() > kWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({&s, QPoint(x, y)});
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, 2 * size.height() + 4);
    }
    QImage sheet(kWidth, y + rowHeight + kGap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&sheet);
    for (const Cell& c : cells) {
        painter.drawImage(c.at, c.stop->focused);
        painter.drawImage(c.at + QPoint(0, c.stop->focused.height() + 4), c.stop->unfocused);
    }
    painter.end();
    test::saveArtifact(sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                       QStringLiteral("keyboard-focus"), name);
}

// A mouse press somewhere neutral: the user is back on the mouse.
void pressMouseOn(QWidget* widget) {
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(1, 1));
    QApplication::processEvents();
}

class KeyboardFocus : public ::testing::TestWithParam<bool> {
protected:
    bool dark() const { return GetParam(); }
    QString palette() const { return dark() ? QStringLiteral("dark") : QStringLiteral("light"); }
};

TEST_P(KeyboardFocus, TheCommonControlsRingTheirShapeForTheKeyboardOnly) {
    const test::UiLookScope look(dark(), CopyLanguage::zhHans);
    QWidget host;
    host.setAutoFillBackground(true);
    auto* row = new QHBoxLayout(&host);
    std::vector<QAbstractButton*> buttons;
    const auto add = [&](QAbstractButton* b, const char* name) {
        b->setAccessibleName(QLatin1String(name));
        row->addWidget(b);
        buttons.push_back(b);
    };
    for (const bool circular : {true, false}) {
        auto* icon = new IconHitButtonBody({.size = 26, .isDestructive = !circular, .circular = circular});
        icon->setSymbol(QStringLiteral("xmark"));
        add(icon, circular ? "circular icon" : "square destructive icon");
    }
    add(new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, QStringLiteral("新建")),
        "plain");
    add(new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QStringLiteral("导出")),
        "prominent");
    auto* tool = new CapsuleToolButtonBody({.isActive = false, .drawsActiveFill = true});
    tool->setText(QStringLiteral("箭头"));
    add(tool, "capsule");
    auto* active = new CapsuleToolButtonBody({.isActive = true, .drawsActiveFill = true});
    active->setText(QStringLiteral("选择"));
    add(active, "active capsule");
    auto* segments = new SegmentedControl;
    segments->setAccessibleName(QStringLiteral("主题"));
    segments->addSegment(QStringLiteral("奶油杂志风"), 0)->setChecked(true);
    segments->addSegment(QStringLiteral("极简纯白"), 1);
    row->addWidget(segments);
    buttons.push_back(segments->group()->button(0));
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    std::vector<QImage> rest;
    for (QAbstractButton* b : buttons) rest.push_back(b->grab().toImage());
    buttons.front()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&host, Qt::Key_Backtab);  // keyboard mode, the focus on the last stop
    const std::vector<Stop> stops = walkTabStops(&host);
    ASSERT_EQ(stops.size(), buttons.size());
    for (const std::string& fault : faultsOf(stops)) ADD_FAILURE() << fault;
    saveContactSheet(stops, QStringLiteral("common-controls-") + palette());

    // The ring lies along the drawn shape: the accent at the edge's middle,
    // nothing in the corners outside a circle.
    const QImage circle = stops[0].focused;
    const QColor accent = QApplication::palette().color(QPalette::Highlight);
    const QColor edge = circle.pixelColor(circle.width() / 2, 1);
    EXPECT_LT(std::abs(edge.red() - accent.red()) + std::abs(edge.blue() - accent.blue()), 60)
        << edge.name().toStdString();
    EXPECT_EQ(circle.pixelColor(0, 0), stops[0].unfocused.pixelColor(0, 0));

    // Clicked, a control takes the focus and draws no ring: it looks the
    // same once the focus has gone.
    for (QAbstractButton* b : buttons) {
        SCOPED_TRACE(describe(b));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();  // the capsule's press transition
        ASSERT_TRUE(b->hasFocus());
        EXPECT_FALSE(showsFocusRing(b));
        const QImage clicked = b->grab().toImage();
        b->clearFocus();
        EXPECT_EQ(b->grab().toImage(), clicked);
    }
    // One navigation key, and the ring is back.
    buttons.front()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(buttons.front(), Qt::Key_Right);
    EXPECT_TRUE(showsFocusRing(QApplication::focusWidget()));
}

TEST_P(KeyboardFocus, EveryTabStopOfTheWindowAndItsSheetsShowsIsNamedAndMarksItsFocus) {
    const test::UiLookScope look(dark(), CopyLanguage::zhHans);
    AppStateHarness h;
    test::loadDemoProject(h);
    EditorWindow w(h);
    AppState& state = h.state();
    state.setSelectedStepID(state.document().steps.at(1).id);

    struct Context {
        const char* name;
        std::function<void()> open;
    };
    const Context contexts[] = {
        {"overview", [] {}},
        {"arrows", [&] { state.setCanvasMode(CanvasInteractionMode::drawArrow); }},
        {"contour", [&] { state.setCanvasMode(CanvasInteractionMode::setHighlight); }},
    };
    for (const Context& c : contexts) {
        SCOPED_TRACE(c.name);
        c.open();
        settle();
        pressMouseOn(w.view);
        const std::vector<Stop> stops = walkTabStops(w.view);
        EXPECT_GT(stops.size(), 15u);
        for (const std::string& fault : faultsOf(stops)) ADD_FAILURE() << fault;
        // Reading order: the toolbar, the sidebar, the canvas, the inspector,
        // each once round the window.
        std::vector<std::string> regions;
        for (const Stop& s : stops) {
            const std::pair<QWidget*, const char*> parts[] = {{w.view->toolbar(), "toolbar"},
                                                              {w.view->sidebarColumn(), "sidebar"},
                                                              {w.view->canvasPane(), "canvas"},
                                                              {w.view->inspectorPane(), "inspector"}};
            std::string region = "elsewhere";
            for (const auto& [part, name] : parts)
                if (s.widget && part && part->isAncestorOf(s.widget)) region = name;
            if (regions.empty() || regions.back() != region) regions.push_back(region);
        }
        if (regions.size() > 1 && regions.front() == regions.back()) regions.pop_back();
        const auto first = std::find(regions.begin(), regions.end(), "toolbar");
        std::rotate(regions.begin(), first, regions.end());
        EXPECT_EQ(regions, (std::vector<std::string>{"toolbar", "sidebar", "canvas", "inspector"}));
        // The selected step card shows its ring apart from its selection border.
        for (const Stop& s : stops) {
            auto* list = qobject_cast<QAbstractItemView*>(s.widget.data());
            if (!list || list->objectName() != QStringLiteral("stepList") || s.unfocused.isNull()) continue;
            const QRect card = list->visualRect(list->model()->index(1, 0))  // the selected step
                                   .translated(list->viewport()->mapTo(list, QPoint(0, 0)));
            const int x = card.center().x();
            saveFocusedOverUnfocused(s,
                                     QStringLiteral("step-list-%1-%2").arg(QLatin1String(c.name), palette()));
            // Border, gap, ring and gap lie within the card's padding.
            EXPECT_EQ(accentRuns(s.unfocused, x, card.top(), 7), 1) << "selected";
            EXPECT_EQ(accentRuns(s.focused, x, card.top(), 7), 2) << "selected and focused";
        }
        saveContactSheet(stops, QStringLiteral("window-%1-%2").arg(QLatin1String(c.name), palette()));
    }

    const std::pair<EditorSheet, const char*> sheets[] = {{EditorSheet::exportSheet, "export"},
                                                          {EditorSheet::projectLibrary, "library"},
                                                          {EditorSheet::feedback, "feedback"},
                                                          {EditorSheet::permissions, "permissions"}};
    QWidget* opener = w.view->toolbar()->findChild<QWidget*>(QStringLiteral("exportButton"));
    ASSERT_NE(opener, nullptr);
    for (const auto& [sheet, name] : sheets) {
        SCOPED_TRACE(name);
        w.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.view));
        opener->setFocus(Qt::TabFocusReason);
        SheetPresenter::setRequested(state, sheet, true);
        settle();
        QDialog* dialog = w.view->sheets()->currentSheet();
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        const std::vector<Stop> stops = walkTabStops(dialog);
        EXPECT_GE(stops.size(), 3u);
        for (const std::string& fault : faultsOf(stops)) ADD_FAILURE() << fault;
        if (sheet == EditorSheet::exportSheet) {
            // The exclusive choices are one Tab stop each, at the chosen value.
            QStringList chosen;
            for (const Stop& s : stops)
                if (s.widget && (s.widget->objectName().startsWith(QStringLiteral("formatCard-")) ||
                                 s.widget->objectName().startsWith(QStringLiteral("themeSegment-"))))
                    chosen << s.widget->objectName();
            EXPECT_EQ(chosen, QStringList({QStringLiteral("formatCard-xiaohongshuLongImage"),
                                           QStringLiteral("themeSegment-warmEditorial")}));
            // The chosen card shows its ring apart from its selection border.
            for (const Stop& s : stops)
                if (s.widget && s.widget->objectName().startsWith(QStringLiteral("formatCard-"))) {
                    const int x = s.focused.width() / 2;
                    saveFocusedOverUnfocused(s, QStringLiteral("format-card-") + palette());
                    EXPECT_EQ(accentRuns(s.unfocused, x, 0, 10), 1) << "chosen";
                    EXPECT_EQ(accentRuns(s.focused, x, 0, 10), 2) << "chosen and focused";
                }
        }
        saveContactSheet(stops, QStringLiteral("sheet-%1-%2").arg(QLatin1String(name), palette()));
        dialog->reject();
        settle();
        // Closed, the sheet leaves the focus on the control that opened it.
        EXPECT_EQ(QApplication::focusWidget(), opener) << describe(QApplication::focusWidget());
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, KeyboardFocus, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Dark") : std::string("Light");
                         });

// The accessible objects below `face` that report the focus.
void collectFocused(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& found, int depth = 0) {
    if (!face || depth > 40) return;
    if (face->state().focused) found.push_back(face);
    for (int i = 0; i < face->childCount(); ++i) collectFocused(face->child(i), found, depth + 1);
}

std::vector<QAccessibleInterface*> focusedObjects(QWidget* window) {
    std::vector<QAccessibleInterface*> found;
    collectFocused(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

TEST(KeyboardFocusHandOn, ARemovedArrowsCrossHandsTheFocusToANamedControlAndOneObjectHasTheFocus) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    h.state().loadDemoTutorial();
    EditorWindow w(h);
    AppState& state = h.state();
    state.setSelectedStepID(state.document().steps.at(1).id);
    state.setCanvasMode(CanvasInteractionMode::drawArrow);
    settle();
    QAbstractButton* cross = nullptr;
    for (QAbstractButton* b : w.view->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->accessibleName() == QStringLiteral("删除 指引箭头 #1")) cross = b;
    ASSERT_NE(cross, nullptr);
    cross->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cross, Qt::Key_Space);
    settle();
    ASSERT_TRUE(state.document().steps.at(1).arrows.empty());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(isTabStop(focus)) << describe(focus);
    // The selected step's card does not report the focus beside it.
    const std::vector<QAccessibleInterface*> one = focusedObjects(w.view);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.front()->object(), focus);

    // In the focused step list, the list and its current card report it (the
    // card is the list's active item), nothing else.
    QAbstractItemView* list = w.view->findChild<QAbstractItemView*>(QStringLiteral("stepList"));
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::TabFocusReason);
    settle();
    const std::vector<QAccessibleInterface*> inList = focusedObjects(w.view);
    ASSERT_EQ(inList.size(), 2u);
    EXPECT_EQ(inList[0]->object(), list);
    EXPECT_EQ(inList[1]->role(), QAccessible::ListItem);
    EXPECT_EQ(list->currentIndex().row(), 1);

    // The stage, where the focus goes when no panel keeps it, rings its picture.
    QWidget* stage = w.view->findChild<QWidget*>(QStringLiteral("StepCanvasStage"));
    ASSERT_NE(stage, nullptr);
    const QImage plain = stage->grab().toImage();
    QTest::keyClick(w.view, Qt::Key_Home);  // a navigation key: the keyboard leads
    stage->setFocus(Qt::OtherFocusReason);
    settle();
    const QImage ringed = stage->grab().toImage();
    EXPECT_NE(ringed, plain);
    test::saveArtifact(ringed, QStringLiteral("keyboard-focus"), QStringLiteral("stage"));
}

TEST(KeyboardFocusHandOn, AnArrowKeyInTheInspectorsOptionListChangesTheStepAndKeepsTheFocusThere) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    h.state().loadDemoTutorial();
    EditorWindow w(h);
    AppState& state = h.state();
    const QUuid stepID = state.document().steps.at(0).id;
    state.setSelectedStepID(stepID);
    settle();
    SegmentedControl* picker = nullptr;
    for (SegmentedControl* p : w.view->findChildren<SegmentedControl*>())
        if (p->isVisible() && p->accessibleName() == QStringLiteral("点击高亮")) picker = p;
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->group()->checkedId(), 0);  // the fitted contour
    picker->group()->button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    settle();
    EXPECT_EQ(state.document().steps.at(0).annotation.highlightShape, HighlightShape::circle);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(picker->isAncestorOf(focus)) << describe(focus);
    EXPECT_TRUE(isTabStop(focus) && showsFocusRing(focus)) << describe(focus);
}

// The exclusive choices drawn as tool capsules, swatches and cards are radio
// groups too: a group named by its label holding radio buttons, the chosen
// one checked.
TEST(RadioGroupAccess, TheToolsTheNoteColoursAndTheExportFormatsAreNamedRadioGroups) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    h.state().loadDemoTutorial();
    EditorWindow w(h);
    AppState& state = h.state();
    const TutorialStep step = state.document().steps.at(1);
    const QUuid noteID = QUuid::createUuid();
    state.updateStep(step.id, false, false, [&](TutorialStep& s) {
        TextNoteAnnotation note;
        note.id = noteID;
        note.position = {0.4, 0.4};
        note.text = QStringLiteral("Hier klicken");
        note.style = TextNoteStyle::coralTag;
        s.notes.push_back(note);
    });
    state.setSelectedStepID(step.id);
    state.selectTextNote(noteID, false);
    settle();
    SheetPresenter::setRequested(state, EditorSheet::exportSheet, true);
    settle();
    QDialog* sheet = w.view->sheets()->currentSheet();
    ASSERT_NE(sheet, nullptr);

    const struct {
        QWidget* group;
        QString name;
        int choices;
        QString chosen;
    } groups[] = {
        {w.view->findChild<QWidget*>(QStringLiteral("toolDockTools")), QStringLiteral("画布工具"), 5,
         title(CanvasInteractionMode::select)},
        {w.view->findChild<QWidget*>(QStringLiteral("noteStyleSwatches")), QStringLiteral("配色风格"), 3,
         displayName(TextNoteStyle::coralTag)},
        {sheet->findChild<QWidget*>(QStringLiteral("formatList")), QStringLiteral("导出格式"), 5,
         displayName(ExportFormat::xiaohongshuLongImage)},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name.toStdString());
        ASSERT_NE(g.group, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(g.group);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Grouping);
        EXPECT_EQ(face->text(QAccessible::Name), g.name);
        QStringList radios, checked;
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            if (child->role() != QAccessible::RadioButton) continue;
            radios << child->text(QAccessible::Name);
            if (child->state().checked) checked << child->text(QAccessible::Name);
        }
        EXPECT_EQ(radios.size(), g.choices) << radios.join(", ").toStdString();
        EXPECT_EQ(checked, QStringList{g.chosen});
    }
    sheet->reject();
    settle();
}

TEST(SegmentedControlAccess, ARadioGroupNamedByItsLabelOneTabStopAndArrowsMoveTheChoice) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    QWidget host;
    auto* row = new QHBoxLayout(&host);
    auto* before = new FullHitActionButtonBody({}, QStringLiteral("前"));
    auto* picker = new SegmentedControl;
    picker->setAccessibleName(QStringLiteral("排版视觉主题"));
    for (int i = 0; i < 3; ++i) picker->addSegment(QStringLiteral("主题 %1").arg(i), i);
    picker->group()->button(1)->setChecked(true);
    auto* after = new FullHitActionButtonBody({}, QStringLiteral("后"));
    row->addWidget(before);
    row->addWidget(picker);
    row->addWidget(after);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(picker);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("排版视觉主题"));
    int radios = 0;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* segment = group->child(i);
        if (segment->role() != QAccessible::RadioButton) continue;
        ++radios;
        EXPECT_EQ(segment->state().checked, segment->text(QAccessible::Name) == QStringLiteral("主题 1"));
    }
    EXPECT_EQ(radios, 3);

    // Tab enters at the chosen segment and leaves the group with the next Tab.
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&host, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), picker->group()->button(1));
    QTest::keyClick(&host, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(&host, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), picker->group()->button(1));

    // The arrows move the focus and the choice; at the ends they stop.
    const struct {
        Qt::Key key;
        int chosen;
    } moves[] = {
        {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key);
        EXPECT_EQ(picker->group()->checkedId(), move.chosen) << move.key;
        EXPECT_EQ(QApplication::focusWidget(), picker->group()->button(move.chosen));
    }
    QTest::keyClick(&host, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

}  // namespace
}  // namespace veltrana
