// The feedback sheet as a user meets it: presented over a window by the
// editor's sheet presenter on a harnessed application state, driven with
// clicks and keys, its real client posting to a local HTTPS server.
#include "UI/Sheets/FeedbackSheetView.h"

#include "AppStateHarness.h"
#include "FeedbackTestServer.h"
#include "Platform/Desktop/FakeUrlOpener.h"
#include "Platform/Feedback/FeedbackAddresses.h"
#include "TestSupport.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Common/UiText.h"
#include "UI/Feedback/FeedbackTexts.h"
#include "UI/Window/EditorViewFactories.h"
#include "UiLook.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::FeedbackTestServer;
using test::waitUntil;

using test::u;

// Types `text` into `widget` key by key (any characters, not only ASCII).
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // A line break goes as a Return press, so what it does depends on the widget: the message
        // editor starts a new line, a line edit treats it as Return. Other characters carry their
        // text on an unknown key, which is how Chinese gets in without a key code.
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The sheet over a window, its client aimed at the test server.
struct Sheet {
    // Members are destroyed in reverse order, so the presenter goes before the window, the server
    // and the application state that it or its factory refers to. Keep it declared after them.
    AppStateHarness h;
    FeedbackTestServer server;
    // Shared with each sheet the factory builds, so a test can read the opened links and change
    // the answer while the sheet is up.
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    QWidget window;
    std::unique_ptr<SheetPresenter> presenter;
    // Read when a client is made. The tests wait up to 20000 ms for a post's outcome, longer than
    // this.
    std::chrono::milliseconds timeout{15000};

    Sheet() {
        // A copy of the program's own table with just the feedback entry replaced, so the
        // presenter works as it does in the editor.
        auto factories = defaultEditorViewFactories().sheets;
        factories[EditorSheet::feedback] = [this](AppState& state, QWidget* parent) -> QDialog* {
            FeedbackSheetView::Services services;
            services.urlOpener = opener;
            // A function instead of a finished client: the address and the timeout are read when
            // the sheet asks for one.
            services.makeClient = [this] {
                return FeedbackClient(server.url("/v1/feedback"), server.trustingSession(timeout));
            };
            return new FeedbackSheetView(state, parent, services);
        };
        presenter = std::make_unique<SheetPresenter>(h.state(), &window, factories);
        window.resize(900, 700);
        window.show();
    }

    // Null when no sheet is up and also when the current one is of another type, so the tests use
    // a null result to mean "closed".
    FeedbackSheetView* sheet() const { return qobject_cast<FeedbackSheetView*>(presenter->currentSheet()); }

    FeedbackSheetView* open() {
        // Only the state is told to open the sheet; the presenter reacts and builds the dialog,
        // hence the wait. The check is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value, so callers test the result for null themselves.
        h.state().openFeedbackSheet();
        EXPECT_TRUE(waitUntil([&] { return sheet() && sheet()->isVisible(); }));
        return sheet();
    }

    void type(const QString& text) {
        sheet()->messageEditor()->setFocus();
        typeInto(sheet()->messageEditor(), text);
    }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    bool sendEnabled() const { return sheet()->sendButton()->isEnabled(); }
};

