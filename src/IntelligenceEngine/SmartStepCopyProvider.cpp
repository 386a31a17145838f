/*
 * Writes the title and detail of a step from a click, asking a language model first and falling
 * back to templates. The public calls copy what they need and run generateNow on a thread pool, so
 * the caller gets a future at once. generateNow sanitizes the click's window and element texts,
 * gets an answer from the model or the templates, and sanitizes that answer too. A missing,
 * unavailable or failing model, or a reply without a title, is not an error for the caller; it
 * just leads to the templates.
 */
#include "IntelligenceEngine/SmartStepCopyProvider.h"

#include "IntelligenceEngine/TemplatePlaceholders.h"
#include "Models/Labels.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

namespace veltrana {

namespace {

// Model requests wait on the model for up to the chat time limit; they get
// threads of their own so that the shared pool stays free for rendering and
// text recognition. A local server answers one request at a time anyway.
QThreadPool* modelRequestPool() {
    // Built at the first call. The inner pool is static as well, so the pointer stays valid after
    // the lambda returns. At most four requests run at a time; further ones queue.
    static QThreadPool* const pool = [] {
        static QThreadPool instance;
        instance.setMaxThreadCount(4);
        return &instance;
    }();
    return pool;
}

QString toneLine(CopyTone tone) {
    switch (tone) {
        case CopyTone::sop:
            return QStringLiteral("Concise, clear, professional SOP tutorial tone.");
        case CopyTone::xiaohongshu:
            return QStringLiteral(
                "Friendly, punchy social media guide tone (Xiaohongshu style, natural and readable).");
        case CopyTone::bugReport:
            return QStringLiteral("Precise technical QA reproduction step tone.");
    }
    // Reached only by a value outside the enumeration, which gets the SOP tone.
    return QStringLiteral("Concise, clear, professional SOP tutorial tone.");
}

QString languageLine(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::zhHans:
            return QStringLiteral("Write strictly in Simplified Chinese.");
        case CopyLanguage::zhHant:
            return QStringLiteral("Write strictly in Traditional Chinese.");
        case CopyLanguage::en:
            return QStringLiteral("Write strictly in concise English.");
        case CopyLanguage::ja:
            return QStringLiteral("Write strictly in natural Japanese.");
        case CopyLanguage::ko:
            return QStringLiteral("Write strictly in natural Korean.");
        case CopyLanguage::de:
            return QStringLiteral("Write strictly in natural German.");
        case CopyLanguage::fr:
            return QStringLiteral("Write strictly in natural French.");
        case CopyLanguage::es:
            return QStringLiteral("Write strictly in natural Spanish.");
        case CopyLanguage::pt:
            return QStringLiteral("Write strictly in natural Portuguese.");
        case CopyLanguage::it:
            return QStringLiteral("Write strictly in natural Italian.");
    }
    return QStringLiteral("Write strictly in concise English.");
}

// Covers the Unicode line separators besides \n and \r, since a model's reply may use other breaks
// than the ones asked for.
bool isNewline(char16_t c) {
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

}  // namespace

SmartStepCopyProvider::SmartStepCopyProvider(TemplateCopyProvider fallback, SensitivePatternMatcher sanitizer,
                                             std::shared_ptr<LanguageModel> model)
    : fallback(std::move(fallback)), sanitizer(std::move(sanitizer)), model_(std::move(model)) {}

// The templates and this class get separate matchers built from one configuration, so both follow
// the same rules.
SmartStepCopyProvider::SmartStepCopyProvider(const SensitiveDetectionConfig& config,
                                             std::shared_ptr<LanguageModel> model)
    : SmartStepCopyProvider(TemplateCopyProvider(SensitivePatternMatcher(config)),
                            SensitivePatternMatcher(config), std::move(model)) {}

QFuture<GeneratedStepCopy> SmartStepCopyProvider::generate(const ClickContext& context,
                                                           std::int64_t stepNumber, CopyTone tone,
                                                           CopyLanguage language) const {
    // Captures a copy of the provider and the arguments, so the provider may be destroyed before
    // the job runs. The copy shares the model through its shared_ptr, which keeps the model alive
    // for as long as the job needs it.
    return QtConcurrent::run(modelRequestPool(), [self = *this, context, stepNumber, tone, language] {
        return self.generateNow(context, stepNumber, tone, language, true);
    });
}

QFuture<GeneratedStepCopy> SmartStepCopyProvider::generateTemplateCopy(const ClickContext& context,
                                                                       std::int64_t stepNumber, CopyTone tone,
                                                                       CopyLanguage language) const {
    // Does not ask the model, so it can use the shared pool without blocking it for the length of
    // a model request.
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [self = *this, context, stepNumber, tone, language] {
                                 return self.generateNow(context, stepNumber, tone, language, false);
                             });
}

QFuture<bool> SmartStepCopyProvider::isModelAvailable() const {
    // Runs on the request pool because the check may have to wait, too. Without a model the answer
    // is false.
    return QtConcurrent::run(modelRequestPool(), [model = model_] { return model && model->isAvailable(); });
}

