/*
 * Supplies the texts that stand for enumeration cases, and picks a default redaction style and a
 * copy language. The displayName overloads send their Chinese source text through the localization
 * lookup, so their result can follow the interface language. In contrast, nativeName, englishLabel
 * and chineseLabel return fixed text that does not depend on it. The switches over cases have no
 * default label, which lets a compiler that checks switches warn about a case left out; the return
 * after each one covers values outside the enumeration.
 */
#include "Models/Labels.h"

#include "Models/Localization.h"

#include <array>
#include <string_view>
#include <utility>

namespace veltrana {

namespace {

// The Chinese text itself is handed to the lookup, with no separate key. Rewording a literal in a
// displayName overload therefore changes what is looked up, not just what is shown.
QString models(const char* sourceText) {
    return localizedString(StringTable::Models, sourceText);
}

}  // namespace

QString displayName(ClickActionKind value) {
    switch (value) {
        case ClickActionKind::leftClick:
            return models("点击");
        case ClickActionKind::rightClick:
            return models("右键点击");
        case ClickActionKind::doubleClick:
            return models("双击");
        case ClickActionKind::manualNote:
            return models("说明");
    }
    // An empty string, not an error, is the answer for a value without a branch; the other label
    // functions do the same.
    return {};
}

QString displayName(HighlightShape value) {
    switch (value) {
        case HighlightShape::smartContour:
            return models("按钮轮廓");
        case HighlightShape::circle:
            return models("经典红圈");
    }
    return {};
}

QString displayName(RedactionCategory value) {
    switch (value) {
        case RedactionCategory::email:
            return models("邮箱");
        case RedactionCategory::phone:
            return models("手机号");
        case RedactionCategory::apiKey:
            // The one label here that skips the lookup, so it reads the same in every interface
            // language.
            return QStringLiteral("API Key");
        case RedactionCategory::secretToken:
            return models("Token / 密钥");
        case RedactionCategory::passwordField:
            return models("密码框");
        case RedactionCategory::cardOrID:
            return models("证件 / 卡号");
        case RedactionCategory::ipAddress:
            return models("IP 地址");
        case RedactionCategory::manual:
            return models("手动打码");
    }
    return {};
}

QString displayName(RedactionStyle value) {
    switch (value) {
        case RedactionStyle::pixelate:
            return models("马赛克");
        case RedactionStyle::blur:
            return models("高斯模糊");
        case RedactionStyle::solidBlock:
            return models("纯色遮挡");
    }
    return {};
}

QString displayName(TextNoteStyle value) {
    switch (value) {
        case TextNoteStyle::darkPill:
            return models("深色");
        case TextNoteStyle::coralTag:
            return models("红底");
        case TextNoteStyle::lightCard:
            return models("浅色");
    }
    return {};
}

QString displayName(CopyTone value) {
    switch (value) {
        case CopyTone::sop:
            return models("标准 SOP 教程");
        case CopyTone::xiaohongshu:
            return models("小红书种草风格");
        case CopyTone::bugReport:
            return models("Bug 复现报告");
    }
    return {};
}

QString displayName(ExportFormat value) {
    switch (value) {
        case ExportFormat::markdown:
            return models("Markdown（.md + 图片）");
        case ExportFormat::html:
            return models("单文件 HTML 网页");
        case ExportFormat::pdf:
            return models("高清分页 PDF 文档");
        case ExportFormat::xiaohongshuLongImage:
            return models("小红书高清长图（PNG）");
        case ExportFormat::xiaohongshuCards3x4:
            return models("小红书 3:4 多图卡片（PNG）");
    }
    return {};
}

QString displayName(SocialTheme value) {
    switch (value) {
        case SocialTheme::warmEditorial:
            return models("奶油杂志风");
        case SocialTheme::crispMinimal:
            return models("极简纯白");
        case SocialTheme::midnightTech:
            return models("暗夜极客");
    }
    return {};
}

// Each language is named in its own script and spelling, whatever the interface language, so a
// reader can find their own in a list they otherwise cannot read.
QString nativeName(CopyLanguage value) {
    switch (value) {
        case CopyLanguage::zhHans:
            return QString::fromUtf8("简体中文");
        case CopyLanguage::zhHant:
            return QString::fromUtf8("繁體中文");
        case CopyLanguage::en:
            return QStringLiteral("English");
        case CopyLanguage::ja:
            return QString::fromUtf8("日本語");
        case CopyLanguage::ko:
            return QString::fromUtf8("한국어");
        case CopyLanguage::de:
            return QStringLiteral("Deutsch");
        case CopyLanguage::fr:
            return QString::fromUtf8("Français");
        case CopyLanguage::es:
            return QString::fromUtf8("Español");
        case CopyLanguage::pt:
            return QString::fromUtf8("Português");
        case CopyLanguage::it:
            return QStringLiteral("Italiano");
    }
    return {};
}

// Stays English in every interface language, unlike displayName for the same type.
QString englishLabel(ClickActionKind value) {
    switch (value) {
        case ClickActionKind::leftClick:
            return QStringLiteral("Click");
        case ClickActionKind::rightClick:
            return QStringLiteral("Right-click");
        case ClickActionKind::doubleClick:
            return QStringLiteral("Double-click");
        case ClickActionKind::manualNote:
            return QStringLiteral("Note");
    }
    return {};
}

// The same four texts that displayName passes to the lookup, returned here as they are, so they
// stay Chinese. A change to the wording has to be made in both functions if they are to keep
// agreeing.
QString chineseLabel(ClickActionKind value) {
    switch (value) {
        case ClickActionKind::leftClick:
            return QString::fromUtf8("点击");
        case ClickActionKind::rightClick:
            return QString::fromUtf8("右键点击");
        case ClickActionKind::doubleClick:
            return QString::fromUtf8("双击");
        case ClickActionKind::manualNote:
            return QString::fromUtf8("说明");
    }
    return {};
}

// Keys, tokens, passwords and card or ID numbers start as a solid block, the other categories
// pixelated. Blur is never a default.
RedactionStyle defaultStyle(RedactionCategory category) {
    switch (category) {
        case RedactionCategory::apiKey:
        case RedactionCategory::secretToken:
        case RedactionCategory::passwordField:
        case RedactionCategory::cardOrID:
            return RedactionStyle::solidBlock;
        case RedactionCategory::email:
        case RedactionCategory::phone:
        case RedactionCategory::ipAddress:
        case RedactionCategory::manual:
            return RedactionStyle::pixelate;
    }
    // An unlisted value gets the pixelated style too, so a new category that calls for a solid
    // block must be added to the first group explicitly.
    return RedactionStyle::pixelate;
}

// Matches by prefix alone, so region and script parts after the language are ignored except for
// Chinese, where they decide between the two scripts.
CopyLanguage fromLocaleIdentifier(const QString& identifier) {
    // Every prefix below is lower case, so this makes "zh-Hant-TW" and "ZH-HANT-TW" match alike.
    const QString s = identifier.toLower();
    if (s.startsWith(QLatin1String("zh"))) {
        // "zh-TW" and "zh-Hant-HK" give zhHant. "zh-Hans-HK" matches none of the four, because the
        // script comes before the region, and so gives zhHans, as does plain "zh".
        for (const char* traditional : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"})
            if (s.startsWith(QLatin1String(traditional))) return CopyLanguage::zhHant;
        return CopyLanguage::zhHans;
    }
    static constexpr std::array<std::pair<std::string_view, CopyLanguage>, 7> kPrefixes{{
        {"ja", CopyLanguage::ja},
        {"ko", CopyLanguage::ko},
        {"de", CopyLanguage::de},
        {"fr", CopyLanguage::fr},
        {"es", CopyLanguage::es},
        {"pt", CopyLanguage::pt},
        {"it", CopyLanguage::it},
    }};
    // "pt-BR" gives pt and "de-AT" gives de. No prefix in the table begins another, so the order
    // of the rows does not matter.
    for (const auto& [prefix, language] : kPrefixes)
        if (s.startsWith(QLatin1String(prefix.data(), static_cast<qsizetype>(prefix.size()))))
            return language;
    // English has no row because it is the fallback: "en-US", an empty identifier and a language
    // not offered, such as "nl", all end here.
    return CopyLanguage::en;
}

}  // namespace veltrana