TEST(FeedbackSheet, FormStartsFreshAndSendEnablesAtFiveCharacters) {
    // Fixes the language that the literal texts below are compared with. Declared before the
    // sheet, it outlasts it.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    // Two rounds on one presenter: the second finds the defaults again only if nothing of the
    // first was kept. The first closes with Escape, the second with the cancel button.
    for (int presentation = 0; presentation < 2; ++presentation) {
        SCOPED_TRACE(presentation);
        FeedbackSheetView* sheet = s.open();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->width(), 560);
        EXPECT_EQ(sheet->category(), FeedbackCategory::bug);
        EXPECT_TRUE(sheet->categoryButton(FeedbackCategory::bug)->isChecked());
        EXPECT_TRUE(sheet->message().isEmpty());
        EXPECT_TRUE(sheet->replyEmail().isEmpty());
        EXPECT_TRUE(sheet->diagnosticsToggle()->isChecked());
        EXPECT_TRUE(sheet->diagnosticsPreview()->isVisible());
        EXPECT_FALSE(sheet->errorRow()->isVisible());
        EXPECT_FALSE(sheet->successView()->isVisible());
        EXPECT_FALSE(s.sendEnabled());
        EXPECT_EQ(sheet->categoryPicker()->accessibleName(), u("反馈类型"));
        EXPECT_EQ(sheet->supportAddress(), defaultSupportEmailAddress());

        // Spaces and line breaks hide the placeholder but do not count.
        s.type(u("  "));
        QTest::keyClick(sheet->messageEditor(), Qt::Key_Return);
        EXPECT_FALSE(sheet->message().isEmpty());
        EXPECT_FALSE(s.sendEnabled());
        // The editor now holds eight characters: two spaces, a line break, four letters and a
        // space. Only the letters count, so Send stays off until the "e" brings the fifth.
        s.type(u("abcd "));
        EXPECT_FALSE(s.sendEnabled());
        s.type(u("e"));
        EXPECT_TRUE(s.sendEnabled());

        // Change everything, then close: the next presentation starts over.
        s.click(sheet->categoryButton(FeedbackCategory::question));
        EXPECT_EQ(sheet->category(), FeedbackCategory::question);
        s.click(sheet->diagnosticsToggle());
        EXPECT_FALSE(sheet->diagnosticsPreview()->isVisible());
        typeInto(sheet->replyField(), u("me@example.com"));
        if (presentation == 0) {
            QTest::keyClick(sheet, Qt::Key_Escape);
        } else {
            s.click(sheet->cancelButton());
        }
        EXPECT_TRUE(waitUntil([&] { return !s.sheet(); }));
        // The flag must fall along with the dialog, otherwise the state would still claim an open
        // sheet when the next round asks for one.
        EXPECT_FALSE(s.h.state().showFeedbackSheet());
    }
    EXPECT_TRUE(s.server.requests().isEmpty());
}

TEST(FeedbackSheet, TheCategoryIsOneTabStopAndTheArrowKeysMoveIt) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    QAbstractButton* bug = sheet->categoryButton(FeedbackCategory::bug);
    QAbstractButton* feature = sheet->categoryButton(FeedbackCategory::feature);
    QAbstractButton* question = sheet->categoryButton(FeedbackCategory::question);
    // Reads the focus policies anew at each call, because the tab stop moves with the choice.
    const auto tabStops = [&] {
        std::vector<FeedbackCategory> stops;
        for (FeedbackCategory c : allFeedbackCategories())
            if (sheet->categoryButton(c)->focusPolicy() & Qt::TabFocus) stops.push_back(c);
        return stops;
    };
    EXPECT_EQ(tabStops(), std::vector{FeedbackCategory::bug});

    // Right moves the choice on and stops at the end; Left moves it back.
    QTest::keyClick(bug, Qt::Key_Right);
    // Each key goes to the button that is checked at that moment: bug to feature, feature to
    // question, and the third Right, on question, changes nothing. Wrapping round would have ended
    // on bug.
    EXPECT_EQ(sheet->category(), FeedbackCategory::feature);
    QTest::keyClick(feature, Qt::Key_Right);
    QTest::keyClick(question, Qt::Key_Right);
    EXPECT_EQ(sheet->category(), FeedbackCategory::question);
    EXPECT_TRUE(question->isChecked());
    EXPECT_EQ(tabStops(), std::vector{FeedbackCategory::question});
    QTest::keyClick(question, Qt::Key_Left);
    EXPECT_EQ(sheet->category(), FeedbackCategory::feature);
    EXPECT_FALSE(question->isChecked());
}

TEST(FeedbackSheet, SendsWhatWasTypedAndConfirms) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    for (const bool diagnostics : {true, false}) {
        SCOPED_TRACE(diagnostics);
        FeedbackSheetView* sheet = s.open();
        ASSERT_NE(sheet, nullptr);
        s.click(sheet->categoryButton(FeedbackCategory::feature));
        // The blanks around the text and the address are typed on purpose: the posted values must
        // have lost them, while the space before "GIF" stays.
        s.type(u("  希望支持导出 GIF\n"));
        typeInto(sheet->replyField(), u(" me@example.com "));
        // Each new sheet starts with the toggle on, so one click turns it off.
        if (!diagnostics) s.click(sheet->diagnosticsToggle());
        // Set before the click, so the answer is ready whenever the post arrives.
        s.server.respond(201, "");
        s.click(sheet->sendButton());
        ASSERT_TRUE(waitUntil([&] { return sheet->submittedSuccessfully(); }, 20000));
        EXPECT_FALSE(sheet->form()->isVisible());
        EXPECT_TRUE(sheet->successView()->isVisible());
        EXPECT_FALSE(sheet->isSubmitting());
        // Taken only after the success above, so there is a last request, and it is this round's.
        const QJsonObject body = QJsonDocument::fromJson(s.server.requests().back().body).object();
        EXPECT_EQ(body.value("category"), "feature");
        EXPECT_EQ(body.value("message").toString(), u("希望支持导出 GIF"));
        EXPECT_EQ(body.value("email"), "me@example.com");
        // Works both ways: with diagnostics the field must have text, without them it must be
        // empty or absent, since a missing JSON value also reads as an empty string.
        EXPECT_EQ(body.value("osVersion").toString().isEmpty(), !diagnostics);
        EXPECT_EQ(body.value("appVersion").toString().isEmpty(), !diagnostics);
        EXPECT_EQ(body.value("locale").toString().isEmpty(), !diagnostics);
        // Return on the confirmation closes it.
        QTest::keyClick(sheet, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return !s.sheet(); }));
    }
    EXPECT_EQ(s.server.requests().size(), 2);
}

