/*
 * Builds the editor's toolbar once and then mirrors the application state into it. A click or a
 * menu choice calls a method of the AppState; the state's change signals lead back to refresh(),
 * which works out titles, symbols, visibility and check marks again from the state, so the toolbar
 * keeps no copy of the document or the settings. The constructor depends on its order: build()
 * creates the actions and their buttons, the signals are connected, and a first refresh() fills in
 * what build() left blank. The local helper classes give the menus their keyboard start, their red
 * items and their place in the accessibility tree.
 */
#include "UI/Window/EditorToolbar.h"

#include "App/AppLanguage.h"
#include "App/AppState.h"
#include "App/PermissionManager.h"
#include "Models/Labels.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStyleOptionMenuItem>
#include <QToolButton>

namespace veltrana {

namespace {

// A menu whose destructive items (property "destructive") draw their text
// red. Opened from the keyboard (Space, Return or Down on its button), it
// highlights its first item, so the arrows and Return go on from there.
class ToolbarMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // The Down key is queued rather than sent here, so that it arrives after the menu has finished
    // opening. With `this` as the context object, the call is dropped if the menu is destroyed
    // first.
    void showEvent(QShowEvent* event) override {
        QMenu::showEvent(event);
        if (!keyboardFocusMode()) return;
        // As a Down of the user: the menu picks its first enabled item and
        // reports it as the focused one to assistive technology.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // By the time the queued call runs the menu may have closed, or an item may be
                // highlighted already; another Down would then move the highlight on from that
                // item to the next one.
                if (!isVisible() || activeAction()) return;
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(this, &down);
            },
            Qt::QueuedConnection);
    }
    // Recolours the option of a single item just before it is drawn, so the menu's own palette
    // stays as it was. A disabled item is left alone and keeps its greyed look. HighlightedText is
    // among the roles so that the text stays red under the highlight as well.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenu::initStyleOption(option, action);
        if (action->property("destructive").toBool() && action->isEnabled()) {
            const QColor red = semanticColor(SemanticColor::Red, option->palette);
            for (QPalette::ColorRole role :
                 {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
                option->palette.setColor(role, red);
        }
    }
};

// The menu a tool button opens: its own, or its action's.
QMenu* menuOf(const QToolButton* button) {
    // The toolbar's buttons take the second path: build() sets the menu on the action
    // (`tone_->setMenu`), and the button knows that action as its default action. Null means a
    // plain button, and the callers use that as their test for "has a menu".
    if (QMenu* own = button->menu()) return own;
    return button->defaultAction() ? button->defaultAction()->menu() : nullptr;
}

// A tool button that opens a menu at once, as the accessibility tree sees it:
// a menu button whose one child is its menu, so that a screen reader (and
// anything walking the tree) finds the menu's items while it is open.
class MenuButtonAccessible final : public QAccessibleWidget {
public:
    // The ButtonMenu role is fixed here, while the rest is read from the button at each question.
    // The class keeps no state of its own, so a menu that opens, closes or is replaced needs no
    // notice to it.
    explicit MenuButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    // The cast needs no check because the constructor accepts nothing but a QToolButton.
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    // Looks for a name in three steps: the one Qt finds, then the button's title without its "&"
    // mnemonic marks, then the tooltip. Other kinds of text, such as the description, pass through
    // unchanged.
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = button()->text();
            text.remove(QLatin1Char('&'));
            if (text.isEmpty()) text = button()->toolTip();
        }
        return text;
    }
    // `expanded` follows the menu's visibility at the moment of the call. A button without a menu
    // reports false, because the null test comes before isVisible().
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expandable = true;
        s.expanded = menuOf(button()) && menuOf(button())->isVisible();
        s.pressed = button()->isDown();
        return s;
    }
    // childCount(), child() and indexOfChild() have to agree: one child at index 0 if there is a
    // menu, none otherwise. An index other than 0 gives null, and an interface that is not this
    // menu's gives -1.
    int childCount() const override { return menuOf(button()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = menuOf(button());
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = menuOf(button());
        return child && menu && child->object() == menu ? 0 : -1;
    }
    // The two opening actions are offered while the button is enabled, which matches doAction(),
    // where a disabled button ignores every request. Whatever the base class offers is appended
    // after them.
    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled()) names << showMenuAction() << pressAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (!button()->isEnabled()) return;
        // The menu runs its own event loop: opened after this call returns.
        if (name == showMenuAction() || name == pressAction())
            QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
};

