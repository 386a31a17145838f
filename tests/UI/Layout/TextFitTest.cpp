// Every text of the interface fits, in each of the ten interface languages and
// at the window's smallest size and at 1280 × 720: the welcome page (also at
// the window's first size), the toolbar, sidebar and step cards, every
// inspector panel, the four sheets, the tour's cards and the recording HUD
// with its standard messages. Each view is built once per language and size
// and checked by font metrics (TextFit.h): only the user's own texts may be
// shortened. The English and German views are saved as artifacts.
#include "AppStateHarness.h"
#include "DemoProject.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "UiLook.h"

#include "Models/Localization.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SegmentedControl.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Hud/FloatingHUDView.h"
#include "UI/Sheets/FeedbackSheetView.h"
#include "UI/Tour/InteractiveTourOverlay.h"
#include "UI/Window/EditorToastView.h"
#include "UI/Window/EditorViewFactories.h"
#include "UI/Window/MainEditorView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Names a window size in the test's name.
static void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}

namespace veltrana {
namespace {

using test::AppStateHarness;

constexpr CopyLanguage kLanguages[] = {CopyLanguage::zhHans, CopyLanguage::zhHant, CopyLanguage::en,
                                      CopyLanguage::ja,     CopyLanguage::ko,     CopyLanguage::de,
                                      CopyLanguage::fr,     CopyLanguage::es,     CopyLanguage::pt,
                                      CopyLanguage::it};

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Checks one view in one language; saves it for a reader in English and German.
struct Checker {
    CopyLanguage language;
    QString size;
    std::function<QStringList()> userTexts;
    int checked = 0;
    void operator()(QWidget& view, const QString& name) {
        settle();
        // At rest: no cross-fade picture of a panel that went, no card still rising.
        for (QWidget* fade : view.findChildren<QWidget*>(QStringLiteral("inspectorCrossFade"))) fade->hide();
        for (EditorToastView* toast : view.findChildren<EditorToastView*>()) toast->finishAnimations();
        const QStringList faults = test::textFitFaults(view, userTexts());
        EXPECT_TRUE(faults.isEmpty()) << rawValue(language).toStdString() << " " << name.toStdString() << " "
                                      << size.toStdString()
                                      << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        ++checked;
        if (language == CopyLanguage::en || language == CopyLanguage::de)
            test::saveArtifact(view.grab().toImage(), QStringLiteral("TextFit"),
                               name + QLatin1Char('-') + size + QLatin1Char('-') + rawValue(language));
    }
};

struct Window {
    explicit Window(AppStateHarness& h) : view(new MainEditorView(h.state(), defaultEditorViewFactories())) {
        view->resize(MainEditorView::kMinimumWidth, MainEditorView::kMinimumHeight);
        view->show();
        settle();
    }
    ~Window() { delete view; }
    MainEditorView* view;
};

// What the user wrote: the only texts that may be shown shortened.
QStringList userTexts(const AppState& state) {
    const TutorialDocument& document = state.document();
    QStringList texts{document.title, document.subtitle};
    for (const TutorialStep& step : document.steps) {
        texts << step.title << step.detail << step.imageFileName << step.clickContext.appName;
        for (const TextNoteAnnotation& note : step.notes) texts << note.text;
        for (const RedactionRegion& region : step.redactions)
            if (region.matchedKeyword) texts << *region.matchedKeyword;
    }
    for (const ProjectSummary& project : state.recentProjects()) texts << project.title;
    texts.removeAll(QString());
    return texts;
}

// The check itself: each kind of control that shortens its text is caught
// when the text is the interface's own, and let be when it is the user's.
TEST(TextFitCheck, OnlyTheUsersOwnTextMayBeShortened) {
    const test::UiLookScope look(false, CopyLanguage::de);
    QWidget root;
    auto* column = new QVBoxLayout(&root);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    auto* title = new ElidingLabel;
    title->setText(QStringLiteral("Lokalen Proxy unter Linux einrichten"));
    auto* picker = new SegmentedControl;
    picker->addSegment(QStringLiteral("Schaltflächenumriss"))->setChecked(true);
    picker->addSegment(QStringLiteral("Ausgeblendet"));
    auto* toggle = new ElidingButton<QCheckBox>(QStringLiteral("App-Version und Linux-Systeminfos anhängen"));
    auto* action = new FullHitActionButtonBody({.prominent = false, .fullWidth = true},
                                               QStringLiteral("Diese Position in allen Schritten schwärzen"));
    auto* plain = new QLabel(QStringLiteral("Klick-Hervorhebung und Umriss"));
    for (QWidget* w : std::initializer_list<QWidget*>{title, picker, toggle, action, plain}) column->addWidget(w);
    root.resize(90, 300);
    root.show();
    settle();

    QStringList faults = test::textFitFaults(root);
    for (const QString& text : {title->text(), QStringLiteral("Schaltflächenumriss"), QStringLiteral("Ausgeblendet"),
                                toggle->text(), action->text()})
        EXPECT_TRUE(faults.join('\n').contains(QStringLiteral("\"%1\" is shortened").arg(text)))
            << text.toStdString() << "\n" << faults.join('\n').toStdString();
    EXPECT_TRUE(faults.join('\n').contains(QStringLiteral("\"%1\" is cut").arg(plain->text())));

    // The user's title may end in "…": it is whole in its tooltip and accessible name.
    faults = test::textFitFaults(root, {title->text()});
    EXPECT_FALSE(faults.join('\n').contains(title->text())) << faults.join('\n').toStdString();

    root.resize(700, 300);
    settle();
    faults = test::textFitFaults(root);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

class TextFit : public ::testing::TestWithParam<QSize> {};

INSTANTIATE_TEST_SUITE_P(WindowSizes, TextFit,
                         ::testing::Values(QSize(MainEditorView::kMinimumWidth, MainEditorView::kMinimumHeight),
                                           QSize(1280, 720)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST_P(TextFit, EveryTextFitsInEveryLanguage) {
    const QSize size = GetParam();
    const QString sizeName = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    for (const CopyLanguage language : kLanguages) {
        SCOPED_TRACE(rawValue(language).toStdString());
        const test::UiLookScope look(false, language);
        AppStateHarness h;
        AppState& state = h.state();
        Checker check{language, sizeName, [&state] { return userTexts(state); }};
        Window w(h);
        MainEditorView& window = *w.view;

        // The welcome page, at this size and at the first size; the sidebar
        // keeps its first width at both.
        window.resize(size);
        check(window, QStringLiteral("welcome"));
        EXPECT_EQ(window.columns()->sizes().at(0), MainEditorView::kSidebarIdeal);
        window.resize(MainEditorView::kFirstWidth, MainEditorView::kFirstHeight);
        check(window, QStringLiteral("welcome-first-size"));
        EXPECT_EQ(window.columns()->sizes().at(0), MainEditorView::kSidebarIdeal);

        // The editor: toolbar, step cards, each inspector panel.
        window.resize(size);
        const test::DemoProject demo = test::loadDemoProject(h);
        const auto& steps = state.document().steps;
        ASSERT_GE(steps.size(), 2u);
        state.setSelectedStepID(steps[1].id);
        check(window, QStringLiteral("editor-overview"));
        // The canvas's tool dock stays inside the canvas.
        const QWidget* dock = window.findChild<QWidget*>(QStringLiteral("toolDock"));
        ASSERT_NE(dock, nullptr);
        EXPECT_TRUE(dock->parentWidget()->rect().contains(dock->geometry()))
            << dock->x() << " " << dock->width() << " in " << dock->parentWidget()->width();
        state.useCircleHighlight(steps[1].id, true, false);
        check(window, QStringLiteral("inspector-overview-circle"));
        state.useSmartContourHighlight(steps[1].id, true, false);
        state.setCanvasMode(CanvasInteractionMode::setHighlight);
        check(window, QStringLiteral("inspector-contour"));
        state.clearStepContour(steps[1].id, true, false);
        check(window, QStringLiteral("inspector-contour-unfitted"));
        state.setCanvasMode(CanvasInteractionMode::drawRedaction);
        check(window, QStringLiteral("inspector-redaction-none"));
        ASSERT_FALSE(steps[1].redactions.empty());
        state.selectRedaction(steps[1].redactions.front().id);
        check(window, QStringLiteral("inspector-redaction-selected"));
        state.setCanvasMode(CanvasInteractionMode::drawArrow);
        check(window, QStringLiteral("inspector-arrows"));
        state.setCanvasMode(CanvasInteractionMode::select);
        ASSERT_FALSE(steps[1].notes.empty());
        state.selectTextNote(steps[1].notes.front().id, false);
        check(window, QStringLiteral("inspector-text-note"));
        state.selectTextNote(std::nullopt, false);
        state.insertTextOnlyStep();
        check(window, QStringLiteral("inspector-text-only-step"));

        // The sheets, each over the window.
        const auto sheet = [&](EditorSheet kind, const QString& name, const std::function<void(QDialog&)>& prepare = {}) {
            SheetPresenter::setRequested(state, kind, true);
            ASSERT_TRUE(test::waitUntil([&] { return window.sheets()->currentSheet() != nullptr; }));
            QDialog& dialog = *window.sheets()->currentSheet();
            if (prepare) prepare(dialog);
            check(dialog, name);
            SheetPresenter::setRequested(state, kind, false);
            ASSERT_TRUE(test::waitUntil([&] { return window.sheets()->currentSheet() == nullptr; }));
        };
        sheet(EditorSheet::exportSheet, QStringLiteral("sheet-export"));
        sheet(EditorSheet::projectLibrary, QStringLiteral("sheet-library"));
        sheet(EditorSheet::permissions, QStringLiteral("sheet-permissions"));
        // The space between the message box and the reply address label.
        const auto replyGap = [](FeedbackSheetView& feedback) {
            settle();
            const QWidget* box = feedback.messageEditor()->parentWidget();
            for (const QLabel* label : feedback.form()->findChildren<QLabel*>())
                if (label->text() == feedback.replyField()->accessibleName())
                    return label->y() - (box->y() + box->height());
            return -1;
        };
        int gapWithoutError = -1;
        sheet(EditorSheet::feedback, QStringLiteral("sheet-feedback"), [&](QDialog& dialog) {
            gapWithoutError = replyGap(dynamic_cast<FeedbackSheetView&>(dialog));
        });
        EXPECT_EQ(gapWithoutError, 16);
        sheet(EditorSheet::feedback, QStringLiteral("sheet-feedback-error"), [&](QDialog& dialog) {
            auto& feedback = dynamic_cast<FeedbackSheetView&>(dialog);
            feedback.messageEditor()->setPlainText(QStringLiteral("Crash on export"));
            feedback.replyField()->setText(QStringLiteral("me@example"));
            feedback.submitFeedback();
            ASSERT_TRUE(test::waitUntil([&] { return feedback.errorRow()->isVisible(); }));
            EXPECT_EQ(replyGap(feedback), 16) << "the error row takes its own room";
        });

        // The tour's cards over the editor.
        state.openInteractiveTour(true);
        auto* tour = qobject_cast<InteractiveTourOverlay*>(window.tourOverlay());
        ASSERT_NE(tour, nullptr);
        tour->finishAnimations();
        check(window, QStringLiteral("tour-prompt"));
        for (const InteractiveTourStep step : allTourSteps()) {
            state.setTourStage(InteractiveTourStage::spotlight(step));
            settle();
            tour->finishAnimations();
            check(window, QStringLiteral("tour-step-%1").arg(rawValue(step)));
        }
        state.setTourStage(InteractiveTourStage::inactive());

        // The recording HUD with each of its standard messages. Its one status
        // line in its fixed bar may end in "…" (whole in its tooltip), as the
        // user's texts may; in English it shows whole.
        FloatingHUDView hud(state);
        check.userTexts = [&state] {
            QStringList texts = userTexts(state);
            texts << state.lastCapturedFeedback().value_or(QString()) << FloatingHUDView::statusLine(state);
            return texts;
        };
        hud.show();
        const QString messages[] = {
            localizedString(StringTable::App, "点击任意软件自动生成步骤"),
            localizedString(StringTable::App, "已撤销上一步"),
        };
        for (const QString& message : messages) {
            state.setLastCapturedFeedback(message);
            check(hud, QStringLiteral("hud"));
            if (language == CopyLanguage::en) {
                EXPECT_EQ(hud.displayedStatusText(), message) << "the standard message is shown whole";
            }
        }
        state.setLastCapturedFeedback(std::nullopt);
        const auto wholeInEnglish = [&] {
            if (language == CopyLanguage::en) {
                EXPECT_EQ(hud.displayedStatusText(), FloatingHUDView::statusLine(state));
            }
        };
        check(hud, QStringLiteral("hud-idle"));
        wholeInEnglish();
        state.setIsProcessingStep(true);
        check(hud, QStringLiteral("hud-processing"));
        wholeInEnglish();
        state.setIsProcessingStep(false);
        state.setRecordingState(RecordingState::paused);
        check(hud, QStringLiteral("hud-paused"));
        wholeInEnglish();
        state.setRecordingState(RecordingState::idle);
        EXPECT_GT(check.checked, 20);
    }
}

}  // namespace
}  // namespace veltrana
