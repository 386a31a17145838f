/*
 * Routes a click to the sentence builder of the requested output language. The asynchronous entry
 * point only wraps the synchronous one, which first strips a window posing as a control, then
 * hands the step number, tone and sanitizer to one builder.
 */
#include "IntelligenceEngine/TemplateCopyProvider.h"

#include "IntelligenceEngine/TemplatePlaceholders.h"

#include <utility>

namespace veltrana {

TemplateCopyProvider::TemplateCopyProvider(SensitivePatternMatcher sanitizer)
    : sanitizer(std::move(sanitizer)) {}

QFuture<GeneratedStepCopy> TemplateCopyProvider::generate(const ClickContext& context,
                                                          std::int64_t stepNumber, CopyTone tone,
                                                          CopyLanguage language) const {
    return QtFuture::makeReadyFuture(makeCopy(context, stepNumber, tone, language));
}

GeneratedStepCopy TemplateCopyProvider::makeCopy(const ClickContext& clicked, std::int64_t stepNumber,
                                                 CopyTone tone, CopyLanguage language) const {
    // Done before the switch so that the language builders all get the same context: a click on an
    // AXWindow element titled "Inbox" arrives without a label, not as a control named "Inbox".
    const ClickContext context = templates::withoutWindowAsControl(clicked);
    switch (language) {
        case CopyLanguage::zhHans:
            return templateCopyZhHans(context, stepNumber, tone, sanitizer);
        case CopyLanguage::zhHant:
            return templateCopyZhHant(context, stepNumber, tone, sanitizer);
        case CopyLanguage::en:
            return templateCopyEnglish(context, stepNumber, tone, sanitizer);
        case CopyLanguage::ja:
            return templateCopyJapanese(context, stepNumber, tone, sanitizer);
        case CopyLanguage::ko:
            return templateCopyKorean(context, stepNumber, tone, sanitizer);
        case CopyLanguage::de:
        case CopyLanguage::fr:
        case CopyLanguage::es:
        case CopyLanguage::pt:
        case CopyLanguage::it:
            // These five share one builder, which still needs `language` to pick its table.
            break;
    }
    return templateCopyEuropean(context, stepNumber, tone, language, sanitizer);
}

}  // namespace veltrana
