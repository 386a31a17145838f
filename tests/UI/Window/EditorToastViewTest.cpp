// The editor toast over a real application state on the fake clock: which
// text it shows, its close button, the 3.4 s confirmation timer and the
// three-line limit; the toast of each branch of the window; artifacts.
#include "AppStateHarness.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "UI/Window/EditorToastView.h"
#include "UI/Window/MainEditorView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using Kind = EditorToastView::Kind;

// A region with a toast 28 above its bottom, as the welcome page has.
struct Region {
    // The widget is the toast's Qt parent and deletes it, so the raw pointer is valid as long as
    // the Region is. The toast is built on the harness's state, so a Region is declared after its
    // harness and goes first. The height of 500 and the inset of 28 give the bottom edge of 472
    // that the geometry checks below use.
    explicit Region(AppStateHarness& h, int width = 900) {
        widget.resize(width, 500);
        toast = new EditorToastView(h.state(), 28, &widget);
        widget.show();
    }
    QWidget widget;
    EditorToastView* toast = nullptr;
};

// The rows of the table build on each other: each acts on what the row before left behind, so
// their order cannot change. Taking away the shown text uncovers the next in rank: progress, then
// error, then status.
TEST(EditorToastView, PriorityAndCloseButtons) {
    AppStateHarness h;
    Region r(h);
    AppState& s = h.state();
    EXPECT_FALSE(r.toast->isVisible());

    // Set from the lowest rank to the highest, and then taken away from the top, so the later rows
    // show that a waiting text is kept while another covers it.
    s.setStatusBanner(QStringLiteral("saved"));
    s.setLastErrorMessage(QStringLiteral("failed"));
    s.setBatchRedactionProgress(QStringLiteral("1/3"));
    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<EditorToastView::Toast> shown;
        bool closeButton;
    };
    const Step steps[] = {
        {"all three set", [] {}, EditorToastView::Toast{Kind::progress, "1/3"}, false},
        {"progress cleared", [&] { s.setBatchRedactionProgress(std::nullopt); },
         EditorToastView::Toast{Kind::error, "failed"}, true},
        {"error closed", [&] { r.toast->closeButton()->click(); },
         EditorToastView::Toast{Kind::status, "saved"}, true},
        {"status closed", [&] { r.toast->closeButton()->click(); }, std::nullopt, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(r.toast->shownToast(), step.shown);
        EXPECT_EQ(r.toast->isVisible(), step.shown.has_value());
        // A child of a hidden widget reports itself as not visible whatever its own setting, so
        // the button is compared only while a card is expected.
        if (step.shown) {
            EXPECT_EQ(r.toast->closeButton()->isVisible(), step.closeButton);
        }
    }
    // The close button clears the value in the state and does not merely hide the card, or the
    // text would come back with the next change.
    EXPECT_FALSE(s.lastErrorMessage());
    EXPECT_FALSE(s.statusBanner());
    // Nothing happens when the closed status's timer would have run out.
    s.setLastErrorMessage(QStringLiteral("later"));
    // Five seconds is well past 3.4 s from the moment the status appeared. The error set in
    // between has to survive, which also shows that errors are not timed.
    h.advance(5);
    EXPECT_EQ(s.lastErrorMessage(), QStringLiteral("later"));
}

