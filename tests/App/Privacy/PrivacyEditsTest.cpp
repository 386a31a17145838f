// The synchronous privacy edits (sync to other steps, restyle, clean-up):
// what each changes, its banner, its undo step and its save, as one table.
#include "AppStateHarness.h"

#include "App/StepTransforms.h"
#include "Models/Labels.h"
#include "Models/Localization.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;

// The id is new on each call, so two regions built from equal arguments still differ; that is why
// the checks below compare rect, category or style and not whole regions.
RedactionRegion region(NormalizedRect rect, RedactionCategory category = RedactionCategory::manual,
                       bool enabled = true, RedactionStyle style = RedactionStyle::pixelate) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = rect;
    r.category = category;
    r.style = style;
    r.isEnabled = enabled;
    return r;
}

const NormalizedRect kBox{0.1, 0.1, 0.2, 0.1};
const QDateTime kLongAgo = QDateTime::fromSecsSinceEpoch(1'600'000'000, Qt::UTC);

// Five steps: 1-3 recorded in "Safari", 4 in "Terminal", 5 text-only; step 1
// selected, nothing pending, an empty history and an old updatedAt.
class PrivacyEdits : public ::testing::Test {
public:
    // The banners in the table are literal Chinese text, so the language is fixed before anything
    // runs. settle() comes last and drops whatever loading left in the history and the save queue.
    PrivacyEdits() {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        TutorialDocument document = AppStateHarness::documentWithSteps(5);
        for (int i = 0; i < 4; ++i) document.steps[i].clickContext.appName = i < 3 ? "Safari" : "Terminal";
        document.steps[4].imageFileName.clear();
        h.loadDocument(document);
        h.openProjectFolder();
        settle();
    }
    // The override is global and outlives the fixture; left set, it would change the language of
    // tests that run later in the same process.
    ~PrivacyEdits() override { setInterfaceLanguageOverride(std::nullopt); }

    AppState& s() { return h.state(); }
    std::vector<RedactionRegion>& regionsOf(TutorialDocument& d, std::size_t i) {
        return d.steps[i].redactions;
    }
    const std::vector<RedactionRegion>& regions(std::size_t i) { return s().document().steps[i].redactions; }
    // For setups: the change is settled at once, so that neither its undo step nor its save is
    // counted against the action under test.
    void edit(const std::function<void(TutorialDocument&)>& change) {
        s().modifyDocument(change);
        settle();
    }
    // The order matters. The first advance lets a pending save finish, then the stamp and the
    // history are reset, and the second advance lets out a save that the reset itself may have
    // scheduled. Without the last one hasPendingPersist() could be true before a case has acted.
    void settle() {
        h.advance(5);
        s().modifyDocument([](TutorialDocument& d) { d.updatedAt = kLongAgo; });
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
        h.advance(5);
    }

    AppStateHarness h;
};

struct EditCase {
    const char* name;
    std::function<void(PrivacyEdits&)> setup;
    std::function<void(PrivacyEdits&)> action;
    QString banner;  // empty: none
    std::int64_t undoSteps;
    // Kept apart from undoSteps because the two can differ: restyling to the style already in use
    // records an undo step but neither stamps nor saves.
    bool saved;  // stamped and a save scheduled
    std::function<void(PrivacyEdits&)> check;
};

const EditCase kEditCases[] = {
    {"sync reaches every other screenshot step", [](PrivacyEdits&) {},
     [](PrivacyEdits& t) { t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::allSteps); },
     "已将该打码同步到 3 个全部步骤（可 Ctrl+Z 撤销）", 1, true,
     [](PrivacyEdits& t) {
         EXPECT_TRUE(t.regions(0).empty());  // the source is not a target
         // Step 5 is text-only and gets no copy, hence 3 in the banner and not 4.
         for (std::size_t i : {1u, 2u, 3u}) {
             ASSERT_EQ(t.regions(i).size(), 1u);
             EXPECT_EQ(t.regions(i)[0].rect, kBox);
         }
         EXPECT_TRUE(t.regions(4).empty());
     }},
    {"sync to four others",
     [](PrivacyEdits& t) {
         t.edit([](TutorialDocument& d) {
             // The name alone makes step 5 a target: no such picture is written here, yet the
             // count rises from 3 to 4.
             d.steps[4].imageFileName = "E.png";
             d.steps[4].clickContext.appName = "Safari";
         });
     },
     [](PrivacyEdits& t) { t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::allSteps); },
     "已将该打码同步到 4 个全部步骤（可 Ctrl+Z 撤销）",
     1,
     true,
     {}},
    {"sync within the same application leaves another one alone", [](PrivacyEdits&) {},
     [](PrivacyEdits& t) {
         t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::sameApplication);
     },
     "已将该打码同步到 2 个「Safari」步骤（可 Ctrl+Z 撤销）", 1, true,
     [](PrivacyEdits& t) {
         EXPECT_EQ(t.regions(1).size(), 1u);
         EXPECT_EQ(t.regions(2).size(), 1u);
         EXPECT_TRUE(t.regions(3).empty());
     }},
    {"sync into text-only steps adds nothing but is still one step",
     [](PrivacyEdits& t) {
         t.edit([](TutorialDocument& d) {
             for (std::size_t i = 1; i < d.steps.size(); ++i) d.steps[i].imageFileName.clear();
         });
     },
     [](PrivacyEdits& t) { t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::allSteps); },
     "其他全部步骤已包含该打码区域，无需重复添加",
     1,
     true,
     {}},
    {"sync twice: the copies are already there",
     [](PrivacyEdits& t) {
         t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::allSteps);
         t.settle();
     },
     [](PrivacyEdits& t) {
         // Moved by 0.005 across and 0.01 down, the box still shares 0.195 x 0.09 = 0.01755 with
         // the earlier copy, about 88 percent of its area of 0.02. Such a near match counts as
         // already covered, so no second box is stacked on top.
         t.s().syncRedactionToOtherSteps(region({0.105, 0.11, 0.2, 0.1}), BatchRedactionScope::allSteps);
     },
     "其他全部步骤已包含该打码区域，无需重复添加", 1, true,
     [](PrivacyEdits& t) { EXPECT_EQ(t.regions(1).size(), 1u); }},
    {"sync of a disabled region", [](PrivacyEdits&) {},
     [](PrivacyEdits& t) {
         // The false is isEnabled: a region that is switched off is not copied, yet the call still
         // records an undo step and saves.
         t.s().syncRedactionToOtherSteps(region(kBox, RedactionCategory::manual, false),
                                         BatchRedactionScope::allSteps);
     },
     "其他全部步骤已包含该打码区域，无需重复添加", 1, true,
     [](PrivacyEdits& t) { EXPECT_TRUE(t.regions(1).empty()); }},
    {"sync of an empty region", [](PrivacyEdits&) {},
     [](PrivacyEdits& t) {
         // A width of 0.00005 is a twentieth of a pixel on a picture 1000 pixels wide. The region
         // counts as empty and is not copied.
         t.s().syncRedactionToOtherSteps(region({0.1, 0.1, 0.00005, 0.1}), BatchRedactionScope::allSteps);
     },
     "其他全部步骤已包含该打码区域，无需重复添加", 1, true,
     [](PrivacyEdits& t) { EXPECT_TRUE(t.regions(1).empty()); }},
    {"sync without a selected step does nothing",
     [](PrivacyEdits& t) { t.s().setSelectedStepID(std::nullopt); },
     [](PrivacyEdits& t) { t.s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::allSteps); },
     "", 0, false, [](PrivacyEdits& t) { EXPECT_TRUE(t.regions(1).empty()); }},
    {"restyle counts disabled regions",
     [](PrivacyEdits& t) {
         t.edit([&](TutorialDocument& d) {
             // Four regions, three of them to change: both on step 1, the disabled one included,
             // and the blurred one on step 3. The fourth is a solid block already and is left out
             // of the count.
             t.regionsOf(d, 0) = {region(kBox),
                                  region({0.5, 0.5, 0.1, 0.1}, RedactionCategory::email, false)};
             t.regionsOf(d, 2) = {region(kBox, RedactionCategory::phone, true, RedactionStyle::blur),
                                  region(kBox, RedactionCategory::manual, true, RedactionStyle::solidBlock)};
         });
     },
     [](PrivacyEdits& t) { t.s().setAllRedactionStyles(RedactionStyle::solidBlock); },
     "已将全篇 3 处打码统一切换为「纯色遮挡」", 1, true,
     [](PrivacyEdits& t) {
         for (std::size_t i : {0u, 2u})
             for (const RedactionRegion& r : t.regions(i)) EXPECT_EQ(r.style, RedactionStyle::solidBlock);
     }},
    {"restyle to the style every region has: banner and undo step only",
     [](PrivacyEdits& t) { t.edit([&](TutorialDocument& d) { t.regionsOf(d, 0) = {region(kBox)}; }); },
     [](PrivacyEdits& t) { t.s().setAllRedactionStyles(RedactionStyle::pixelate); },
     "全篇打码已是「马赛克」样式",
     1,
     false,
     {}},
    {"clean-up keeps manual and password-field regions, in order",
     [](PrivacyEdits& t) {
         t.edit([&](TutorialDocument& d) {
             // Automatic here are the e-mail and the disabled card region on step 1 and the API
             // key on step 4, which gives the 3 in the banner.
             t.regionsOf(d, 0) = {region(kBox, RedactionCategory::email), region(kBox),
                                  region(kBox, RedactionCategory::cardOrID, false),
                                  region({0.4, 0.4, 0.1, 0.1}, RedactionCategory::passwordField)};
             t.regionsOf(d, 3) = {region(kBox, RedactionCategory::apiKey)};
         });
     },
     [](PrivacyEdits& t) { t.s().clearAutomaticRedactions(); },
     "已批量清除全篇 3 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）", 1, true,
     [](PrivacyEdits& t) {
         ASSERT_EQ(t.regions(0).size(), 2u);
         EXPECT_EQ(t.regions(0)[0].category, RedactionCategory::manual);
         EXPECT_EQ(t.regions(0)[1].category, RedactionCategory::passwordField);
         EXPECT_TRUE(t.regions(3).empty());
     }},
    {"clean-up with nothing automatic still stamps and saves",
     [](PrivacyEdits& t) {
         t.edit([&](TutorialDocument& d) {
             t.regionsOf(d, 0) = {region(kBox), region(kBox, RedactionCategory::passwordField)};
         });
     },
     [](PrivacyEdits& t) { t.s().clearAutomaticRedactions(); }, "当前没有可清理的自动打码记录", 1, true,
     [](PrivacyEdits& t) { EXPECT_EQ(t.regions(0).size(), 2u); }},
};

