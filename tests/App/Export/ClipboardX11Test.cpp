/*
 * Copies a tutorial's Markdown outline through the real Qt clipboard and reads it back with xclip,
 * a separate X client. The text therefore has to cross the X selection between two processes
 * instead of being handed back within this one.
 */
#include "AppStateHarness.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace veltrana {
namespace {

TEST(ClipboardX11Test, OutlineIsReadByAnotherProgram) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    test::AppStateHarness::Options options;
    options.clipboard = std::make_shared<QtClipboard>();
    test::AppStateHarness h(options);
    TutorialDocument document = test::AppStateHarness::documentWithSteps(3);
    document.title = QString::fromUtf8("剪贴板 <Outline>");
    document.language = CopyLanguage::en;
    h.loadDocument(document);
    h.state().copyMarkdownOutline();

    // xclip asks this process for the selection: keep the event loop running.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted(10000));
    ASSERT_TRUE(test::waitUntil([&] { return xclip.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(xclip.readAllStandardOutput());
    // The angle brackets of the title arrive with a backslash before each, so they stay literal
    // text in the Markdown heading.
    EXPECT_TRUE(read.startsWith(QString::fromUtf8("# 剪贴板 \\<Outline\\>\n"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("![Step 3 - Step 3](assets/step-03.png)")))
        << read.toStdString();
    // Full equality catches a transfer that is cut short or re-encoded beyond the two fragments
    // above.
    EXPECT_EQ(read, h.state().clipboard().plainText());
}

}  // namespace
}  // namespace veltrana
