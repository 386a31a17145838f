#include "PrivacyEngine/SensitiveDetectionConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace veltrana {
namespace {

TEST(SensitiveDetectionConfigJson, RoundTripsEveryCategoryAndCollapsesDuplicates) {
    SensitiveDetectionConfig all;
    for (RedactionCategory c : allCases<RedactionCategory>()) all.enabledCategories.insert(c);
    EXPECT_EQ(SensitiveDetectionConfig::fromJsonBytes(all.toJsonBytes()), all);

    const auto decoded =
        SensitiveDetectionConfig::fromJsonBytes(R"({"enabledCategories":["phone","email","phone"]})");
    EXPECT_EQ(decoded.enabledCategories,
              (std::set<RedactionCategory>{RedactionCategory::email, RedactionCategory::phone}));
    EXPECT_TRUE(
        SensitiveDetectionConfig::fromJsonBytes(R"({"enabledCategories":[]})").enabledCategories.empty());
}

TEST(SensitiveDetectionConfigJson, RejectsMissingKeyUnknownCategoryAndBadTypes) {
    for (const char* bad :
         {"{}", R"({"enabledCategories":null})", R"({"enabledCategories":["email","Email"]})",
          R"({"enabledCategories":"email"})", R"({"enabledCategories":[1]})", "[]", "{", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SensitiveDetectionConfig::fromJsonBytes(bad), SensitiveDetectionConfigDecodingError);
    }
}

TEST(SensitiveDetectionConfig, StandardSetLeavesOutIpAddressAndManualAndHashIgnoresOrder) {
    const auto standard = SensitiveDetectionConfig::standard();
    EXPECT_EQ(standard.enabledCategories.size(), 6u);
    EXPECT_FALSE(standard.isEnabled(RedactionCategory::ipAddress));
    EXPECT_FALSE(standard.isEnabled(RedactionCategory::manual));

    const auto a = SensitiveDetectionConfig::fromJsonBytes(R"({"enabledCategories":["email","apiKey"]})");
    const auto b = SensitiveDetectionConfig::fromJsonBytes(R"({"enabledCategories":["apiKey","email"]})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(hashValue(a), hashValue(b));
    EXPECT_NE(a, standard);
}

}  // namespace
}  // namespace veltrana