TEST(EditorToastView, TheConfirmationTimer) {
    struct Case {
        const char* what;
        std::function<void(AppStateHarness&)> script;
        std::optional<QString> bannerAtEnd;
    };
    // An empty text still makes an optional that holds a value, which is different from nullopt,
    // the value for no banner at all. The empty-text case below rests on this.
    const auto banner = [](AppStateHarness& h, const char* text) {
        h.state().setStatusBanner(QString::fromUtf8(text));
    };
    const Case cases[] = {
        {"gone after 3.4 s",
         [&](AppStateHarness& h) {
             banner(h, "a");
             // The two advances bracket the limit: at 3.3 s the text must still be there, at 3.5 s
             // it must be gone.
             h.advance(3.3);
             EXPECT_TRUE(h.state().statusBanner());
             h.advance(0.2);
         },
         std::nullopt},
        {"a newer text is never cleared by the older timer",
         [&](AppStateHarness& h) {
             banner(h, "a");
             h.advance(2);
             banner(h, "b");
             // The timer of "a" would end at 3.4 s, while "b" was set at 2 s and lasts until 5.4
             // s. The check at 5.3 s finds "b" alive, and the last advance reaches 5.5 s.
             h.advance(3.3);
             EXPECT_EQ(h.state().statusBanner(), QStringLiteral("b"));
             h.advance(0.2);
         },
         std::nullopt},
        {"the same text again does not restart",
         [&](AppStateHarness& h) {
             banner(h, "a");
             h.advance(2);
             banner(h, "a");
             // Now 3.5 s after the first "a". Had the repeat restarted the count, the text would
             // last until 5.4 s and the case would end with it still set.
             h.advance(1.5);
         },
         std::nullopt},
        {"an empty text is a toast like any other",
         [&](AppStateHarness& h) {
             banner(h, "");
             h.advance(3.5);
         },
         std::nullopt},
        {"a status hidden behind an error is timed from when it shows",
         [&](AppStateHarness& h) {
             h.state().setLastErrorMessage(QStringLiteral("e"));
             banner(h, "a");
             h.advance(10);
             EXPECT_EQ(h.state().statusBanner(), QStringLiteral("a"));
             h.state().setLastErrorMessage(std::nullopt);
             // The ten hidden seconds do not count. Only 3.3 s have passed since the error went,
             // so the status is still expected at the end.
             h.advance(3.3);
         },
         QStringLiteral("a")},
        {"a status hidden behind a progress line",
         [&](AppStateHarness& h) {
             h.state().setBatchRedactionProgress(QStringLiteral("1/2"));
             banner(h, "a");
             h.advance(10);
             h.state().setBatchRedactionProgress(std::nullopt);
             h.advance(3.5);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppStateHarness h;
        // The scripts touch only the state; this toast is what shows the banner and so starts its
        // count. Every case gets a new harness and toast, so no timer carries over.
        Region r(h);
        c.script(h);
        EXPECT_EQ(h.state().statusBanner(), c.bannerAtEnd);
    }
}

// On the clock of this test the banner is set at 0 s and the editor replaces the welcome page at 3
// s. At 6 s the first count would be long over but the new one runs to 6.4 s, and at 6.5 s the
// text is gone.
TEST(EditorToastView, TheBranchSwitchRestartsTheTimerInTheNewRegion) {
    AppStateHarness h;
    MainEditorView window(h.state());
    window.show();
    h.state().setStatusBanner(QStringLiteral("demo ready"));
    h.advance(3);
    h.loadDocument(AppStateHarness::documentWithSteps(1));  // the welcome page gives way to the editor
    QApplication::processEvents();
    ASSERT_NE(window.toast(), nullptr);
    // An inset of 66 instead of the welcome page's 28 shows that this is the editor's own toast.
    EXPECT_EQ(window.toast()->bottomInset(), 66);
    EXPECT_EQ(window.toast()->shownToast(), (EditorToastView::Toast{Kind::status, "demo ready"}));
    h.advance(3);
    EXPECT_EQ(h.state().statusBanner(), QStringLiteral("demo ready")) << "3.4 s from the new toast";
    h.advance(0.5);
    EXPECT_FALSE(h.state().statusBanner());
}

TEST(EditorToastView, CardSizeLinesAndPlainText) {
    AppStateHarness h;
    Region r(h, 1200);
    const QString longText = QString("这是一条很长的提示信息，").repeated(30);
    h.state().setLastErrorMessage(longText);
    QApplication::processEvents();
    EXPECT_LE(r.toast->width(), EditorToastView::kMaximumCardWidth);
    EXPECT_GE(r.toast->height(), 38);
    const QStringList lines = r.toast->messageLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the added 1 before comparing with 472.
    EXPECT_EQ(r.toast->geometry().bottom() + 1, 500 - 28);
    EXPECT_NEAR(r.toast->geometry().center().x(), 600, 1);

    // Short: as wide as its content; markup shown as written.
    h.state().setLastErrorMessage(QStringLiteral("<b>x</b>"));
    QApplication::processEvents();
    EXPECT_LT(r.toast->width(), 200);
    EXPECT_EQ(r.toast->messageLines(), QStringList{"<b>x</b>"});

    // A narrow region: the card keeps 24 free on each side.
    Region narrow(h, 400);
    QApplication::processEvents();
    EXPECT_LE(narrow.toast->width(), 400 - 48);
}

TEST(EditorToastView, TheCardRisesIntoPlaceWithItsShadow) {
    AppStateHarness h;
    Region r(h);
    const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(r.toast->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    // 0.18 × 255 is 45.9, which rounds to an alpha of 46.
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 46)) << "black at 0.18";
    EXPECT_EQ(shadow->offset(), QPointF(0, 6));
    EXPECT_EQ(shadow->blurRadius(), 16);

    h.state().setStatusBanner(QStringLiteral("saved"));
    QApplication::processEvents();
    const QRect placed = r.toast->geometry();
    EXPECT_EQ(placed.bottom() + 1, 500 - 28) << "only the drawing moves, the card is in its place";
    EXPECT_LT(r.toast->entranceProgress(), 1.0);
    // The entrance runs in real time and not on the harness's clock, so the test polls with the
    // event loop running instead of calling advance().
    QTRY_COMPARE_WITH_TIMEOUT(r.toast->entranceProgress(), 1.0, 2000);

    // A new text on a shown card does not bring it in again; a new card does.
    h.state().setStatusBanner(QStringLiteral("saved again"));
    EXPECT_EQ(r.toast->entranceProgress(), 1.0);
    // Without a text the card goes away, so the error that follows counts as a new card although
    // no events are processed in between.
    h.state().setStatusBanner(std::nullopt);
    h.state().setLastErrorMessage(QStringLiteral("failed"));
    EXPECT_LT(r.toast->entranceProgress(), 1.0);
    r.toast->finishAnimations();
    EXPECT_EQ(r.toast->entranceProgress(), 1.0);
    EXPECT_EQ(r.toast->geometry().bottom(), placed.bottom());
}

TEST(EditorToastView, Artifacts) {
    struct Kind {
        const char* name;
        std::function<void(AppState&)> set;
    };
    const Kind kinds[] = {
        {"progress",
         [](AppState& s) { s.setBatchRedactionProgress(QStringLiteral("正在识别第 2 / 5 步…")); }},
        {"error",
         [](AppState& s) { s.setLastErrorMessage(QString("保存工程失败：磁盘已满。").repeated(12)); }},
        {"status",
         [](AppState& s) { s.setStatusBanner(QStringLiteral("Exported to ~/Desktop/tutorial.pdf")); }},
    };
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en})
            for (const Kind& k : kinds) {
                // Theme and language are set before the harness and the toast are built and stay
                // in force until the picture is taken.
                const test::UiLookScope look(dark, language);
                AppStateHarness h;
                QWidget region;
                region.setAutoFillBackground(true);
                region.resize(720, 140);
                auto* toast = new EditorToastView(h.state(), 28, &region);
                region.show();
                k.set(h.state());
                QApplication::processEvents();
                // Without this the picture would catch the card partway through its entrance. The
                // loops save 2 × 2 × 3 = 12 pictures.
                toast->finishAnimations();
                test::saveArtifact(
                    region.grab().toImage(), "ui-toast",
                    QStringLiteral("%1-%2-%3").arg(k.name, dark ? "dark" : "light", rawValue(language)));
            }
}

}  // namespace
}  // namespace veltrana