TEST(FeedbackSheet, ABadAddressKeepsTheInputAndNothingIsPosted) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    s.type(u("Crash on export"));
    // No dot after the "@" part, which is enough to be refused before a post is made.
    typeInto(sheet->replyField(), u("me@example"));
    s.click(sheet->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sheet->errorRow()->isVisible(); }));
    EXPECT_EQ(sheet->errorLabel()->text(), u("联系邮箱格式不太正确，请检查或留空。"));
    EXPECT_EQ(sheet->message(), u("Crash on export"));
    EXPECT_EQ(sheet->replyField()->text(), u("me@example"));
    EXPECT_TRUE(sheet->form()->isVisible());
    // Editing does not clear the error; the next send does.
    typeInto(sheet->replyField(), u(".com"));
    EXPECT_TRUE(sheet->errorRow()->isVisible());
    EXPECT_TRUE(s.server.requests().isEmpty());
}

TEST(FeedbackSheet, RateLimitedThenSentWithTheErrorRowEmptyDuringTheSecondPost) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    s.type(u("The zoom is off by one"));
    s.server.respond(429, "{\"error\":\"later\"}");
    s.click(sheet->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sheet->errorRow()->isVisible(); }, 20000));
    // The server's own "later" is not shown for a 429; a fixed text with the support address takes
    // its place.
    EXPECT_EQ(sheet->errorLabel()->text(),
              u("提交过于频繁，请稍后再试，或直接发邮件至 ") + defaultSupportEmailAddress() + u("。"));
    EXPECT_TRUE(s.sendEnabled());

    // Held before the click, so the second post stays unanswered while the checks below look at
    // the sheet in mid-send.
    s.server.hold();
    s.click(sheet->sendButton());
    ASSERT_TRUE(waitUntil([&] { return s.server.requests().size() == 2; }, 20000));
    EXPECT_TRUE(sheet->isSubmitting());
    // The first attempt's error goes when the new post starts, not when its answer comes.
    EXPECT_FALSE(sheet->errorRow()->isVisible());
    EXPECT_FALSE(s.sendEnabled());
    EXPECT_TRUE(sheet->sendProgress()->isVisible());
    // Everything else stays usable during the post; a second press sends nothing.
    EXPECT_TRUE(sheet->copyButton()->isEnabled());
    EXPECT_TRUE(sheet->mailButton()->isEnabled());
    EXPECT_TRUE(sheet->cancelButton()->isEnabled());
    EXPECT_TRUE(sheet->messageEditor()->isEnabled());
    // Called directly because the disabled button would not pass a click on. The method itself has
    // to refuse a second post, and the count of 2 at the end (the 429 and this one) proves it.
    sheet->submitFeedback();
    // The answer is chosen before the release, so the waiting post gets the 200 and not the
    // earlier 429.
    s.server.respond(200, "");
    s.server.release();
    ASSERT_TRUE(waitUntil([&] { return sheet->submittedSuccessfully(); }, 20000));
    EXPECT_TRUE(sheet->successView()->isVisible());
    EXPECT_EQ(s.server.requests().size(), 2);
}