// Qt asks the installed factories about objects of many classes, so this one must answer null for
// whatever is not its own; Qt then goes on to its other factories and its built-in interfaces. The
// "menuButtonAccessible" property is the opt-in: build() sets it on the three menu buttons, and
// tool buttons elsewhere in the application keep their usual interface.
QAccessibleInterface* menuButtonAccessible(const QString& className, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (className != QLatin1String("QToolButton") || !button ||
        !button->property("menuButtonAccessible").toBool())
        return nullptr;
    return new MenuButtonAccessible(button);
}

// Tints the title through the button's palette. Just the Active and Inactive groups are written,
// so a disabled button still shows the palette's disabled colour. Without a colour the default is
// read from a fresh widget, since the button's own palette may still hold an earlier tint. A null
// button is ignored, which lets callers pass buttonFor() directly.
void setTitleColour(QToolButton* button, std::optional<QColor> colour) {
    if (button == nullptr) return;
    QPalette palette = button->palette();
    const QColor text = colour.value_or(QWidget().palette().color(QPalette::ButtonText));
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    button->setPalette(palette);
}

}  // namespace

EditorToolbar::EditorToolbar(AppState& state, QWidget* parent) : QToolBar(parent), state_(state) {
    // Factories are installed for the whole process, not for one toolbar. The static initialiser
    // runs once, so a second toolbar does not add the same factory again. It stands ahead of
    // build() so that the factory is in place before the buttons exist.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&menuButtonAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("editorToolbar"));
    setMovable(false);
    setFloatable(false);
    // PreventContextMenu also keeps the right click from being handed to the parent; in a
    // QMainWindow that would bring up the menu that can hide toolbars.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(18, 18));
    // Set before build(), because the toolbar passes a change of this style on to its buttons: set
    // later, it would overwrite the icon-only style that build() gives to single buttons.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    build();

    AppState* s = &state_;
    // The braces form a list of member pointers, which compiles only while all the signals have
    // the same signature. A signal with other parameters needs its own connect(), as the two
    // permission signals below have. All of them lead to the same full refresh(), so no signal has
    // to say what changed.
    for (auto signal : {&AppState::recordingStateChanged, &AppState::documentChanged,
                        &AppState::undoHistoryChanged, &AppState::isPolishingCopyChanged,
                        &AppState::isBatchRedactingChanged, &AppState::autoPrivacyRedactionEnabledChanged,
                        &AppState::hideMainWindowWhileRecordingChanged, &AppState::interfaceLanguageChanged,
                        &AppState::isLocalModelAvailableChanged, &AppState::isStartingRecordingChanged})
        connect(s, signal, this, &EditorToolbar::refresh);
    connect(&state_.permissions(), &PermissionManager::hasAccessibilityPermissionChanged, this,
            &EditorToolbar::refresh);
    connect(&state_.permissions(), &PermissionManager::hasScreenRecordingPermissionChanged, this,
            &EditorToolbar::refresh);
    refresh();
}

// The button exists from the moment addAction() has put the action into the toolbar; before that
// the result is null. It is also null for an item that is not a tool button, such as the title
// slot.
QToolButton* EditorToolbar::buttonFor(QAction* action) const {
    return qobject_cast<QToolButton*>(widgetForAction(action));
}

// This group and the next list their actions in the order in which build() adds them. Hidden ones
// are included (`pause_` while idle, `permissionWarning_` when both permissions are granted), so a
// caller that needs the visible ones must check for itself. The title slot between the groups
// belongs to neither.
std::vector<QAction*> EditorToolbar::recordingToolbarGroup() const {
    return {record_, pause_, library_};
}

std::vector<QAction*> EditorToolbar::documentToolbarGroup() const {
    return {permissionWarning_, undo_, redo_, tone_, batch_, preferences_, inspector_, export_};
}

