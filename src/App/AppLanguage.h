#pragma once

#include "Models/Enums.h"

namespace veltrana {

// The interface-language choice: `system` follows the system's language
// order; every other case names one of the ten interface languages by its
// BCP-47 tag (rawValue).
enum class AppLanguage {
    system,
    simplifiedChinese,
    traditionalChinese,
    english,
    japanese,
    korean,
    german,
    french,
    spanish,
    portuguese,
    italian,
};

template <>
struct EnumTable<AppLanguage> {
    static constexpr std::array<std::pair<AppLanguage, std::string_view>, 11> entries{{
        {AppLanguage::system, "system"},
        {AppLanguage::simplifiedChinese, "zh-Hans"},
        {AppLanguage::traditionalChinese, "zh-Hant"},
        {AppLanguage::english, "en"},
        {AppLanguage::japanese, "ja"},
        {AppLanguage::korean, "ko"},
        {AppLanguage::german, "de"},
        {AppLanguage::french, "fr"},
        {AppLanguage::spanish, "es"},
        {AppLanguage::portuguese, "pt"},
        {AppLanguage::italian, "it"},
    }};
};

}  // namespace veltrana
