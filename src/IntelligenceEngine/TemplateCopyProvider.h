#pragma once

#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "Models/ClickContext.h"
#include "Models/Enums.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>

namespace veltrana {

// Writes step titles and details from fixed sentence patterns, without any
// model: ten output languages, three tones. Every result's engine is
// offlineTemplate. The builders are pure functions of their inputs, callable
// from any thread; SmartStepCopyProvider calls them directly.
class TemplateCopyProvider : public StepCopyGenerator {
public:
    // The texts of one European language. Each function fills in its pattern;
    // none holds state.
    struct EuropeanStrings {
        QString noteTitle;
        QString noteDetail;
        QString (*secureTitle)(const QString& app);
        QString (*secureDetail)(const QString& app);
        QString click;
        QString rightClick;
        QString doubleClick;
        QString (*holdPrefix)(const QString& keys);
        QString (*sopTitleTarget)(const QString& hold, const QString& verb, const QString& label);
        QString (*sopDetailTarget)(const QString& app, const QString& windowPart, const QString& verbLow,
                                   const QString& label);
        QString (*sopTitleArea)(const QString& hold, const QString& verb, const QString& app);
        QString (*sopDetailArea)(const QString& app);
        QString (*socialTitleTarget)(std::int64_t stepNumber, const QString& verb, const QString& label);
        QString (*socialDetailTarget)(const QString& app, const QString& verbLow, const QString& label);
        QString (*socialTitleArea)(std::int64_t stepNumber, const QString& verb, const QString& app);
        QString (*socialDetailArea)(const QString& app);
        QString (*bugDetailTarget)(const QString& app, const QString& bundle, const QString& windowName);
        QString (*bugDetailArea)(const QString& app, const QString& bundle);
    };

    explicit TemplateCopyProvider(SensitivePatternMatcher sanitizer);

    // Sanitizes the element label that the builders quote, in the output language.
    SensitivePatternMatcher sanitizer;

    // makeCopy as an already finished future: nothing here waits.
    QFuture<GeneratedStepCopy> generate(const ClickContext& context, std::int64_t stepNumber, CopyTone tone,
                                        CopyLanguage language) const override;

    // The builder of `language`, with this provider's sanitizer.
    GeneratedStepCopy makeCopy(const ClickContext& context, std::int64_t stepNumber, CopyTone tone,
                               CopyLanguage language) const;

    // The language builders.
    static GeneratedStepCopy templateCopyZhHans(const ClickContext& context, std::int64_t stepNumber,
                                                CopyTone tone, const SensitivePatternMatcher& sanitizer);
    static GeneratedStepCopy templateCopyZhHant(const ClickContext& context, std::int64_t stepNumber,
                                                CopyTone tone, const SensitivePatternMatcher& sanitizer);
    static GeneratedStepCopy templateCopyEnglish(const ClickContext& context, std::int64_t stepNumber,
                                                 CopyTone tone, const SensitivePatternMatcher& sanitizer);
    static GeneratedStepCopy templateCopyJapanese(const ClickContext& context, std::int64_t stepNumber,
                                                  CopyTone tone, const SensitivePatternMatcher& sanitizer);
    static GeneratedStepCopy templateCopyKorean(const ClickContext& context, std::int64_t stepNumber,
                                                CopyTone tone, const SensitivePatternMatcher& sanitizer);
    // de, fr, es and pt use their own tables; any other language the Italian one.
    static GeneratedStepCopy templateCopyEuropean(const ClickContext& context, std::int64_t stepNumber,
                                                  CopyTone tone, CopyLanguage language,
                                                  const SensitivePatternMatcher& sanitizer);

    // The Chinese noun for an AX role ("AXButton" → 按钮 / 按鈕); empty for other roles.
    static QString chineseRoleNoun(const std::optional<QString>& elementRole, bool traditional);
    // 的「title」 for a window title that is neither blank nor the application name.
    static QString chineseWindowPhrase(const std::optional<QString>& windowTitle, const QString& appName);
    // The English noun for an AX role; "control" for other roles.
    static QString englishRoleNoun(const std::optional<QString>& elementRole);
    // The table of `language` (de, fr, es, pt; Italian for any other).
    static EuropeanStrings europeanStrings(CopyLanguage language);
};

}  // namespace veltrana
