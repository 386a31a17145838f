#pragma once

#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "Models/ClickContext.h"
#include "PrivacyEngine/SensitiveDetectionConfig.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace veltrana::test {

// The tones and kinds of click as the case tables name them.
inline constexpr auto sop = CopyTone::sop;
inline constexpr auto social = CopyTone::xiaohongshu;
inline constexpr auto bug = CopyTone::bugReport;
inline constexpr auto right = ClickActionKind::rightClick;
inline constexpr auto twice = ClickActionKind::doubleClick;
inline constexpr auto note = ClickActionKind::manualNote;

// A click context written the way a case reads: Click("Finder").label("保存").role("AXButton").
// clang-format off
struct Click {
    ClickContext context;

    explicit Click(const char* app) { context.appName = QString::fromUtf8(app); }
    Click& kind(ClickActionKind value) { context.actionKind = value; return *this; }
    Click& label(const char* value) { context.elementTitle = QString::fromUtf8(value); return *this; }
    Click& description(const char* value) { context.elementDescription = QString::fromUtf8(value); return *this; }
    Click& role(const char* value) { context.elementRole = QString::fromUtf8(value); return *this; }
    Click& bundle(const char* value) { context.appBundleIdentifier = QString::fromUtf8(value); return *this; }
    Click& window(const char* value) { context.windowTitle = QString::fromUtf8(value); return *this; }
    Click& keys(std::vector<ModifierKey> value) { context.modifiers = std::move(value); return *this; }
    Click& secure() { context.isSecureField = true; return *this; }
};
// clang-format on

// One worked example: the click, how it is written, and the exact texts expected.
struct TemplateCase {
    const char* name;
    CopyLanguage language;
    CopyTone tone;
    std::int64_t step;
    Click click;
    const char* title;
    const char* detail;
};

inline std::ostream& operator<<(std::ostream& out, const TemplateCase& c) {
    return out << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<TemplateCase>& info) {
    return info.param.name;
}

// The matcher the application uses: every category but ipAddress and manual.
inline TemplateCopyProvider standardProvider() {
    return TemplateCopyProvider(SensitivePatternMatcher(SensitiveDetectionConfig::standard()));
}

// Runs one case through the provider and compares both texts exactly.
inline void expectCase(const TemplateCase& c) {
    const GeneratedStepCopy copy = standardProvider().makeCopy(c.click.context, c.step, c.tone, c.language);
    EXPECT_EQ(copy.title, QString::fromUtf8(c.title));
    EXPECT_EQ(copy.detail, QString::fromUtf8(c.detail));
    EXPECT_EQ(copy.engine, CopyEngineKind::offlineTemplate);
}

}  // namespace veltrana::test
