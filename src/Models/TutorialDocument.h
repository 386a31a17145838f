#pragma once

#include "Models/DocumentMetadata.h"
#include "Models/Enums.h"
#include "Models/TutorialStep.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <vector>

namespace veltrana {

// The tutorial: title, tone, output language, metadata and the ordered steps.
struct TutorialDocument {
    QUuid id;
    QString title;
    QString subtitle;
    QDateTime createdAt;
    QDateTime updatedAt;
    CopyTone tone = CopyTone::sop;
    CopyLanguage language = CopyLanguage::zhHans;
    DocumentMetadata metadata;
    std::vector<TutorialStep> steps;

    // Gives every step its 1-based position as index and sets updatedAt to now.
    void reindexSteps();

    // "未命名图文教程" in the current interface language.
    static QString localizedUntitledTitle();
    // The fixed untitled title of one output language (never looked up).
    static QString untitledTitle(CopyLanguage language);
    // True for one of the ten fixed untitled titles or the current
    // interface language's untitled title; exact comparison.
    static bool isUntitledTitle(const QString& title);

    friend bool operator==(const TutorialDocument&, const TutorialDocument&) = default;
};

std::size_t hashValue(const TutorialDocument& value);

}  // namespace veltrana
