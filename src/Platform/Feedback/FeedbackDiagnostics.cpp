/*
 * Gathers version, system and locale into the texts that accompany feedback. collectDiagnostics
 * reads the running program and system and passes the raw values through the two static
 * formatters, which work on their arguments alone.
 */
#include "Platform/Feedback/FeedbackDiagnostics.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace veltrana {

QString FeedbackDiagnostics::appVersionText(const QString& shortVersion, const QString& buildNumber) {
    const QString version =
        shortVersion.trimmed().isEmpty() ? QStringLiteral("0.0.0") : shortVersion.trimmed();
    // Each part falls back on its own: a blank version with build "42" gives "0.0.0 (42)".
    const QString build = buildNumber.trimmed().isEmpty() ? QStringLiteral("0") : buildNumber.trimmed();
    return version + QStringLiteral(" (") + build + QLatin1Char(')');
}

QString FeedbackDiagnostics::osVersionText(const QString& productName, const QString& architecture) {
    // Inner runs of whitespace shrink to one space as well. "Foo  3" on x86_64 becomes "Linux Foo
    // 3 (x86_64)"; a name containing "linux" in any case gets no prefix.
    QString name = productName.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Linux");
    else if (!name.contains(QLatin1String("linux"), Qt::CaseInsensitive))
        name = QStringLiteral("Linux ") + name;
    const QString arch =
        architecture.trimmed().isEmpty() ? QStringLiteral("unknown") : architecture.trimmed();
    return name + QStringLiteral(" (") + arch + QLatin1Char(')');
}

FeedbackDiagnostics FeedbackDiagnostics::collectDiagnostics(const QString& locale) {
    FeedbackDiagnostics diagnostics;
    diagnostics.appVersion = appVersionText(QCoreApplication::applicationVersion(), feedbackBuildNumber());
    diagnostics.osVersion = osVersionText(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    diagnostics.locale = locale;
    return diagnostics;
}

QString FeedbackDiagnostics::summary() const {
    return QStringLiteral("Veltrana ") + appVersion + QStringLiteral(" \u00B7 ") + osVersion;
}

}  // namespace veltrana