TEST(FeedbackSheet, ServerTextAndStatusAreShownAsPlainText) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    s.type(u("Something odd"));
    // Once parsed, the text holds tags, a right-to-left override character and a line break. The
    // label must keep the tags as typed, drop the override and turn the break into a space.
    s.server.respond(400, "{\"error\":\"<b>Nope</b>\\u202e\\nagain\"}");
    s.click(sheet->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sheet->errorRow()->isVisible(); }, 20000));
    EXPECT_EQ(sheet->errorLabel()->text(), u("<b>Nope</b> again"));
    // A QLabel left to detect the format itself could render the tags as bold text.
    EXPECT_EQ(sheet->errorLabel()->textFormat(), Qt::PlainText);
    s.server.respond(503, "<html>busy</html>");
    s.click(sheet->sendButton());
    // Waits for the text, not for the row: the row may still be visible from the 400. This body is
    // no JSON, so the status is shown instead.
    ASSERT_TRUE(waitUntil([&] { return sheet->errorLabel()->text().contains("HTTP 503"); }, 20000));
}

TEST(FeedbackSheet, ReturnInTheReplyFieldSendsAndCopiesNothingAndInTheEditorBreaksTheLine) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    s.type(u("line one"));
    QTest::keyClick(sheet->messageEditor(), Qt::Key_Return);
    typeInto(sheet->messageEditor(), u("two"));
    EXPECT_EQ(sheet->message(), u("line one\ntwo"));
    sheet->replyField()->setFocus();
    // With a long enough message and a valid address a send would go through, so the empty request
    // list below shows that Return did not start one.
    typeInto(sheet->replyField(), u("me@example.com"));
    QTest::keyClick(sheet->replyField(), Qt::Key_Return);
    // Enter is the keypad's key and a separate code in Qt. In a dialog either can press a default
    // button, which is why closing, copying and opening mail are checked too.
    QTest::keyClick(sheet->replyField(), Qt::Key_Enter);
    // Nothing is expected to happen, so there is no condition to wait for; this gives a stray post
    // or close time to show.
    QTest::qWait(200);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isSubmitting());
    EXPECT_TRUE(s.server.requests().isEmpty());
    EXPECT_EQ(s.h.fakeClipboard()->writes(), 0);
    EXPECT_TRUE(s.opener->opened.isEmpty());
}

TEST(FeedbackSheet, CopiedLabelLastsTwoSecondsFromTheFirstPress) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->copyButton()->text(), u("复制支持邮箱"));
    s.click(sheet->copyButton());
    EXPECT_EQ(s.h.fakeClipboard()->plainText(), defaultSupportEmailAddress());
    EXPECT_EQ(sheet->copyButton()->text(), u("已复制邮箱"));
    // Time comes from the harness. The presses are at 0 and 1.0; the label still says copied at
    // 1.9 and is back at 2.1. Had the second press restarted the two seconds, it would have lasted
    // until 3.0.
    s.h.advance(1.0);
    s.click(sheet->copyButton());
    // The second press leaves the label's time alone but still writes the clipboard.
    EXPECT_EQ(s.h.fakeClipboard()->writes(), 2);
    s.h.advance(0.9);
    EXPECT_TRUE(sheet->copiedSupportEmail());
    s.h.advance(0.2);
    EXPECT_FALSE(sheet->copiedSupportEmail());
    EXPECT_EQ(sheet->copyButton()->text(), u("复制支持邮箱"));
    // Moves to 4.1, past the point where a timer of the second press would have fired.
    s.h.advance(2.0);
    EXPECT_FALSE(sheet->copiedSupportEmail());
}

TEST(FeedbackSheet, MailLinkCarriesTheMessageAndOnlyTheChosenDiagnostics) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    // An empty message: the link carries only the diagnostics.
    s.click(sheet->mailButton());
    ASSERT_EQ(s.opener->opened.size(), 1);
    const QString summary = collectFeedbackDiagnostics().summary();
    // The search runs on the encoded link, where an ampersand inside a value is "%26", so "&body="
    // can only be the field itself; 6 is its length. Decoding comes last.
    const QString bodyOnly = QUrl::fromPercentEncoding(
        s.opener->opened.back().toEncoded().mid(s.opener->opened.back().toEncoded().indexOf("&body=") + 6));
    EXPECT_EQ(bodyOnly, u("\r\n---\r\n") + summary);

    s.type(u("a & b"));
    typeInto(sheet->replyField(), u("never@example.com"));
    s.click(sheet->diagnosticsToggle());
    s.click(sheet->mailButton());
    ASSERT_EQ(s.opener->opened.size(), 2);
    const QByteArray link = s.opener->opened.back().toEncoded();
    // Matching the end of the link also shows that neither the separator nor diagnostics follow
    // the message. The ampersand must be encoded, or it would end the body field early.
    EXPECT_TRUE(link.endsWith("&body=a%20%26%20b")) << link.toStdString();
    EXPECT_FALSE(link.contains("never"));
    EXPECT_TRUE(sheet->isVisible());

    // A desktop without a mail handler: the error row says so.
    s.opener->accepts = false;
    s.click(sheet->mailButton());
    EXPECT_EQ(sheet->errorLabel()->text(),
              u("未能打开邮件应用，请直接发邮件至 ") + defaultSupportEmailAddress() + u("。"));
    EXPECT_TRUE(sheet->errorRow()->isVisible());
}