QString EditorToolbar::toneShortName(CopyTone tone) {
    switch (tone) {
        case CopyTone::sop:
            return uiText("SOP 风格");
        case CopyTone::xiaohongshu:
            return uiText("小红书");
        case CopyTone::bugReport:
            return uiText("Bug 报告");
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, the
    // compiler can still warn when a new tone is added without a title.
    return uiText("SOP 风格");
}

// Creates the actions, buttons and menus, once per toolbar. Many titles stay empty here because
// refresh() sets them. For each item the order matters: addAction() first, then whatever needs the
// button, since iconOnly() and the later loops do nothing when buttonFor() returns null.
void EditorToolbar::build() {
    auto makeAction = [this](const char* name) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto iconOnly = [this](QAction* action) {
        if (QToolButton* button = buttonFor(action)) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };

    // Recording group.
    record_ = makeAction("record");
    connect(record_, &QAction::triggered, this, [this] { state_.toggleRecording(); });
    pause_ = makeAction("pause");
    connect(pause_, &QAction::triggered, this, [this] { state_.togglePause(); });
    library_ = makeAction("library");
    IconProvider::setActionSymbol(library_, QStringLiteral("folder"));
    connect(library_, &QAction::triggered, this, [this] { state_.setShowProjectLibrarySheet(true); });
    addAction(record_);
    addAction(pause_);
    addAction(library_);

    titleSlot_ = new QWidget(this);
    titleSlot_->setObjectName(QStringLiteral("toolbarTitleSlot"));
    // The expanding width takes up the spare room, which pushes the document group to the far end
    // of the toolbar.
    titleSlot_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(titleSlot_);

    // Document group.
    permissionWarning_ = makeAction("permissionWarning");
    IconProvider::setActionSymbol(permissionWarning_, QStringLiteral("exclamationmark.shield.fill"),
                                  SemanticColor::Orange);
    connect(permissionWarning_, &QAction::triggered, this, [this] { state_.setShowPermissionSheet(true); });
    addAction(permissionWarning_);

    undo_ = makeAction("undo");
    IconProvider::setActionSymbol(undo_, QStringLiteral("arrow.uturn.backward"));
    connect(undo_, &QAction::triggered, this, [this] { state_.undo(); });
    redo_ = makeAction("redo");
    IconProvider::setActionSymbol(redo_, QStringLiteral("arrow.uturn.forward"));
    connect(redo_, &QAction::triggered, this, [this] { state_.redo(); });
    addAction(undo_);
    addAction(redo_);
    iconOnly(undo_);
    iconOnly(redo_);

    const QFont menuFont = textStyle(font(), 13, QFont::Medium);

    tone_ = makeAction("toneMenu");
    IconProvider::setActionSymbol(tone_, QStringLiteral("text.quote"));
    toneMenu_ = new ToolbarMenu(this);
    toneMenu_->setObjectName(QStringLiteral("toneMenu"));
    tone_->setMenu(toneMenu_);
    addAction(tone_);
    buildToneMenu();

    batch_ = makeAction("batchMenu");
    IconProvider::setActionSymbol(batch_, QStringLiteral("square.stack.3d.up"));
    batchMenu_ = new ToolbarMenu(this);
    batchMenu_->setObjectName(QStringLiteral("batchMenu"));
    batch_->setMenu(batchMenu_);
    addAction(batch_);
    buildBatchMenu();

    preferences_ = makeAction("preferencesMenu");
    IconProvider::setActionSymbol(preferences_, QStringLiteral("ellipsis.circle"));
    preferencesMenu_ = new ToolbarMenu(this);
    preferencesMenu_->setObjectName(QStringLiteral("preferencesMenu"));
    preferences_->setMenu(preferencesMenu_);
    addAction(preferences_);
    iconOnly(preferences_);
    buildPreferencesMenu();

    for (QAction* menuAction : {tone_, batch_, preferences_}) {
        if (QToolButton* button = buttonFor(menuAction)) {
            // InstantPopup opens the menu on a press, without the delay or the separate arrow of
            // the other modes.
            button->setPopupMode(QToolButton::InstantPopup);
            button->setFont(menuFont);
            button->setProperty("menuButtonAccessible", true);
            // The menu belongs to its button (its parent in the accessibility tree).
            QMenu* menu = menuAction->menu();
            // The flags are passed again on purpose: setParent() with the parent alone clears the
            // window flags, and the menu would become an ordinary child widget drawn inside the
            // button instead of a popup.
            menu->setParent(button, menu->windowFlags());
        }
    }

    inspector_ = makeAction("inspector");
    IconProvider::setActionSymbol(inspector_, QStringLiteral("sidebar.right"));
    connect(inspector_, &QAction::triggered, this,
            [this] { state_.setShowInspector(!state_.showInspector()); });
    addAction(inspector_);
    iconOnly(inspector_);

    export_ = makeAction("export");
    IconProvider::setActionSymbol(export_, QStringLiteral("square.and.arrow.up"), SemanticColor::White);
    connect(export_, &QAction::triggered, this, [this] { state_.setShowExportSheet(true); });
    addAction(export_);
    if (QToolButton* button = buttonFor(export_)) button->setObjectName(QStringLiteral("exportButton"));

    // Every item is a Tab stop, in the order it shows; a click does not take
    // the focus from what is being edited.
    for (QAction* action : actions()) {
        // The title slot also comes by in actions(), but has no tool button and is skipped.
        // TabFocus leaves out focus by click, and the event filter is what makes Return, Enter and
        // Down work on the focused button.
        QToolButton* button = buttonFor(action);
        if (!button) continue;
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
    }
}

// Handles the keys of a focused button. Return or Enter opens a menu button's menu or clicks a
// plain one; Down acts on menu buttons only. A key with Ctrl, Shift or Alt is passed on, as is any
// key on a disabled button.
bool EditorToolbar::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && event->type() == QEvent::KeyPress && button->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out first;
        // otherwise keypad Enter would count as a modified key and do nothing here.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool activate = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Space presses the button itself (and opens a menu button's menu).
        if (plain && menuOf(button) && (activate || key->key() == Qt::Key_Down)) {
            // A held key is swallowed but not acted on: the first press opens the menu, and its
            // repeats neither open it again nor travel further.
            if (!key->isAutoRepeat()) button->showMenu();
            return true;
        }
        if (plain && activate) {
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void EditorToolbar::buildToneMenu() {
    toneMenu_->setToolTipsVisible(true);
    toneGroup_ = new QActionGroup(toneMenu_);
    toneGroup_->setExclusive(true);
    toneMenu_->addSection(uiText("切换整篇文案风格"))->setObjectName(QStringLiteral("toneSection"));
    for (CopyTone tone : allCases<CopyTone>()) {
        QAction* item = toneMenu_->addAction(displayName(tone));
        // The object name is also the key by which refresh() finds the current tone's item: it
        // compares the name with "tone." plus the raw value. Both places must build the string
        // alike, or no item gets its check mark. The language items work the same way with
        // "language.".
        item->setObjectName(QStringLiteral("tone.") + rawValue(tone));
        item->setCheckable(true);
        item->setProperty("symbol", QString());
        toneGroup_->addAction(item);
        // Connected to triggered, not toggled: it fires for a user's choice, including a choice of
        // the tone already in use, and not when refresh() sets the check mark. `tone` is captured
        // by value because the loop variable is gone by the time the item is chosen.
        connect(item, &QAction::triggered, this, [this, tone] { chooseTone(tone); });
    }
    toneMenu_->addSeparator();
    rewrite_ = toneMenu_->addAction(QString());
    rewrite_->setObjectName(QStringLiteral("rewrite"));
    IconProvider::setActionSymbol(rewrite_, QStringLiteral("sparkles"));
    connect(rewrite_, &QAction::triggered, this, &EditorToolbar::rewriteAll);
    // The model is asked again each time the menu opens; the title follows
    // the answer when it comes.
    connect(toneMenu_, &QMenu::aboutToShow, this, [this] { state_.refreshLocalModelAvailability(); });
}

// Fills the batch menu in three blocks: analysis of all steps, one item per redaction style, and
// the clearing of automatic redactions. The pointers are kept because refresh() enables and
// disables the items.
void EditorToolbar::buildBatchMenu() {
    batchMenu_->addSection(uiText("全篇智能处理"))->setObjectName(QStringLiteral("batchAnalysisSection"));
    scanAll_ = batchMenu_->addAction(uiText("全篇识别敏感词（邮箱 / 手机 / 密钥）"));
    scanAll_->setObjectName(QStringLiteral("scanAllSteps"));
    IconProvider::setActionSymbol(scanAll_, QStringLiteral("eye.slash"));
    connect(scanAll_, &QAction::triggered, this, [this] { state_.scanAllStepsForSensitiveText(); });
    detectAll_ = batchMenu_->addAction(uiText("全篇智能贴合按钮轮廓"));
    detectAll_->setObjectName(QStringLiteral("detectContoursInAllSteps"));
    IconProvider::setActionSymbol(detectAll_, QStringLiteral("viewfinder"));
    connect(detectAll_, &QAction::triggered, this, [this] { state_.detectContoursInAllSteps(); });

    batchMenu_->addSection(uiText("全篇打码样式统一"))->setObjectName(QStringLiteral("batchStyleSection"));
    for (RedactionStyle style : allCases<RedactionStyle>()) {
        QAction* item = batchMenu_->addAction(uiText("全部改为「%1」", {displayName(style)}));
        item->setObjectName(QStringLiteral("redactionStyle.") + rawValue(style));
        item->setProperty("symbol", QString());
        connect(item, &QAction::triggered, this, [this, style] { state_.setAllRedactionStyles(style); });
        styleItems_.push_back(item);
    }
    batchMenu_->addSeparator();
    clearAutomatic_ = batchMenu_->addAction(uiText("清空全篇自动识别打码"));
    clearAutomatic_->setObjectName(QStringLiteral("clearAutomaticRedactions"));
    // Read by ToolbarMenu::initStyleOption(), which turns the title red; the symbol gets its red
    // separately in the next line.
    clearAutomatic_->setProperty("destructive", true);
    IconProvider::setActionSymbol(clearAutomatic_, QStringLiteral("trash"), SemanticColor::Red);
    connect(clearAutomatic_, &QAction::triggered, this, [this] { state_.clearAutomaticRedactions(); });
}

void EditorToolbar::buildPreferencesMenu() {
    autoPrivacy_ = preferencesMenu_->addAction(uiText("录制时自动识别敏感词打码"));
    autoPrivacy_->setObjectName(QStringLiteral("autoPrivacyRedaction"));
    autoPrivacy_->setCheckable(true);
    // Here toggled is used, since it carries the new value straight to the state. The cost is that
    // setChecked() from code fires it too, so refresh() has to block the signals of both switches
    // while it writes them.
    connect(autoPrivacy_, &QAction::toggled, this,
            [this](bool on) { state_.setAutoPrivacyRedactionEnabled(on); });
    hideWhileRecording_ = preferencesMenu_->addAction(uiText("开始录制时自动隐藏主窗口"));
    hideWhileRecording_->setObjectName(QStringLiteral("hideMainWindowWhileRecording"));
    hideWhileRecording_->setCheckable(true);
    connect(hideWhileRecording_, &QAction::toggled, this,
            [this](bool on) { state_.setHideMainWindowWhileRecording(on); });

    languageMenu_ = new ToolbarMenu(preferencesMenu_);
    languageMenu_->setObjectName(QStringLiteral("interfaceLanguageMenu"));
    languageMenu_->setTitle(uiText("界面语言"));
    languageMenuAction_ = preferencesMenu_->addMenu(languageMenu_);
    languageMenuAction_->setObjectName(QStringLiteral("interfaceLanguageMenu"));
    IconProvider::setActionSymbol(languageMenuAction_, QStringLiteral("globe"));
    languageMenu_->setIcon(languageMenuAction_->icon());
    languageGroup_ = new QActionGroup(languageMenu_);
    languageGroup_->setExclusive(true);
    for (AppLanguage language : allCases<AppLanguage>()) {
        // "Follow the system" is not a language with a name of its own and so gets a translated
        // title. The others show their native name, or their raw value if they have none.
        const QString title = language == AppLanguage::system
                                  ? uiText("跟随系统")
                                  : nativeName(language).value_or(rawValue(language));
        QAction* item = languageMenu_->addAction(title);
        item->setObjectName(QStringLiteral("language.") + rawValue(language));
        item->setCheckable(true);
        languageGroup_->addAction(item);
        // The application's own settings domain and store ("com.veltrana.Veltrana").
        connect(item, &QAction::triggered, this, [this, language] { state_.setInterfaceLanguage(language); });
    }

    preferencesMenu_->addSeparator();
    copyMarkdown_ = preferencesMenu_->addAction(uiText("复制 Markdown 到剪贴板（Ctrl+Shift+C）"));
    copyMarkdown_->setObjectName(QStringLiteral("copyMarkdown"));
    IconProvider::setActionSymbol(copyMarkdown_, QStringLiteral("doc.on.clipboard"));
    connect(copyMarkdown_, &QAction::triggered, this, [this] { state_.copyMarkdownOutline(); });
    permissions_ = preferencesMenu_->addAction(uiText("本机权限设置"));
    permissions_->setObjectName(QStringLiteral("permissions"));
    connect(permissions_, &QAction::triggered, this, [this] { state_.setShowPermissionSheet(true); });
    preferencesMenu_->addSeparator();
    tour_ = preferencesMenu_->addAction(uiText("交互界面演示…"));
    tour_->setObjectName(QStringLiteral("interactiveTour"));
    IconProvider::setActionSymbol(tour_, QStringLiteral("sparkles.rectangle.stack"));
    connect(tour_, &QAction::triggered, this, [this] { state_.openInteractiveTour(true); });
    feedback_ = preferencesMenu_->addAction(uiText("发送反馈与建议…"));
    feedback_->setObjectName(QStringLiteral("feedback"));
    IconProvider::setActionSymbol(feedback_, QStringLiteral("envelope.badge"));
    connect(feedback_, &QAction::triggered, this, [this] { state_.openFeedbackSheet(); });
}

// Writes the whole toolbar from the state. It can run at any time and any number of times, since
// it reads everything afresh and does not build on its previous result. It needs the actions from
// build(), so it must not run before that.
void EditorToolbar::refresh() {
    const RecordingState recording = state_.recordingState();
    const bool idle = recording == RecordingState::idle;
    const bool hasSteps = !state_.document().steps.empty();
    const bool bothPermissions = state_.permissions().bothGranted();

    // Record: accent while idle, red otherwise, title and symbol alike.
    record_->setText(idle ? uiText("开始记录") : uiText("完成记录"));
    record_->setToolTip(uiText("全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录"));
    const SemanticColor recordTint = idle ? SemanticColor::Accent : SemanticColor::Red;
    IconProvider::setActionSymbol(
        record_, idle ? QStringLiteral("record.circle") : QStringLiteral("stop.circle.fill"), recordTint);
    setTitleColour(buttonFor(record_), semanticColor(recordTint, palette()));
    // A start waiting for its permission check is not started again.
    record_->setEnabled(!idle || !state_.isStartingRecording());

    // The button is shown while recording and while paused; within these two states its title and
    // symbol name the next step, "continue" when paused and "pause" otherwise.
    pause_->setVisible(!idle);
    pause_->setText(recording == RecordingState::paused ? uiText("继续") : uiText("暂停"));
    IconProvider::setActionSymbol(pause_, recording == RecordingState::paused ? QStringLiteral("play.fill")
                                                                              : QStringLiteral("pause.fill"));
    pause_->setToolTip(uiText("暂停或继续记录（Ctrl+Shift+P）"));

    library_->setText(uiText("项目库"));
    library_->setToolTip(uiText("浏览或切换本地历史工程（Ctrl+O）"));

    permissionWarning_->setVisible(!bothPermissions);
    permissionWarning_->setText(uiText("配置权限"));
    permissionWarning_->setToolTip(uiText("点击查看辅助功能与屏幕录制授权状态"));
    setTitleColour(buttonFor(permissionWarning_), semanticColor(SemanticColor::Orange, palette()));

    // Symbol-only items are named by their tooltip.
    undo_->setText(uiText("撤销（Ctrl+Z）"));
    undo_->setToolTip(undo_->text());
    undo_->setEnabled(state_.undoHistory().canUndo());
    redo_->setText(uiText("重做（Ctrl+Shift+Z）"));
    redo_->setToolTip(redo_->text());
    redo_->setEnabled(state_.undoHistory().canRedo());

    tone_->setText(toneShortName(state_.document().tone));
    tone_->setToolTip(uiText("切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）"));
    // Each item is written, checked or unchecked, so the mark of the previous tone goes away in
    // the same pass. The "symbol" property is kept in step with the check mark.
    for (QAction* item : toneGroup_->actions()) {
        const bool current = item->objectName() == QStringLiteral("tone.") + rawValue(state_.document().tone);
        const QSignalBlocker blocker(item);
        item->setChecked(current);
        item->setProperty("symbol", current ? QStringLiteral("checkmark") : QString());
    }
    refreshRewriteTitle();
    // Needs at least one step and no rewrite in progress. The end of a rewrite arrives as
    // isPolishingCopyChanged, which runs refresh() and enables the item again.
    rewrite_->setEnabled(hasSteps && !state_.isPolishingCopy());

    batch_->setText(uiText("全篇批量"));
    batch_->setToolTip(uiText("对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一"));
    batch_->setEnabled(hasSteps);
    scanAll_->setEnabled(hasSteps && !state_.isBatchRedacting());
    detectAll_->setEnabled(hasSteps && !state_.isBatchRedacting());
    // The style and clearing items stay enabled during a batch run, unlike the two analysis items
    // above. Without steps they are out of reach anyway, because the menu's button is disabled.
    for (QAction* item : styleItems_) item->setEnabled(true);
    clearAutomatic_->setEnabled(true);

    preferences_->setText(uiText("偏好开关、权限、引导与反馈"));
    preferences_->setToolTip(preferences_->text());
    {
        // Without the blockers setChecked() would emit toggled, and the state's setter would be
        // called from within a refresh that is just reading the state.
        const QSignalBlocker a(autoPrivacy_);
        autoPrivacy_->setChecked(state_.autoPrivacyRedactionEnabled());
        const QSignalBlocker b(hideWhileRecording_);
        hideWhileRecording_->setChecked(state_.hideMainWindowWhileRecording());
    }
    // The language can be changed only while idle; during a recording or a pause both the entry
    // and its submenu are disabled.
    languageMenuAction_->setEnabled(idle);
    languageMenu_->setEnabled(idle);
    for (QAction* item : languageGroup_->actions()) {
        const QSignalBlocker blocker(item);
        item->setChecked(item->objectName() ==
                         QStringLiteral("language.") + rawValue(state_.interfaceLanguage()));
    }
    copyMarkdown_->setEnabled(hasSteps);
    IconProvider::setActionSymbol(permissions_, bothPermissions ? QStringLiteral("checkmark.shield")
                                                                : QStringLiteral("exclamationmark.shield"));

    inspector_->setVisible(hasSteps);
    inspector_->setText(uiText("显示或隐藏右侧属性栏（Ctrl+Alt+I）"));
    inspector_->setToolTip(inspector_->text());

    export_->setText(uiText("导出"));
    export_->setToolTip(QString());
    export_->setEnabled(hasSteps);
    if (QToolButton* button = buttonFor(export_)) {
        const QColor accent = semanticColor(SemanticColor::Accent, palette());
        // The sheet is rebuilt on each refresh so that it follows the accent of the current
        // palette. darker(115) divides the brightness by 1.15, so a value of 230 becomes 200 while
        // pressed. The disabled colour is written as HexArgb because the plain name() drops the
        // alpha: an opacity of 0.4 is 102 of 255, which puts "66" in front of the six colour
        // digits.
        button->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; color: white; border: none; border-radius: 6px;"
                           " padding: 3px 10px; }"
                           "QToolButton:pressed { background: %2; }"
                           "QToolButton:disabled { background: %3; color: rgba(255,255,255,170); }")
                .arg(accent.name(), accent.darker(115).name(),
                     withOpacity(accent, 0.4).name(QColor::HexArgb)));
    }
}

void EditorToolbar::refreshRewriteTitle() {
    rewrite_->setText(state_.isLocalModelAvailable() ? uiText("用本地端侧模型重新润色全篇")
                                                     : uiText("按当前风格重排全篇文案"));
}

// The tone is stored before the rewrite starts, so the rewrite finds the new one in the document.
// The closing refresh() does not rely on a signal: if the tone was already the current one and the
// state reports no change, the check marks are still set again from the document.
void EditorToolbar::chooseTone(CopyTone tone) {
    state_.setDocumentTone(tone);
    // The same tone again still rewrites; the state runs one rewrite at a time.
    if (!state_.document().steps.empty()) rewriteAll();
    refresh();
}

// Shared by the menu's rewrite item and chooseTone(). The check for steps is repeated here so that
// neither path can start a rewrite of an empty document.
void EditorToolbar::rewriteAll() {
    if (state_.document().steps.empty()) return;
    // The state runs one rewrite at a time; its outcome shows in the banner.
    state_.regenerateAllStepCopy();
}

}  // namespace veltrana
