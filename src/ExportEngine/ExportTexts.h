#pragma once

#include "Models/Enums.h"

#include <QString>
#include <QtGlobal>

namespace veltrana {

// The fixed texts written into exports, in the document's output language
// (never the interface language, never a string table). Pure functions,
// callable on any thread. Numbers are plain decimal integers.
//
// The system version text is the document's osVersion: "Linux " goes before
// it unless it already names Linux (a pretty name such as
// "Debian GNU/Linux 12 (bookworm)").

QString exportStepCountText(qint64 count, CopyLanguage language);
QString htmlLanguageTag(CopyLanguage language);
QString htmlMetaLine(qint64 count, const QString& version, CopyLanguage language);
QString pdfMetaLine(qint64 count, const QString& version, CopyLanguage language);
QString pdfBrandLine(CopyLanguage language);
QString markdownTableHeader(CopyLanguage language);
QString markdownStepCountRow(qint64 count, CopyLanguage language);
QString markdownAppsRow(const QString& apps, CopyLanguage language);
QString markdownSystemRow(const QString& version, const QString& architecture, CopyLanguage language);
QString markdownGeneratedRow(const QString& time, CopyLanguage language);
QString longImageTagline(CopyLanguage language);
QString socialSubtitle(qint64 count, CopyLanguage language);
QString swipeHint(CopyLanguage language);
QString cardBrandLine(CopyLanguage language);

}  // namespace veltrana
