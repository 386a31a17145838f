/*
 * Builds fixed TutorialDocument values and their JSON form for tests of the document model. utc
 * and uuid turn literals into times and identifiers, fullDocument uses them to assemble a document
 * with two steps, and encodedJson passes a document through encodeManifest and parses the bytes,
 * so tests can look at single keys. Nothing here reads the clock or creates random identifiers, so
 * each call to fullDocument gives the same content.
 */
#pragma once

#include "Models/ManifestCodec.h"
#include "Models/TutorialDocument.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

#include <nlohmann/json.hpp>

namespace veltrana::testing {

// Times are fixed to UTC so that the encoded text does not depend on the time zone of the machine.
inline QDateTime utc(int year, int month, int day, int hour, int minute, int second, int msec = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// Malformed text gives a null QUuid and no error, so a typo in a literal would go unnoticed here.
inline QUuid uuid(const char* text) {
    return QUuid::fromString(QLatin1String(text));
}

// The manifest the codec writes for `doc`, read back as JSON.
inline nlohmann::json encodedJson(const TutorialDocument& doc) {
    const QByteArray out = encodeManifest(doc);
    // Parsing takes the exact byte range and throws if the bytes are not valid JSON.
    return nlohmann::json::parse(out.constData(), out.constData() + out.size());
}

// A document that fills every field, every optional and every list, with
// non-default values and non-ASCII texts; times in whole seconds.
inline TutorialDocument fullDocument() {
    TutorialDocument doc;
    doc.id = uuid("6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8");
    // The quotes and the backslash need escaping in JSON, and the emoji takes two UTF-16 units in
    // a QString.
    doc.title = QString::fromUtf8("设置 Wi‑Fi \"家\" / 教程 \\ 😀");
    doc.subtitle = QStringLiteral("line one\nline two\ttab");
    doc.createdAt = utc(2025, 3, 1, 8, 30, 0);
    doc.updatedAt = utc(2025, 3, 2, 23, 59, 59);
    doc.tone = CopyTone::bugReport;
    doc.language = CopyLanguage::ja;
    doc.metadata = {QStringLiteral("Debian 12"), QStringLiteral("0.1.0 (7)"), QStringLiteral("x86_64")};

    TutorialStep first;
    first.id = uuid("00000000-0000-0000-0000-0000000000a1");
    first.index = 1;
    first.timestamp = utc(2025, 3, 1, 8, 31, 5);
    first.title = QString::fromUtf8("点击“保存”");
    first.detail = QStringLiteral("Press it once.");
    first.imageFileName = QStringLiteral("step-1.png");
    first.imagePixelWidth = 2880;
    first.imagePixelHeight = 1800;
    first.clickPoint = NormalizedPoint{0.25, 0.75};
    first.clickContext.appName = QStringLiteral("Files");
    first.clickContext.appBundleIdentifier = QStringLiteral("org.gnome.Nautilus");
    first.clickContext.windowTitle = QStringLiteral("Home");
    first.clickContext.elementRole = QStringLiteral("AXButton");
    first.clickContext.elementSubrole = QStringLiteral("AXSecureTextField");
    first.clickContext.elementTitle = QStringLiteral("Save");
    first.clickContext.elementDescription = QStringLiteral("Saves the file");
    first.clickContext.isSecureField = true;
    first.clickContext.secureFieldRect = NormalizedRect{0.1, 0.2, 0.3, 0.05};
    // Two coordinates lie outside 0 to 1, so clamping would show up. The negative zero compares
    // equal to 0.0, so a lost sign is visible only in the encoded text or through a sign check.
    first.clickContext.elementRect = NormalizedRect{-0.5, 1.5, 0.125, -0.0};
    first.clickContext.modifiers = {ModifierKey::control, ModifierKey::command, ModifierKey::shift,
                                    ModifierKey::option};
    first.clickContext.actionKind = ClickActionKind::doubleClick;
    first.annotation.showHighlightRing = false;
    first.annotation.highlightShape = HighlightShape::circle;
    first.annotation.detectedElementRect = NormalizedRect{0.2, 0.3, 0.1, 0.1};
    first.annotation.showStepBadge = false;
    first.annotation.showZoomCallout = false;
    first.annotation.ringRadiusRatio = 0.05;
    first.annotation.zoomScale = 3;
    // The two entries differ in category, style, flag and optional text, so mixing them up or
    // dropping the empty optional can be noticed.
    first.redactions = {
        {uuid("00000000-0000-0000-0000-0000000000b1"),
         {0.1, 0.1, 0.2, 0.02},
         RedactionCategory::apiKey,
         RedactionStyle::solidBlock,
         false,
         QStringLiteral("sk-…abcd")},
        {uuid("00000000-0000-0000-0000-0000000000b2"),
         {0.4, 0.1, 0.2, 0.02},
         RedactionCategory::email,
         RedactionStyle::blur,
         true,
         std::nullopt},
    };
    first.arrows = {{uuid("00000000-0000-0000-0000-0000000000c1"), {0.1, 0.9}, {0.2, 0.8}}};
    first.notes = {{uuid("00000000-0000-0000-0000-0000000000d1"),
                    {0.6, 0.4},
                    QString::fromUtf8("注意 ⚠"),
                    TextNoteStyle::lightCard,
                    1.5}};

    // The counterpart to the first step: image, click point, annotation and lists are left
    // untouched, which exercises the defaults.
    TutorialStep textOnly;
    textOnly.id = uuid("00000000-0000-0000-0000-0000000000a2");
    textOnly.index = 2;
    textOnly.timestamp = utc(2025, 3, 1, 8, 32, 0);
    textOnly.title = QStringLiteral("Done");
    textOnly.clickContext.appName = QStringLiteral("Veltrana");
    textOnly.clickContext.actionKind = ClickActionKind::manualNote;

    // The steps are copied in, in the order of their index values 1 and 2.
    doc.steps = {first, textOnly};
    return doc;
}

}  // namespace veltrana::testing
