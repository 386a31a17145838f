/*
 * Composes the fixed phrases of an export in the language of the copy. Each phrase lives in a
 * table with one row per language, and the functions pick a row, decode it from UTF-8 and join it
 * with counts, system names or times. Step counts share one helper for singular and plural, except
 * where Chinese needs its own word order. The functions keep no state, and their results depend on
 * the arguments alone.
 */
#include "ExportEngine/ExportTexts.h"

#include <array>
#include <cstddef>

namespace veltrana {

namespace {

// One row per CopyLanguage, in declaration order:
// zhHans, zhHant, en, ja, ko, de, fr, es, pt, it.
template <typename T>
using PerLanguage = std::array<T, 10>;

template <typename T>
const T& row(const PerLanguage<T>& table, CopyLanguage language) {
    // The enum value is the index and is not range-checked, so rows and enumerators must stay in
    // the same order. A table of strings with too few rows still compiles: the missing ones at the
    // end become null pointers and give empty text.
    return table[static_cast<std::size_t>(language)];
}

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

QString number(qint64 value) {
    return QString::number(value);
}

// "Linux <version>", or the version alone when it already names Linux.
QString systemText(const QString& version) {
    // The match is case-sensitive and may be anywhere in the string, so "X" becomes "Linux X" and
    // "Linux X" stays as it is.
    return version.contains(QLatin1String("Linux")) ? version : QStringLiteral("Linux ") + version;
}

struct CountForms {
    const char* prefix;    // before the number
    const char* singular;  // after the number when it is exactly 1
    const char* plural;    // after any other number
};

// Spaces belong to the strings because nothing is added when they are joined: Korean "단계" follows
// its number directly, the others start with a space. Languages without a plural form repeat the
// same text.
constexpr PerLanguage<CountForms> kStepCount{{
    {"", " 步", " 步"},
    {"", " 步", " 步"},
    {"", " step", " steps"},
    {"全 ", " ステップ", " ステップ"},
    {"총 ", "단계", "단계"},
    {"", " Schritt", " Schritte"},
    {"", " étape", " étapes"},
    {"", " paso", " pasos"},
    {"", " passo", " passos"},
    {"", " passaggio", " passaggi"},
}};

// Simplified Chinese is tagged by region and Traditional Chinese by script; the others are bare
// language codes.
constexpr PerLanguage<const char*> kHtmlLanguageTag{
    {"zh-CN", "zh-Hant", "en", "ja", "ko", "de", "fr", "es", "pt", "it"}};

// HTML meta line: the count part, then " · " + system, then the suffix.
constexpr PerLanguage<const char*> kHtmlMetaSuffix{{
    " · 100% 本地离线生成",
    " · 100% 本機離線產生",
    " · Generated 100% offline",
    " · 100% オフライン生成",
    " · 100% 오프라인 생성",
    " · 100% offline erstellt",
    " · Généré 100% hors ligne",
    " · Generado 100% sin conexión",
    " · Gerado 100% offline",
    " · Generato 100% offline",
}};

// PDF meta line: the count part, this middle, then the system.
constexpr PerLanguage<const char*> kPdfMetaMiddle{{
    " 个步骤 · 本地离线生成 · ",
    " 個步驟 · 本機離線產生 · ",
    " · Generated offline · ",
    " · オフライン生成 · ",
    " · 오프라인 생성 · ",
    " · Offline erstellt · ",
    " · Généré hors ligne · ",
    " · Generado sin conexión · ",
    " · Gerado offline · ",
    " · Generato offline · ",
}};

// Each row is "Veltrana" followed by the same words as kHtmlMetaSuffix, so a change of wording
// there belongs here as well.
constexpr PerLanguage<const char*> kPdfBrandLine{{
    "Veltrana · 100% 本地离线生成",
    "Veltrana · 100% 本機離線產生",
    "Veltrana · Generated 100% offline",
    "Veltrana · 100% オフライン生成",
    "Veltrana · 100% 오프라인 생성",
    "Veltrana · 100% offline erstellt",
    "Veltrana · Généré 100% hors ligne",
    "Veltrana · Generado 100% sin conexión",
    "Veltrana · Gerado 100% offline",
    "Veltrana · Generato 100% offline",
}};

// Pieces of a two-column Markdown table. The header is a complete row; the other labels carry the
// opening bar, the name and the middle bar, so that the caller adds only the value and the closing
// bar. The step row is closed by stepsUnit instead, which can put a unit before the bar.
struct MarkdownTable {
    const char* header;
    const char* steps;      // label of the step-count row
    const char* stepsUnit;  // after the count
    const char* apps;
    const char* system;
    const char* generated;
};

constexpr PerLanguage<MarkdownTable> kMarkdownTable{{
    {"| 字段 | 信息 |", "| 步骤总数 | ", " 步 |", "| 涉及应用 | ", "| 系统环境 | ", "| 生成时间 | "},
    {"| 欄位 | 資訊 |", "| 步驟總數 | ", " 步 |", "| 涉及應用 | ", "| 系統環境 | ", "| 產生時間 | "},
    {"| Field | Value |", "| Steps | ", " |", "| Apps | ", "| System | ", "| Generated | "},
    {"| 項目 | 内容 |", "| ステップ数 | ", " |", "| 対象アプリ | ", "| システム | ", "| 作成日時 | "},
    {"| 항목 | 내용 |", "| 총 단계 | ", " |", "| 사용 앱 | ", "| 시스템 | ", "| 생성 시각 | "},
    {"| Feld | Wert |", "| Schritte | ", " |", "| Apps | ", "| System | ", "| Erstellt | "},
    {"| Champ | Valeur |", "| Étapes | ", " |", "| Apps | ", "| Système | ", "| Généré le | "},
    {"| Campo | Valor |", "| Pasos | ", " |", "| Aplicaciones | ", "| Sistema | ", "| Generado | "},
    {"| Campo | Valor |", "| Passos | ", " |", "| Apps | ", "| Sistema | ", "| Gerado em | "},
    {"| Campo | Valore |", "| Passaggi | ", " |", "| App | ", "| Sistema | ", "| Generato | "},
}};

constexpr PerLanguage<const char*> kLongImageTagline{{
    "跟着红圈点一步不踩坑 · 建议收藏备用",
    "跟著紅框一步步操作不踩雷 · 建議收藏備用",
    "Follow the red highlights step by step · Save for later",
    "赤枠に沿って操作するだけ・保存していつでも見返せます",
    "빨간 강조 표시를 따라 차근차근 진행하세요 · 저장해 두기",
    "Folge den roten Markierungen Schritt für Schritt · Zum Speichern",
    "Suivez les repères rouges étape par étape · À enregistrer",
    "Sigue los marcos rojos paso a paso · Guárdalo para después",
    "Siga os destaques vermelhos passo a passo · Salve para depois",
    "Segui i riquadri rossi passo dopo passo · Salva per dopo",
}};

// Social subtitle: the two Chinese languages spell the count themselves.
constexpr PerLanguage<const char*> kSocialSubtitle{{
    "保姆级图解 · 共 ",
    "保母級圖解 · 共 ",
    "Step-by-step guide · ",
    "手順ガイド · ",
    "단계별 가이드 · ",
    "Schritt-für-Schritt · ",
    "Guide étape par étape · ",
    "Guía paso a paso · ",
    "Guia passo a passo · ",
    "Guida passo passo · ",
}};

// The hand sign lies outside the 16-bit range and becomes two QChars after decoding, so code that
// measures or cuts this text must not split the pair.
constexpr PerLanguage<const char*> kSwipeHint{{
    "左滑查看每一步高清红圈标注 👉",
    "左滑查看每一步高畫質紅框標註 👉",
    "Swipe for every step, highlighted in HD 👉",
    "スワイプして各ステップを高画質で確認 👉",
    "밀어서 각 단계의 고화질 강조 화면을 확인하세요 👉",
    "Wische für jeden Schritt in HD-Qualität 👉",
    "Faites glisser pour voir chaque étape en HD 👉",
    "Desliza para ver cada paso resaltado en HD 👉",
    "Deslize para ver cada passo destacado em HD 👉",
    "Scorri per vedere ogni passaggio evidenziato in HD 👉",
}};

constexpr PerLanguage<const char*> kCardBrandLine{{
    "Veltrana · 本地自动出图",
    "Veltrana · 本機自動出圖",
    "Veltrana · Made on your computer",
    "Veltrana · このコンピューターでローカル生成",
    "Veltrana · 이 컴퓨터에서 오프라인 생성",
    "Veltrana · Lokal auf deinem Computer erstellt",
    "Veltrana · Créé hors ligne sur votre ordinateur",
    "Veltrana · Creado sin conexión en tu ordenador",
    "Veltrana · Feito offline no seu computador",
    "Veltrana · Creato offline sul tuo computer",
}};

// Separates the languages that write the count as "共 3 步". Their kStepCount rows hold only the "
// 步" part, so the composed lines add "共 " themselves.
bool isChinese(CopyLanguage language) {
    return language == CopyLanguage::zhHans || language == CopyLanguage::zhHant;
}

}  // namespace

QString exportStepCountText(qint64 count, CopyLanguage language) {
    const CountForms& forms = row(kStepCount, language);
    // Only exactly 1 takes the singular: English gives "1 step", but "0 steps" and "3 steps".
    // Japanese also uses the prefix: "全 3 ステップ".
    return u8(forms.prefix) + number(count) + u8(count == 1 ? forms.singular : forms.plural);
}

QString htmlLanguageTag(CopyLanguage language) {
    return u8(row(kHtmlLanguageTag, language));
}

QString htmlMetaLine(qint64 count, const QString& version, CopyLanguage language) {
    const QString counted = isChinese(language)
                                ? QStringLiteral("共 ") + number(count) + QStringLiteral(" 步")
                                : exportStepCountText(count, language);
    // For 3 steps and version "X", English gives "3 steps · Linux X · Generated 100% offline".
    return counted + QStringLiteral(" · ") + systemText(version) + u8(row(kHtmlMetaSuffix, language));
}

QString pdfMetaLine(qint64 count, const QString& version, CopyLanguage language) {
    // The Chinese count stops after the number here, because the middle part brings its own unit:
    // "共 3" and " 个步骤 · …" join up. Using the form from htmlMetaLine would name the unit twice.
    const QString counted =
        isChinese(language) ? QStringLiteral("共 ") + number(count) : exportStepCountText(count, language);
    return counted + u8(row(kPdfMetaMiddle, language)) + systemText(version);
}

QString pdfBrandLine(CopyLanguage language) {
    return u8(row(kPdfBrandLine, language));
}

QString markdownTableHeader(CopyLanguage language) {
    return u8(row(kMarkdownTable, language).header);
}

QString markdownStepCountRow(qint64 count, CopyLanguage language) {
    const MarkdownTable& table = row(kMarkdownTable, language);
    // Gives "| Steps | 3 |" in English and "| 步骤总数 | 3 步 |" in Simplified Chinese. The label
    // already names the steps, so no singular or plural is needed.
    return u8(table.steps) + number(count) + u8(table.stepsUnit);
}

QString markdownAppsRow(const QString& apps, CopyLanguage language) {
    return u8(row(kMarkdownTable, language).apps) + apps + QStringLiteral(" |");
}

QString markdownSystemRow(const QString& version, const QString& architecture, CopyLanguage language) {
    // With version "X" and architecture "Y", the English row reads "| System | Linux X (Y) |".
    return u8(row(kMarkdownTable, language).system) + systemText(version) + QStringLiteral(" (") +
           architecture + QStringLiteral(") |");
}

QString markdownGeneratedRow(const QString& time, CopyLanguage language) {
    return u8(row(kMarkdownTable, language).generated) + time + QStringLiteral(" |");
}

QString longImageTagline(CopyLanguage language) {
    return u8(row(kLongImageTagline, language));
}

QString socialSubtitle(qint64 count, CopyLanguage language) {
    const QString lead = u8(row(kSocialSubtitle, language));
    // The Chinese lead already ends in "共 ", so only the number and unit follow: "保姆级图解 · 共 5 步".
    // English goes through the shared helper and gives "Step-by-step guide · 5 steps", or "1 step"
    // for a single one.
    if (isChinese(language)) return lead + number(count) + QStringLiteral(" 步");
    return lead + exportStepCountText(count, language);
}

QString swipeHint(CopyLanguage language) {
    return u8(row(kSwipeHint, language));
}

QString cardBrandLine(CopyLanguage language) {
    return u8(row(kCardBrandLine, language));
}

}  // namespace veltrana