TEST(FeedbackSheet, ClosingDuringAPostDropsItsOutcome) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Sheet s;
    FeedbackSheetView* sheet = s.open();
    ASSERT_NE(sheet, nullptr);
    s.type(u("Close me while sending"));
    s.server.hold();
    s.click(sheet->sendButton());
    // Closing only after the request has arrived makes sure that the post is really under way.
    ASSERT_TRUE(waitUntil([&] { return s.server.requests().size() == 1; }, 20000));
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !s.sheet(); }));
    // From here on the sheet pointer must not be used.
    QTest::qWait(50);  // the dialog is deleted
    s.server.respond(200, "");
    s.server.release();
    // Lets the late answer come in after the dialog is gone: it must neither touch the deleted
    // sheet nor bring it back.
    test::spin(300);
    EXPECT_FALSE(s.h.state().showFeedbackSheet());
    // And the next presentation is a fresh form.
    FeedbackSheetView* next = s.open();
    ASSERT_NE(next, nullptr);
    // The 200 belonged to the closed sheet and must not turn the new one into a confirmation.
    EXPECT_FALSE(next->submittedSuccessfully());
    EXPECT_TRUE(next->message().isEmpty());
}

TEST(FeedbackSheet, TheProgramPresentsTheFeedbackSheet) {
    AppStateHarness h;
    QWidget window;
    // Uses the program's own table, without the replacement made in Sheet, so it checks the entry
    // that the other tests bypass.
    QDialog* dialog = defaultEditorViewFactories().sheets[EditorSheet::feedback](h.state(), &window);
    EXPECT_NE(qobject_cast<FeedbackSheetView*>(dialog), nullptr);
    // Deleted while the window and the state still exist; a deleted child leaves its parent, so
    // the window does not delete it again.
    delete dialog;
}

TEST(FeedbackSheet, LooksInLightAndDarkChineseAndEnglish) {
    for (const bool dark : {false, true}) {
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light",
                                                               language == CopyLanguage::en ? "en" : "zh");
            // New for each of the four combinations, so the request count starts from zero and the
            // wait for 1 below holds in each round.
            Sheet s;
            FeedbackSheetView* sheet = s.open();
            ASSERT_NE(sheet, nullptr);
            // The names combine state, look and language, such as "form-empty-light-zh". The
            // pictures are only saved here; what the test asserts is that each state is reached.
            test::saveArtifact(sheet->grab().toImage(), "ui-feedback", "form-empty-" + suffix);
            s.type(language == CopyLanguage::en ? u("Clicking in the file dialog captured no button.")
                                                : u("在文件对话框里点击没有抓到按钮。"));
            typeInto(sheet->replyField(), u("me@example.com"));
            s.server.hold();
            s.click(sheet->sendButton());
            ASSERT_TRUE(waitUntil([&] { return s.server.requests().size() == 1; }, 20000));
            // Leaves the event loop time to lay out and paint the sending state before the
            // picture.
            QTest::qWait(50);
            test::saveArtifact(sheet->grab().toImage(), "ui-feedback", "form-sending-" + suffix);
            s.server.respond(429, "");
            s.server.release();
            ASSERT_TRUE(waitUntil([&] { return sheet->errorRow()->isVisible(); }, 20000));
            test::saveArtifact(sheet->grab().toImage(), "ui-feedback", "form-error-" + suffix);
            // The server was released above, so this second post is answered without another hold.
            s.server.respond(200, "");
            s.click(sheet->sendButton());
            ASSERT_TRUE(waitUntil([&] { return sheet->submittedSuccessfully(); }, 20000));
            QTest::qWait(20);
            test::saveArtifact(sheet->grab().toImage(), "ui-feedback", "confirmation-" + suffix);
        }
    }
}

}  // namespace
}  // namespace veltrana
