// The tour's steps and stages, their texts in every interface language, and
// the anchor registry without widgets (a resolver stands in for the window).
#include "App/InteractiveTour.h"
#include "App/TourAnchorRegistry.h"
#include "Models/Localization.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace veltrana {
namespace {

using Step = InteractiveTourStep;
using Stage = InteractiveTourStage;

// Holds an interface language for one scope. The destructor clears the override instead of putting
// an earlier one back, so two of these must not be nested: the end of the inner one would leave
// the rest of the outer scope without an override.
struct LanguageScope {
    explicit LanguageScope(CopyLanguage language) { setInterfaceLanguageOverride(language); }
    ~LanguageScope() { setInterfaceLanguageOverride(std::nullopt); }
};

TEST(InteractiveTourStep, OrderNeighboursAndRawValues) {
    struct Case {
        Step step;
        int raw;
        std::optional<Step> previous, next;
        bool hasHint;
    };
    // Each row's position equals its raw value, and the previous and next columns chain the rows
    // together. The two ends have no neighbour on their outer side, and stepHeader is the one step
    // without a shortcut hint.
    const Case cases[] = {
        {Step::sidebar, 0, std::nullopt, Step::stepHeader, true},
        {Step::stepHeader, 1, Step::sidebar, Step::canvas, false},
        {Step::canvas, 2, Step::stepHeader, Step::toolDock, true},
        {Step::toolDock, 3, Step::canvas, Step::inspector, true},
        {Step::inspector, 4, Step::toolDock, Step::toolbarOverview, true},
        {Step::toolbarOverview, 5, Step::inspector, std::nullopt, true},
    };
    // Fatal on purpose: the loop below indexes allTourSteps() by row, so a shorter list would be
    // read past its end.
    ASSERT_EQ(allTourSteps().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(allTourSteps()[i], c.step);
        EXPECT_EQ(rawValue(c.step), c.raw);
        EXPECT_EQ(tourStepFromRawValue(c.raw), c.step);
        EXPECT_EQ(previousTourStep(c.step), c.previous);
        EXPECT_EQ(nextTourStep(c.step), c.next);
        EXPECT_EQ(tourStepShortcutHint(c.step).has_value(), c.hasHint);
    }
    // -1 and 6 are the nearest values outside the valid range 0 to 5. They must give no step, not
    // a clamped one.
    for (const int raw : {-1, 6, 100}) EXPECT_EQ(tourStepFromRawValue(raw), std::nullopt) << raw;
}

TEST(InteractiveTourStage, EqualOnlyForTheSameCaseAndStep) {
    struct Case {
        Stage a, b;
        bool equal;
    };
    const Case cases[] = {
        {Stage::spotlight(Step::canvas), Stage::spotlight(Step::canvas), true},
        {Stage::spotlight(Step::canvas), Stage::spotlight(Step::toolDock), false},
        {Stage::spotlight(Step::canvas), Stage::inactive(), false},
        {Stage::spotlight(Step::canvas), Stage::prompt(), false},
        {Stage::spotlight(Step::sidebar), Stage::inactive(), false},  // sidebar is the stored default step
        {Stage::prompt(), Stage::prompt(), true},
        {Stage::inactive(), Stage(), true},
        {Stage::inactive(), Stage::prompt(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equal stages must have equal hashes or a hash container would lose them. Unequal stages
        // may collide, so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(qHash(c.a), qHash(c.b));
        }
    }
    // A spotlight stage hands back its step. The prompt reports none, whatever step value is
    // stored inside it.
    EXPECT_EQ(Stage::spotlight(Step::inspector).step(), Step::inspector);
    EXPECT_EQ(Stage::prompt().step(), std::nullopt);
}

// Every text in all ten languages: looked up at each call, translated in
// each of the nine other languages, and naming neither the other platform
// nor its modifier glyphs.
TEST(InteractiveTourStep, TextsInEveryLanguage) {
    const CopyLanguage languages[] = {
        CopyLanguage::zhHans, CopyLanguage::zhHant, CopyLanguage::en, CopyLanguage::ja, CopyLanguage::ko,
        CopyLanguage::de,     CopyLanguage::fr,     CopyLanguage::es, CopyLanguage::pt, CopyLanguage::it};
    // The Simplified Chinese texts of each step, the reference for the other languages. zhHans
    // must stay first in the list above, because chinese[step] would otherwise be an empty list
    // when the comparisons index it.
    std::map<Step, QStringList> chinese;
    for (const CopyLanguage language : languages) {
        const LanguageScope scope(language);
        for (const Step step : allTourSteps()) {
            SCOPED_TRACE(rawValue(language).toStdString() + " step " + std::to_string(rawValue(step)));
            // The positions matter further down: 0 is the title, 1 the detail, and 2 the hint
            // where the step has one.
            QStringList texts = {tourStepTitle(step), tourStepDetail(step)};
            if (const auto hint = tourStepShortcutHint(step)) texts << *hint;
            for (const QString& text : texts) {
                EXPECT_FALSE(text.isEmpty());
                for (const char* foreign : {"⌘", "⌥", "⌃", "⇧", "Mac", "Finder"})
                    EXPECT_FALSE(text.contains(QString::fromUtf8(foreign))) << text.toStdString();
            }
            if (language == CopyLanguage::zhHans) {
                chinese[step] = texts;
                continue;
            }
            // Titles and details are translated; a hint keeps its keys, the
            // modifiers named as the language's keyboards name them.
            EXPECT_NE(texts[0], chinese[step][0]);
            EXPECT_NE(texts[1], chinese[step][1]);
            if (texts.size() > 2) {
                QString keys = texts[2];
                // Turns localized modifier names back into the English ones before comparing.
                // "Strg+Umschalt+R", for example, becomes "Ctrl+Shift+R".
                keys.replace(QStringLiteral("Strg+"), QStringLiteral("Ctrl+"));
                for (const char* shift : {"Umschalt+", "Maj+", "Mayús+", "Maiusc+"})
                    keys.replace(QString::fromUtf8(shift), QStringLiteral("Shift+"));
                // section() cuts the Chinese hint at its first space, so "Alt+↑ / Alt+↓ 切换步骤"
                // leaves "Alt+↑". The comparison covers just this first key combination, since the
                // words after the keys differ between languages.
                EXPECT_TRUE(keys.startsWith(chinese[step][2].section(QLatin1Char(' '), 0, 0)))
                    << keys.toStdString();
            }
        }
    }
    // The scopes in the loop have each cleared the override by now, so the exact Chinese texts
    // below need a new one.
    const LanguageScope scope(CopyLanguage::zhHans);
    EXPECT_EQ(tourStepTitle(Step::canvas), QStringLiteral("交互画布与自动红框"));
    EXPECT_TRUE(tourStepDetail(Step::toolDock).contains(QStringLiteral("（快捷键 Ctrl+1~Ctrl+5）")));
    EXPECT_TRUE(tourStepDetail(Step::toolbarOverview)
                    .contains(QStringLiteral("「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件")));
    EXPECT_EQ(tourStepShortcutHint(Step::sidebar), QStringLiteral("Alt+↑ / Alt+↓ 切换步骤"));
}

// ---- The registry, with plain objects as probes and a resolver that
// stands in for the window: each probe's rectangle is looked up in a table.

struct Fixture {
    TourAnchorRegistry registry;
    QObject host;
    std::map<QObject*, QRect> frames;
    Fixture() {
        // Answers for the fixture's own host and for probes listed in frames, and gives nullopt
        // otherwise. A test can therefore take a rectangle away by erasing its entry, or make the
        // lookup fail by setting a different host.
        registry.setFrameResolver([this](QObject* probe, QObject* h) -> std::optional<QRect> {
            if (h != &host) return std::nullopt;
            const auto found = frames.find(probe);
            if (found == frames.end()) return std::nullopt;
            return found->second;
        });
        registry.setOverlayHost(&host);
    }
    // Lets queued revisions run.
    static void turn() { QCoreApplication::processEvents(); }
};

TEST(TourAnchorRegistry, RegistrationAndRevisions) {
    Fixture f;
    f.registry.setObserving(true);
    // Delivers whatever the setup calls queued before the spy exists, so that the counts below
    // start from zero.
    Fixture::turn();
    QSignalSpy revisions(&f.registry, &TourAnchorRegistry::layoutRevisionChanged);
    QObject first, second;
    f.frames[&first] = QRect(0, 52, 270, 748);
    f.frames[&second] = QRect(10, 60, 200, 300);

    f.registry.registerProbe(&first, Step::sidebar);
    Fixture::turn();
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_EQ(f.registry.anchorFrame(Step::sidebar), QRect(0, 52, 270, 748));

    f.registry.registerProbe(&first, Step::sidebar);
    Fixture::turn();
    EXPECT_EQ(revisions.count(), 1) << "the same probe again changes nothing";

    // The second probe takes over the sidebar while the first is still registered, and the first
    // is withdrawn afterwards. unregisterProbe has to compare the probe it is given with the
    // current holder, or this late call would empty the slot. Both calls fall in one turn, so the
    // count goes from 1 to 2 and not to 3.
    f.registry.registerProbe(&second, Step::sidebar);
    f.registry.unregisterProbe(&first, Step::sidebar);
    Fixture::turn();
    EXPECT_EQ(f.registry.probe(Step::sidebar), &second)
        << "unregistering the replaced probe keeps the new one";
    EXPECT_EQ(revisions.count(), 2) << "one revision per turn";

    // Ten requests in one turn: one bump; a request after it: another.
    const int before = f.registry.layoutRevision();
    for (int i = 0; i < 10; ++i) f.registry.scheduleRevision();
    // The flag is up from the first request until the event loop delivers the bump. It has to drop
    // again at that point, or the request after this block would be taken for a repeat.
    EXPECT_TRUE(f.registry.revisionScheduled());
    Fixture::turn();
    EXPECT_EQ(f.registry.layoutRevision(), before + 1);
    EXPECT_FALSE(f.registry.revisionScheduled());
    f.registry.scheduleRevision();
    Fixture::turn();
    EXPECT_EQ(f.registry.layoutRevision(), before + 2);

    // Not observing: probes still register, no revision.
    f.registry.setObserving(false);
    const int quiet = f.registry.layoutRevision();
    QObject third;
    f.frames[&third] = QRect(300, 300, 50, 50);
    f.registry.registerProbe(&third, Step::canvas);
    // Here the withdrawn probe is the current holder, unlike the earlier case, so the sidebar is
    // left without an anchor.
    f.registry.unregisterProbe(&second, Step::sidebar);
    Fixture::turn();
    EXPECT_EQ(f.registry.layoutRevision(), quiet);
    EXPECT_EQ(f.registry.anchorFrame(Step::canvas), QRect(300, 300, 50, 50));
    EXPECT_EQ(f.registry.anchorFrame(Step::sidebar), std::nullopt);
}

TEST(TourAnchorRegistry, AnchorsOnlyForLiveProbesAndHostsOfSomeSize) {
    struct Case {
        const char* name;
        QRect frame;
        bool anchor;
    };
    // The limit applies to width and height separately: 4 on either side is refused even when the
    // other is 100, and 5 by 5 is enough. Position plays no part, so a rectangle wholly at
    // negative coordinates still counts.
    const Case cases[] = {
        {"4 x 100", QRect(10, 10, 4, 100), false},
        {"100 x 4", QRect(10, 10, 100, 4), false},
        {"5 x 5", QRect(10, 10, 5, 5), true},
        {"off the overlay", QRect(-500, -500, 100, 100), true},
    };
    for (const Case& c : cases) {
        Fixture f;
        QObject probe;
        f.frames[&probe] = c.frame;
        f.registry.registerProbe(&probe, Step::toolDock);
        EXPECT_EQ(f.registry.anchorFrame(Step::toolDock).has_value(), c.anchor) << c.name;
    }

    Fixture f;
    // Held by pointer so that the probe can be destroyed in the middle of the test while its
    // registration stays behind.
    auto probe = std::make_unique<QObject>();
    f.frames[probe.get()] = QRect(0, 0, 100, 100);
    f.registry.registerProbe(probe.get(), Step::inspector);
    EXPECT_TRUE(f.registry.anchorFrame(Step::inspector));
    // Kept as a bare address, for erasing the table entry and for the unregister call. It must not
    // be dereferenced after the reset.
    QObject* freed = probe.get();
    probe.reset();
    f.frames.erase(freed);
    EXPECT_EQ(f.registry.anchorFrame(Step::inspector), std::nullopt) << "a freed probe";
    f.registry.unregisterProbe(freed, Step::inspector);  // a dead box: nothing to do
    EXPECT_EQ(f.registry.probe(Step::inspector), nullptr);

    QObject live;
    f.frames[&live] = QRect(0, 0, 100, 100);
    f.registry.registerProbe(&live, Step::inspector);
    {
        QObject otherHost;
        // The probe is alive and listed, so the missing anchor comes from the host alone: the
        // resolver compares it with the fixture's own host.
        f.registry.setOverlayHost(&otherHost);
        EXPECT_EQ(f.registry.anchorFrame(Step::inspector), std::nullopt) << "resolver refuses the host";
    }
    EXPECT_EQ(f.registry.anchorFrame(Step::inspector), std::nullopt) << "a freed host";
    // Restoring the host is enough to get the anchor back. The probe is not registered again, so a
    // registration outlasts a change or loss of the host.
    f.registry.setOverlayHost(&f.host);
    EXPECT_TRUE(f.registry.anchorFrame(Step::inspector));
    EXPECT_EQ(f.registry.anchorFrame(Step::toolbarOverview), std::nullopt) << "no probe";
}

TEST(TourAnchorRegistry, AQueuedRevisionDiesWithTheRegistry) {
    auto registry = std::make_unique<TourAnchorRegistry>();
    registry->scheduleRevision();
    registry.reset();
    QCoreApplication::processEvents();  // must not touch the freed registry
    // Nothing is left to compare. The test passes by getting here, as a queued call into the freed
    // registry would show up as a crash or a sanitizer report.
    SUCCEED();
}

}  // namespace
}  // namespace veltrana
