#pragma once

#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "Models/ClickContext.h"
#include "Models/Enums.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "PrivacyEngine/SensitiveDetectionConfig.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace veltrana {

// The step-copy engine the application owns: asks the on-device language
// model for a step's title and detail and falls back to the templates when no
// model is there, the request fails or times out, or the answer has no title.
// The window title, element title and element description are sanitized in
// the output language before any template or model sees them, and the finished
// title and detail are sanitized again.
//
// An immutable value: copies share the model connection, and any number of
// calls may run at once. Model requests run on a small pool of their own, so a
// slow model never holds up other background work or the main thread.
class SmartStepCopyProvider : public StepCopyGenerator {
public:
    // `model` may be null: then every result comes from the templates.
    SmartStepCopyProvider(TemplateCopyProvider fallback, SensitivePatternMatcher sanitizer,
                          std::shared_ptr<LanguageModel> model);

    // Both matchers built from `config`; `model` as above.
    SmartStepCopyProvider(const SensitiveDetectionConfig& config, std::shared_ptr<LanguageModel> model);

    // Sanitizes the element label inside the template builders.
    TemplateCopyProvider fallback;
    // Sanitizes the context before and the texts after.
    SensitivePatternMatcher sanitizer;

    // Model first, templates as fallback. Never fails.
    QFuture<GeneratedStepCopy> generate(const ClickContext& context, std::int64_t stepNumber, CopyTone tone,
                                        CopyLanguage language) const override;

    // The template road alone, with the same sanitizing; engine offlineTemplate.
    QFuture<GeneratedStepCopy> generateTemplateCopy(const ClickContext& context, std::int64_t stepNumber,
                                                    CopyTone tone, CopyLanguage language) const;

    // Whether the model is there to answer: the test `generate` makes before
    // each request. Asked off the main thread; the answer is cached.
    QFuture<bool> isModelAvailable() const;

    // A copy of `context` whose window title, element title and element
    // description are sanitized in `language`; every other field unchanged.
    ClickContext sanitizedContext(const ClickContext& context, CopyLanguage language) const;

    // The model's answer parsed, or nothing when the model is not asked, fails
    // or gives no title. Waits for the model: call it on a worker thread.
    std::optional<GeneratedStepCopy> requestModelCopy(const ClickContext& sanitizedContext,
                                                      std::int64_t stepNumber, CopyTone tone,
                                                      CopyLanguage language) const;

    // The instructions of a model conversation: the task, the tone, the
    // language and the reply format, in English whatever the output language.
    static QString modelInstructions(CopyTone tone, CopyLanguage language);

    // The eight-line prompt describing one click of a sanitized context.
    static QString modelPrompt(const ClickContext& sanitizedContext, std::int64_t stepNumber);

    // Reads "TITLE:" and "DETAIL:" lines in any letter case; the last of each
    // wins. No value when the title is empty. Engine appleFoundationModels.
    static std::optional<GeneratedStepCopy> parseModelReply(const QString& reply);

    // The non-empty pieces between newline characters (LF, VT, FF, CR, CR LF,
    // NEL, LS, PS).
    static QStringList splitOnNewlines(const QString& text);

private:
    GeneratedStepCopy generateNow(const ClickContext& context, std::int64_t stepNumber, CopyTone tone,
                                  CopyLanguage language, bool askModel) const;

    std::shared_ptr<LanguageModel> model_;
};

}  // namespace veltrana