GeneratedStepCopy SmartStepCopyProvider::generateNow(const ClickContext& context, std::int64_t stepNumber,
                                                     CopyTone tone, CopyLanguage language,
                                                     bool askModel) const {
    // Comes before both sources, so the model and the templates work from the same sanitized
    // click.
    const ClickContext sanitized = sanitizedContext(context, language);
    std::optional<GeneratedStepCopy> copy;
    if (askModel) copy = requestModelCopy(sanitized, stepNumber, tone, language);
    if (!copy) copy = fallback.makeCopy(sanitized, stepNumber, tone, language);
    // The answer passes the sanitizer again whichever source wrote it, since a model can return
    // wording that was not in its prompt. The engine field is left as the source set it.
    copy->title = sanitizer.sanitize(copy->title, language);
    copy->detail = sanitizer.sanitize(copy->detail, language);
    return *copy;
}

ClickContext SmartStepCopyProvider::sanitizedContext(const ClickContext& context,
                                                     CopyLanguage language) const {
    ClickContext sanitized = templates::withoutWindowAsControl(context);
    // Goes through pointers so that the fields of the copy are changed in place. An empty field
    // stays empty, which lets modelPrompt tell a missing text from a given one.
    for (std::optional<QString>* field :
         {&sanitized.windowTitle, &sanitized.elementTitle, &sanitized.elementDescription}) {
        if (*field) *field = sanitizer.sanitize(**field, language);
    }
    return sanitized;
}

// Blocks the calling thread while the model answers. An empty result stands for every failure
// handled here, so generateNow needs a single check before it turns to the templates.
std::optional<GeneratedStepCopy> SmartStepCopyProvider::requestModelCopy(const ClickContext& sanitizedContext,
                                                                         std::int64_t stepNumber,
                                                                         CopyTone tone,
                                                                         CopyLanguage language) const {
    if (!model_) return std::nullopt;
    try {
        // Asked again for each request, since a model that answered earlier may be gone by now.
        if (!model_->isAvailable()) return std::nullopt;
        return parseModelReply(
            model_->respond(modelInstructions(tone, language), modelPrompt(sanitizedContext, stepNumber)));
    } catch (const std::exception&) {
        // Whatever went wrong, the templates answer instead.
        return std::nullopt;
    }
}

// The two prefixes asked for here are the ones parseModelReply looks for; change them together, or
// replies will be dropped and the templates used.
QString SmartStepCopyProvider::modelInstructions(CopyTone tone, CopyLanguage language) {
    return QStringLiteral("You convert a single Linux desktop UI click event into one tutorial step.\n") +
           toneLine(tone) + QStringLiteral("\n") + languageLine(language) +
           QStringLiteral(
               "\nReply in EXACTLY two lines with no markdown code fences:\n"
               "TITLE: <short action title under 24 words>\n"
               "DETAIL: <one short helpful sentence under 40 words>\n"
               "Never invent UI labels that were not provided.");
}

// One fact per line, with a fixed word for a missing value, so the model sees that nothing was
// given and is not led to make up a label.
QString SmartStepCopyProvider::modelPrompt(const ClickContext& sanitizedContext, std::int64_t stepNumber) {
    const ClickContext& c = sanitizedContext;
    const QStringList lines{
        QStringLiteral("Step Number: ") + templates::stepNumberText(stepNumber),
        QStringLiteral("Action Type: ") + englishLabel(c.actionKind),
        QStringLiteral("Application: ") + c.appName,
        QStringLiteral("Window Title: ") + c.windowTitle.value_or(QStringLiteral("None")),
        QStringLiteral("UI Role: ") + c.elementRole.value_or(QStringLiteral("Unknown")),
        QStringLiteral("UI Label: ") + c.elementLabel().value_or(QStringLiteral("Unspecified")),
        QStringLiteral("Modifiers: ") + templates::modifierKeys(c),
        QStringLiteral("Is Password Field: ") +
            (c.isSecureField ? QStringLiteral("Yes (auto-redacted)") : QStringLiteral("No")),
    };
    return lines.join(QLatin1Char('\n'));
}

// Empty pieces are left out: "A\n\nB" gives "A" and "B".
QStringList SmartStepCopyProvider::splitOnNewlines(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!isNewline(c)) continue;
        if (i > start) pieces.append(text.mid(start, i - start));
        // Takes \r\n as one break. In "A\r\nB" the \r at 1 ends "A", i moves on to the \n at 2,
        // and the next piece starts at 3.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (size > start) pieces.append(text.mid(start));
    return pieces;
}

// Accepts the prefixes in any letter case and in either order, and ignores other lines, so chatter
// around the answer does no harm. If a prefix occurs twice, the later line counts.
std::optional<GeneratedStepCopy> SmartStepCopyProvider::parseModelReply(const QString& reply) {
    static const QString kTitle = QStringLiteral("TITLE:");
    static const QString kDetail = QStringLiteral("DETAIL:");
    QString title;
    QString detail;
    for (const QString& piece : splitOnNewlines(reply)) {
        const QString line = piece.trimmed();
        if (line.isEmpty()) continue;
        // The upper-case copy serves the comparison alone; the text is cut from the line itself,
        // so "Title: Open File" gives "Open File".
        const QString upper = line.toUpper();
        if (upper.startsWith(kTitle)) {
            title = line.mid(kTitle.size()).trimmed();
        } else if (upper.startsWith(kDetail)) {
            detail = line.mid(kDetail.size()).trimmed();
        }
    }
    // A title is required, while a missing detail is accepted and stays empty.
    if (title.isEmpty()) return std::nullopt;
    // A reply from the model gets this kind whichever LanguageModel wrote it.
    return GeneratedStepCopy{title, detail, CopyEngineKind::appleFoundationModels};
}

}  // namespace veltrana
