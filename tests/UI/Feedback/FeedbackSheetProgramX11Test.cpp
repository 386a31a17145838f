// The real program's feedback sheet, driven through the accessibility bus
// with real clicks and keys: "帮助" → "发送反馈与建议…" opens it; a message
// with "+", "&", a line break and Chinese goes to the desktop's mail handler
// (a handler of the test's own, registered in a temporary home, that writes
// the link it gets to a file); "复制支持邮箱" puts the address on the X
// clipboard.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atspi/atspi.h>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

bool writeFile(const QString& path, const QByteArray& content, bool executable = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(content);
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

bool pressEach(const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!AtspiDriver::pressKeys(key)) return false;
        QThread::msleep(250);
    }
    return true;
}

// Text the keyboard of the test display cannot type (xdotool's scratch key
// for characters outside the keymap is gone before the program reads it)
// goes in the way an input method hands it over: inserted at the end of the
// editor through its accessible text interface.
bool insertAtEnd(const AtspiDriver::Element& editor, const QString& text) {
    auto* accessible = static_cast<AtspiAccessible*>(editor.handle.get());
    AtspiText* content = atspi_accessible_get_text_iface(accessible);
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(accessible);
    bool ok = false;
    if (content && editable) {
        const gint end = atspi_text_get_character_count(content, nullptr);
        const QByteArray utf8 = text.toUtf8();
        ok = atspi_editable_text_insert_text(editable, end, utf8.constData(),
                                             static_cast<gint>(text.toUcs4().size()), nullptr);
    }
    if (content) g_object_unref(content);
    if (editable) g_object_unref(editable);
    return ok;
}

QString clipboardText() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(5000)) return QString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

TEST(FeedbackSheetProgram, MenuOpensTheSheetMailLinkGoesToTheHandlerAndTheAddressIsCopied) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    // The mail handler: a desktop entry for mailto links whose program writes
    // its argument to a file.
    const QString received = home.filePath("received-link");
    const QString handler = home.filePath("mail-handler.sh");
    ASSERT_TRUE(writeFile(handler, "#!/bin/sh\nprintf '%s' \"$1\" > '" + received.toUtf8() + "'\n", true));
    ASSERT_TRUE(writeFile(home.filePath("data/applications/test-mail-handler.desktop"),
                          "[Desktop Entry]\nType=Application\nName=Test Mail\nExec=" + handler.toUtf8() +
                              " %u\nMimeType=x-scheme-handler/mailto;\nNoDisplay=true\n"));
    ASSERT_TRUE(writeFile(home.filePath("config/mimeapps.list"),
                          "[Default Applications]\nx-scheme-handler/mailto=test-mail-handler.desktop\n"));

    RunningProgram program(VELTRANA_EXECUTABLE, home, [](QProcessEnvironment& environment) {
        // xdg-open on no particular desktop: it asks xdg-mime for the handler.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP", "BROWSER"})
            environment.remove(QString::fromLatin1(name));
        environment.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    });
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000))
        << driver.describeTree().toStdString();

    // 帮助 → the third item, "发送反馈与建议…".
    const auto helpMenu = driver.waitFor(QString(), QStringLiteral("帮助"));
    ASSERT_TRUE(helpMenu) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*helpMenu));
    QThread::msleep(700);
    ASSERT_TRUE(pressEach(QStringLiteral("Down Down Down Return")));
    const auto editor = driver.waitFor(QStringLiteral("text"), QStringLiteral("详细描述"), 15000);
    ASSERT_TRUE(editor) << driver.describeTree().toStdString();
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("发送反馈"), 5000));

    // A message with "+", "&", a line break and Chinese, without diagnostics.
    ASSERT_TRUE(AtspiDriver::clickCentre(*editor));
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::typeText(QStringLiteral("A+B & C")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
    QThread::msleep(300);
    ASSERT_TRUE(insertAtEnd(*editor, QStringLiteral("中文")));
    QThread::msleep(300);
    const auto toggle =
        driver.waitFor(QStringLiteral("check box"),
                       QStringLiteral("附带软件版本与 Linux 环境信息（不含截图或隐私数据）"), 5000);
    ASSERT_TRUE(toggle) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*toggle));
    ASSERT_TRUE(test::waitUntil([&] { return !AtspiDriver::isChecked(*toggle); }, 5000));

    const auto mail = driver.waitFor(QStringLiteral("push button"), QStringLiteral("用邮件 App 发送"), 5000);
    ASSERT_TRUE(mail) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*mail));
    QByteArray link;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            QFile file(received);
            if (!file.open(QIODevice::ReadOnly)) return false;
            link = file.readAll();
            return !link.isEmpty();
        },
        20000))
        << "the mail handler was not started";
    EXPECT_EQ(link.toStdString(),
              "mailto:support@veltrana.invalid?subject=%5BVeltrana%5D%20%E9%97%AE%E9%A2%98%E5%8F%8D%E9%A6%88"
              "&body=A%2BB%20%26%20C%0D%0A%E4%B8%AD%E6%96%87");
    // The sheet stays open.
    EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("发送反馈"), 2000));

    const auto copy = driver.waitFor(QStringLiteral("push button"), QStringLiteral("复制支持邮箱"), 5000);
    ASSERT_TRUE(copy) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*copy));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("已复制邮箱"), 5000));
    QString copied;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            copied = clipboardText();
            return copied == QStringLiteral("support@veltrana.invalid");
        },
        5000))
        << copied.toStdString();

    // Escape closes the sheet.
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(test::waitUntil(
        [&] { return driver.findAll(QStringLiteral("push button"), QStringLiteral("发送反馈")).empty(); },
        10000));
}

}  // namespace
}  // namespace veltrana