// Each case runs setup, action, comparison and undo on the same fixture; then the document is
// rebuilt, so that a case does not depend on the one before. An ASSERT inside a case's check
// returns from that lambda only, and the loop still reaches the rebuild.
TEST_F(PrivacyEdits, SyncRestyleAndCleanUpTable) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        PrivacyEdits* t = this;
        c.setup(*t);
        // A full copy taken after the setup: undo has to lead back to here, not to the fixture's
        // document.
        const TutorialDocument before = s().document();
        // A setup can leave a banner of its own, as the one that syncs first does; it must not
        // pass for the action's.
        s().setStatusBanner(std::nullopt);
        c.action(*t);
        EXPECT_EQ(s().statusBanner().value_or(QString()), c.banner);
        EXPECT_EQ(s().undoHistory().undoCount(), c.undoSteps);
        // Read before the clock moves on: once the debounced save has run, nothing is pending any
        // more.
        EXPECT_EQ(s().persistenceController().hasPendingPersist(), c.saved);
        EXPECT_EQ(s().document().updatedAt != kLongAgo, c.saved);
        if (c.check) c.check(*t);
        if (c.undoSteps > 0) {
            s().undo();
            EXPECT_EQ(s().document().steps, before.steps);
        }
        // Back to the fixture's document for the next case.
        s().modifyDocument([](TutorialDocument& d) {
            // Undo does not take back what a setup changed, so redactions, file names and
            // application names are all written again.
            for (std::size_t i = 0; i < d.steps.size(); ++i) {
                d.steps[i].redactions.clear();
                d.steps[i].imageFileName =
                    i < 4 ? d.steps[i].id.toString(QUuid::WithoutBraces).toUpper() + ".png" : QString();
                d.steps[i].clickContext.appName = i < 3 ? "Safari" : (i == 3 ? "Terminal" : "");
            }
        });
        // The selection is not part of the document and needs its own reset after the case that
        // clears it.
        s().setSelectedStepID(s().document().steps[0].id);
        settle();
    }
}

TEST_F(PrivacyEdits, MessagesFollowTheInterfaceLanguage) {
    setInterfaceLanguageOverride(CopyLanguage::en);
    s().syncRedactionToOtherSteps(region(kBox), BatchRedactionScope::sameApplication);
    EXPECT_EQ(s().statusBanner(), QString("Copied this redaction to 2 “Safari” steps (Ctrl+Z to undo)"));
    setInterfaceLanguageOverride(CopyLanguage::ja);
    // The copies made above are pixelated like their source, so this restyle changes nothing and
    // gives the "already" message.
    s().setAllRedactionStyles(RedactionStyle::pixelate);
    EXPECT_EQ(s().statusBanner(),
              QString("すべてのマスクはすでに「%1」スタイルです").arg(displayName(RedactionStyle::pixelate)));
}

}  // namespace
}  // namespace veltrana
