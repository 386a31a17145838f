/*
 * Builds the parts of a new document that depend on the moment and the machine;
 * makeBlankDocument() combines the other two functions and reads the clock once, so created and
 * updated times are equal.
 */
#include "App/BlankDocument.h"

#include <QDateTime>
#include <QSysInfo>
#include <QUuid>

namespace veltrana {

QDateTime documentTimestampNow() {
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    // Subtracting the remainder drops the milliseconds: 5678 becomes 5000, rounded down and never
    // up.
    return QDateTime::fromMSecsSinceEpoch(msecs - msecs % 1000, Qt::UTC);
}

DocumentMetadata currentDocumentMetadata() {
    DocumentMetadata metadata;
    metadata.osVersion = QSysInfo::prettyProductName();
    metadata.appVersion = QString::fromLatin1(kDocumentAppVersion);
    metadata.deviceArchitecture = QSysInfo::currentCpuArchitecture();
    return metadata;
}

TutorialDocument makeBlankDocument(CopyLanguage language) {
    TutorialDocument document;
    document.id = QUuid::createUuid();
    document.title = TutorialDocument::localizedUntitledTitle();
    document.subtitle = QString();
    const QDateTime now = documentTimestampNow();
    document.createdAt = now;
    document.updatedAt = now;
    document.tone = CopyTone::sop;
    document.language = language;
    document.metadata = currentDocumentMetadata();
    return document;
}

}  // namespace veltrana
