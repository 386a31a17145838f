/*
 * Checks what the offline provider masks before it writes a text. An email address in the element
 * label must be replaced by a placeholder in the output language, whatever the tone, while the
 * window title passes through unchanged. Both tests use standardProvider, so the patterns are the
 * standard ones.
 */
#include "TemplateTestSupport.h"

namespace veltrana::test {
namespace {

// The quoted label is sanitized in the builder's own language, in every tone that quotes it.
TEST(TemplateSanitizing, LabelWithAnEmailAddressIsMaskedInTheOutputLanguage) {
    struct Row {
        CopyLanguage language;
        const char* sopTitle;
        const char* placeholder;
    };
    // clang-format off
    const Row rows[] = {
        {CopyLanguage::zhHans, "点击「Mail [已脱敏]」按钮",          "[已脱敏]"},
        {CopyLanguage::zhHant, "點擊「Mail [已去識別化]」按鈕",      "[已去識別化]"},
        {CopyLanguage::en,     "Click the \"Mail [redacted]\" button", "[redacted]"},
        {CopyLanguage::ja,     "「Mail [マスク済み]」をクリック",     "[マスク済み]"},
        {CopyLanguage::ko,     "「Mail [가려짐]」 클릭",              "[가려짐]"},
        {CopyLanguage::de,     "Klicke auf „Mail [geschwärzt]“",      "[geschwärzt]"},
        {CopyLanguage::fr,     "Cliquez sur « Mail [masqué] »",       "[masqué]"},
        {CopyLanguage::es,     "Haz clic en «Mail [oculto]»",         "[oculto]"},
        {CopyLanguage::pt,     "Clique em “Mail [ocultado]”",         "[ocultado]"},
        {CopyLanguage::it,     "Fai clic su «Mail [oscurato]»",       "[oscurato]"},
    };
    // clang-format on
    const auto provider = standardProvider();
    // Only the address is replaced: "Mail " stays in front of the placeholder in each title.
    const ClickContext context = Click("Mail").label("Mail alice.wong@example.com").role("AXButton").context;
    for (const Row& row : rows) {
        SCOPED_TRACE(rawValue(row.language).toStdString());
        EXPECT_EQ(provider.makeCopy(context, 1, CopyTone::sop, row.language).title,
                  QString::fromUtf8(row.sopTitle));
        for (CopyTone tone : allCases<CopyTone>()) {
            const GeneratedStepCopy copy = provider.makeCopy(context, 1, tone, row.language);
            // Title and detail are searched together, because the tones do not all quote the label
            // in both: the English bug tone has it in the title alone.
            const QString all = copy.title + copy.detail;
            EXPECT_FALSE(all.contains("example.com")) << all.toStdString();
            EXPECT_TRUE(all.contains(QString::fromUtf8(row.placeholder))) << all.toStdString();
        }
    }
}

// Only the label is sanitized here; the model-backed provider sanitizes the rest of the context.
TEST(TemplateSanitizing, OtherContextFieldsAreUsedAsTheyCome) {
    const auto provider = standardProvider();
    // The label is nothing but an address, so the placeholder replaces it whole, while the address
    // in the window title must survive into the detail.
    const ClickContext context =
        Click("Mail").label("alice@example.com").window("bob@example.com").bundle("com.example").context;
    const GeneratedStepCopy copy = provider.makeCopy(context, 1, CopyTone::bugReport, CopyLanguage::en);
    EXPECT_EQ(copy.title, "[Mail] Click UIElement \"[redacted]\"");
    EXPECT_EQ(copy.detail, "App: Mail (com.example), Window: bob@example.com.");
}

}  // namespace
}  // namespace veltrana::test
