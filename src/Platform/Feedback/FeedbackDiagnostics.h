#pragma once

// The few facts that may go with a piece of feedback: the program's version,
// the system and the interface language. Nothing about the user's projects.
//
//   const FeedbackDiagnostics d = FeedbackDiagnostics::collectDiagnostics(QStringLiteral("zh-Hans"));
//   d.summary();   // "Veltrana 0.1.0 (0) · Debian GNU/Linux 12 (bookworm) (x86_64)"

#include <QString>

namespace veltrana {

struct FeedbackDiagnostics {
    // The version and the build number: "0.1.0 (42)".
    QString appVersion;
    // The system's own name and the processor architecture:
    // "Debian GNU/Linux 12 (bookworm) (x86_64)".
    QString osVersion;
    // The BCP-47 code of the interface language the program runs in ("zh-Hans").
    QString locale;

    bool operator==(const FeedbackDiagnostics&) const = default;

    // From the running program and system, with the interface language's
    // code as the locale. Main thread.
    static FeedbackDiagnostics collectDiagnostics(const QString& locale);

    // "Veltrana " + appVersion + " · " + osVersion; the locale stays out.
    QString summary() const;

    // The pieces, for the texts above: "<short> (<build>)" with "0.0.0" and
    // "0" standing in for empty parts; the system name with "Linux " in front
    // when it does not name Linux itself, then " (<architecture>)".
    static QString appVersionText(const QString& shortVersion, const QString& buildNumber);
    static QString osVersionText(const QString& productName, const QString& architecture);
};

// The build number the program was made with (set when it is configured).
QString feedbackBuildNumber();

}  // namespace veltrana
