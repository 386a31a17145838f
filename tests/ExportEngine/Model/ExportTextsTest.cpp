/*
 * Checks the wording that exports put around a tutorial, such as counts, meta lines, Markdown
 * table rows and brand lines. A table holds the expected texts for each language, and one loop
 * builds the same texts through the functions under test and compares them by position. A second
 * test covers what fixed inputs cannot show: singular and plural, zero, large counts, empty
 * arguments and version texts that already name Linux. The language is passed as an argument to
 * each call, so no interface language has to be set or reset.
 */
#include "ExportEngine/ExportTexts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <array>

namespace veltrana {
namespace {

// The fourteen texts of one language for 2 steps, the version "12.4", the
// architecture "x86_64", the applications "Files, Terminal" and the time
// "2025-03-04T09:30:00Z".
struct LanguageRow {
    // Rows fill the fields by position, and the fourteen texts share one type, so two swapped
    // texts still compile and show up only as failed comparisons. Their order must match the array
    // built in the test.
    CopyLanguage language;
    // The count phrase returns inside other texts: "2 steps" is also the start of the English HTML
    // and PDF meta lines. Simplified and Traditional Chinese use a different phrase in the PDF
    // line.
    const char* stepCount;
    // Simplified Chinese is tagged by region, zh-CN, while Traditional Chinese is tagged by
    // script, zh-Hant.
    const char* htmlTag;
    const char* htmlMeta;
    // The parts are ordered differently from the HTML line: here the system comes last, there it
    // stands in the middle.
    const char* pdfMeta;
    const char* pdfBrand;
    // Just the heading cells; the Markdown line of dashes below a heading is not part of this
    // text.
    const char* tableHeader;
    // Both Chinese rows keep the unit, "2 步", while the other languages put the bare number in the
    // cell.
    const char* stepCountRow;
    const char* appsRow;
    const char* systemRow;
    // The time appears exactly as passed in, with no conversion to the language's date format.
    const char* generatedRow;
    const char* tagline;
    // This text contains the count; the tagline, the swipe hint and the card brand line do not
    // change with the tutorial.
    const char* subtitle;
    const char* swipe;
    const char* cardBrand;
};

// One row for each language. A change of wording in the export code has to be repeated here, and a
// new language needs its own row or the size check in the test fails.
const LanguageRow kRows[] = {
    {CopyLanguage::zhHans, "2 步", "zh-CN", "共 2 步 · Linux 12.4 · 100% 本地离线生成",
     "共 2 个步骤 · 本地离线生成 · Linux 12.4", "Veltrana · 100% 本地离线生成", "| 字段 | 信息 |",
     "| 步骤总数 | 2 步 |", "| 涉及应用 | Files, Terminal |", "| 系统环境 | Linux 12.4 (x86_64) |",
     "| 生成时间 | 2025-03-04T09:30:00Z |", "跟着红圈点一步不踩坑 · 建议收藏备用", "保姆级图解 · 共 2 步",
     "左滑查看每一步高清红圈标注 👉", "Veltrana · 本地自动出图"},
    {CopyLanguage::zhHant, "2 步", "zh-Hant", "共 2 步 · Linux 12.4 · 100% 本機離線產生",
     "共 2 個步驟 · 本機離線產生 · Linux 12.4", "Veltrana · 100% 本機離線產生", "| 欄位 | 資訊 |",
     "| 步驟總數 | 2 步 |", "| 涉及應用 | Files, Terminal |", "| 系統環境 | Linux 12.4 (x86_64) |",
     "| 產生時間 | 2025-03-04T09:30:00Z |", "跟著紅框一步步操作不踩雷 · 建議收藏備用", "保母級圖解 · 共 2 步",
     "左滑查看每一步高畫質紅框標註 👉", "Veltrana · 本機自動出圖"},
    {CopyLanguage::en, "2 steps", "en", "2 steps · Linux 12.4 · Generated 100% offline",
     "2 steps · Generated offline · Linux 12.4", "Veltrana · Generated 100% offline", "| Field | Value |",
     "| Steps | 2 |", "| Apps | Files, Terminal |", "| System | Linux 12.4 (x86_64) |",
     "| Generated | 2025-03-04T09:30:00Z |", "Follow the red highlights step by step · Save for later",
     "Step-by-step guide · 2 steps", "Swipe for every step, highlighted in HD 👉",
     "Veltrana · Made on your computer"},
    {CopyLanguage::ja, "全 2 ステップ", "ja", "全 2 ステップ · Linux 12.4 · 100% オフライン生成",
     "全 2 ステップ · オフライン生成 · Linux 12.4", "Veltrana · 100% オフライン生成", "| 項目 | 内容 |",
     "| ステップ数 | 2 |", "| 対象アプリ | Files, Terminal |", "| システム | Linux 12.4 (x86_64) |",
     "| 作成日時 | 2025-03-04T09:30:00Z |", "赤枠に沿って操作するだけ・保存していつでも見返せます",
     "手順ガイド · 全 2 ステップ", "スワイプして各ステップを高画質で確認 👉",
     "Veltrana · このコンピューターでローカル生成"},
    {CopyLanguage::ko, "총 2단계", "ko", "총 2단계 · Linux 12.4 · 100% 오프라인 생성",
     "총 2단계 · 오프라인 생성 · Linux 12.4", "Veltrana · 100% 오프라인 생성", "| 항목 | 내용 |",
     "| 총 단계 | 2 |", "| 사용 앱 | Files, Terminal |", "| 시스템 | Linux 12.4 (x86_64) |",
     "| 생성 시각 | 2025-03-04T09:30:00Z |", "빨간 강조 표시를 따라 차근차근 진행하세요 · 저장해 두기",
     "단계별 가이드 · 총 2단계", "밀어서 각 단계의 고화질 강조 화면을 확인하세요 👉",
     "Veltrana · 이 컴퓨터에서 오프라인 생성"},
    {CopyLanguage::de, "2 Schritte", "de", "2 Schritte · Linux 12.4 · 100% offline erstellt",
     "2 Schritte · Offline erstellt · Linux 12.4", "Veltrana · 100% offline erstellt", "| Feld | Wert |",
     "| Schritte | 2 |", "| Apps | Files, Terminal |", "| System | Linux 12.4 (x86_64) |",
     "| Erstellt | 2025-03-04T09:30:00Z |",
     "Folge den roten Markierungen Schritt für Schritt · Zum Speichern", "Schritt-für-Schritt · 2 Schritte",
     "Wische für jeden Schritt in HD-Qualität 👉", "Veltrana · Lokal auf deinem Computer erstellt"},
    {CopyLanguage::fr, "2 étapes", "fr", "2 étapes · Linux 12.4 · Généré 100% hors ligne",
     "2 étapes · Généré hors ligne · Linux 12.4", "Veltrana · Généré 100% hors ligne", "| Champ | Valeur |",
     "| Étapes | 2 |", "| Apps | Files, Terminal |", "| Système | Linux 12.4 (x86_64) |",
     "| Généré le | 2025-03-04T09:30:00Z |", "Suivez les repères rouges étape par étape · À enregistrer",
     "Guide étape par étape · 2 étapes", "Faites glisser pour voir chaque étape en HD 👉",
     "Veltrana · Créé hors ligne sur votre ordinateur"},
    {CopyLanguage::es, "2 pasos", "es", "2 pasos · Linux 12.4 · Generado 100% sin conexión",
     "2 pasos · Generado sin conexión · Linux 12.4", "Veltrana · Generado 100% sin conexión",
     "| Campo | Valor |", "| Pasos | 2 |", "| Aplicaciones | Files, Terminal |",
     "| Sistema | Linux 12.4 (x86_64) |", "| Generado | 2025-03-04T09:30:00Z |",
     "Sigue los marcos rojos paso a paso · Guárdalo para después", "Guía paso a paso · 2 pasos",
     "Desliza para ver cada paso resaltado en HD 👉", "Veltrana · Creado sin conexión en tu ordenador"},
    {CopyLanguage::pt, "2 passos", "pt", "2 passos · Linux 12.4 · Gerado 100% offline",
     "2 passos · Gerado offline · Linux 12.4", "Veltrana · Gerado 100% offline", "| Campo | Valor |",
     "| Passos | 2 |", "| Apps | Files, Terminal |", "| Sistema | Linux 12.4 (x86_64) |",
     "| Gerado em | 2025-03-04T09:30:00Z |", "Siga os destaques vermelhos passo a passo · Salve para depois",
     "Guia passo a passo · 2 passos", "Deslize para ver cada passo destacado em HD 👉",
     "Veltrana · Feito offline no seu computador"},
    {CopyLanguage::it, "2 passaggi", "it", "2 passaggi · Linux 12.4 · Generato 100% offline",
     "2 passaggi · Generato offline · Linux 12.4", "Veltrana · Generato 100% offline", "| Campo | Valore |",
     "| Passaggi | 2 |", "| App | Files, Terminal |", "| Sistema | Linux 12.4 (x86_64) |",
     "| Generato | 2025-03-04T09:30:00Z |", "Segui i riquadri rossi passo dopo passo · Salva per dopo",
     "Guida passo passo · 2 passaggi", "Scorri per vedere ogni passaggio evidenziato in HD 👉",
     "Veltrana · Creato offline sul tuo computer"},
};

TEST(ExportTextsTest, FourteenTextsInTenLanguages) {
    // ASSERT rather than EXPECT: with a language missing from the table, the comparisons below
    // would pass without covering it, so the test stops here.
    ASSERT_EQ(std::size(kRows), allCases<CopyLanguage>().size());
    const QString version = QStringLiteral("12.4");
    // The word boundaries restrict the match to whole words, so a longer word that merely starts
    // with "Mac" is accepted.
    const QRegularExpression apple(QStringLiteral("\\b(macOS|Mac)\\b"));
    for (const LanguageRow& r : kRows) {
        const CopyLanguage l = r.language;
        // The position in this array is the number printed on failure, counted from 0: text 5 is
        // the table header. An entry beyond the fourteenth would not compile, so a new text needs
        // a larger size here and a new field in the row.
        const std::array<std::pair<QString, const char*>, 14> texts{{
            {exportStepCountText(2, l), r.stepCount},
            {htmlLanguageTag(l), r.htmlTag},
            {htmlMetaLine(2, version, l), r.htmlMeta},
            {pdfMetaLine(2, version, l), r.pdfMeta},
            {pdfBrandLine(l), r.pdfBrand},
            {markdownTableHeader(l), r.tableHeader},
            {markdownStepCountRow(2, l), r.stepCountRow},
            {markdownAppsRow(QStringLiteral("Files, Terminal"), l), r.appsRow},
            {markdownSystemRow(version, QStringLiteral("x86_64"), l), r.systemRow},
            {markdownGeneratedRow(QStringLiteral("2025-03-04T09:30:00Z"), l), r.generatedRow},
            {longImageTagline(l), r.tagline},
            {socialSubtitle(2, l), r.subtitle},
            {swipeHint(l), r.swipe},
            {cardBrandLine(l), r.cardBrand},
        }};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The expected texts are UTF-8 bytes and have to be decoded before comparison. The
            // language and index are printed because the loop reports every failure from the same
            // line.
            EXPECT_EQ(texts[i].first, QString::fromUtf8(texts[i].second)) << rawValueUtf8(l) << " text " << i;
            EXPECT_FALSE(texts[i].first.contains(apple)) << texts[i].first.toStdString();
        }
    }
}

TEST(ExportTextsTest, ExamplesCountsAndSystemNames) {
    // English changes the noun for a count of one; Japanese keeps the same word for any number.
    EXPECT_EQ(exportStepCountText(1, CopyLanguage::en), QStringLiteral("1 step"));
    EXPECT_EQ(exportStepCountText(1, CopyLanguage::ja), QString::fromUtf8("全 1 ステップ"));
    // Zero takes the plural in these languages, French included, so only a count of exactly one
    // gets the singular.
    EXPECT_EQ(exportStepCountText(0, CopyLanguage::en), QStringLiteral("0 steps"));
    EXPECT_EQ(exportStepCountText(0, CopyLanguage::de), QStringLiteral("0 Schritte"));
    EXPECT_EQ(exportStepCountText(0, CopyLanguage::fr), QString::fromUtf8("0 étapes"));
    // Large counts are written without digit grouping, whatever the language's own habit.
    EXPECT_EQ(exportStepCountText(1234567, CopyLanguage::en), QStringLiteral("1234567 steps"));
    EXPECT_EQ(htmlMetaLine(3, QStringLiteral("14.5"), CopyLanguage::zhHans),
              QString::fromUtf8("共 3 步 · Linux 14.5 · 100% 本地离线生成"));
    // The singular also reaches the longer lines, which must not put a fixed plural after the
    // number.
    EXPECT_EQ(htmlMetaLine(1, QStringLiteral("14.5"), CopyLanguage::en),
              QStringLiteral("1 step · Linux 14.5 · Generated 100% offline"));
    // The version is handled as text, so "15.0" keeps its final zero.
    EXPECT_EQ(pdfMetaLine(2, QStringLiteral("15.0"), CopyLanguage::zhHant),
              QString::fromUtf8("共 2 個步驟 · 本機離線產生 · Linux 15.0"));
    EXPECT_EQ(markdownStepCountRow(4, CopyLanguage::ko), QString::fromUtf8("| 총 단계 | 4 |"));
    EXPECT_EQ(markdownStepCountRow(4, CopyLanguage::zhHans), QString::fromUtf8("| 步骤总数 | 4 步 |"));
    EXPECT_EQ(markdownSystemRow(QStringLiteral("14.5"), QStringLiteral("arm64"), CopyLanguage::fr),
              QString::fromUtf8("| Système | Linux 14.5 (arm64) |"));
    // An empty list still gives a complete row with two spaces in the empty cell. Leaving the row
    // out is up to the caller.
    EXPECT_EQ(markdownAppsRow(QString(), CopyLanguage::en), QStringLiteral("| Apps |  |"));

    // A version text that already names Linux is not prefixed again.
    const QString pretty = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    // "12.4" becomes "Linux 12.4", but this text already contains "Linux" and is inserted
    // unchanged; a second prefix would read "Linux Debian GNU/Linux 12".
    EXPECT_EQ(htmlMetaLine(2, pretty, CopyLanguage::en),
              QStringLiteral("2 steps · Debian GNU/Linux 12 (bookworm) · Generated 100% offline"));
    EXPECT_EQ(pdfMetaLine(2, pretty, CopyLanguage::de),
              QStringLiteral("2 Schritte · Offline erstellt · Debian GNU/Linux 12 (bookworm)"));
    // The architecture is added in its own parentheses even when the version text already ends
    // with a pair.
    EXPECT_EQ(markdownSystemRow(pretty, QStringLiteral("x86_64"), CopyLanguage::en),
              QStringLiteral("| System | Debian GNU/Linux 12 (bookworm) (x86_64) |"));
    // An empty version does not contain "Linux", so the prefix is still added and its separating
    // space stays at the end of the line.
    EXPECT_EQ(pdfMetaLine(1, QString(), CopyLanguage::en),
              QStringLiteral("1 step · Generated offline · Linux "));
}

}  // namespace
}  // namespace veltrana
