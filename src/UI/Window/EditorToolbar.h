#pragma once

// The editor window's toolbar. Leading: the recording group (record, pause,
// library); then an expanding slot (titleSlot(), where the window puts its
// title block); trailing: the document group (permission warning, undo and
// redo, the tone, batch and preferences menus, the inspector switch, export).
//
// It keeps no state: every item reads the application state through its
// NOTIFY signals and acts by calling one of its operations or setting one of
// its flags. Values set from code never write back.
//
// Each item is a QAction named after it (findChild<QAction*>("record")):
//   record, pause, library, permissionWarning, undo, redo, toneMenu, batchMenu,
//   preferencesMenu, inspector, export; in the menus tone.<tone>, rewrite,
//   scanAllSteps, detectContoursInAllSteps, redactionStyle.<style>,
//   clearAutomaticRedactions, autoPrivacyRedaction, hideMainWindowWhileRecording,
//   interfaceLanguageMenu, language.<raw value>, copyMarkdown, permissions,
//   interactiveTour, feedback.
// Each carries its symbol name in the property "symbol" and its tint
// ("accent", "red", "orange" or empty) in "tint".
//
// Keys: every shown, enabled item is a Tab stop in the order it shows (a
// click does not move the focus); Space and Return press it; on the three
// menu buttons Space, Return and Down open the menu, whose items the
// accessibility tree lists under the button while it is open.

#include "Models/Enums.h"

#include <QToolBar>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

namespace veltrana {

class AppState;

class EditorToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit EditorToolbar(AppState& state, QWidget* parent = nullptr);

    // The items of the two groups, in order (the undo/redo pair counts as two).
    std::vector<QAction*> recordingToolbarGroup() const;
    std::vector<QAction*> documentToolbarGroup() const;
    // The expanding space between the two groups.
    QWidget* titleSlot() const { return titleSlot_; }

    QMenu* toneMenu() const { return toneMenu_; }
    QMenu* batchMenu() const { return batchMenu_; }
    QMenu* preferencesMenu() const { return preferencesMenu_; }
    QMenu* interfaceLanguageMenu() const { return languageMenu_; }
    // The button that shows `action` (a tool button of the toolbar).
    QToolButton* buttonFor(QAction* action) const;

    // Short title of a tone for the tone menu's button: "SOP 风格", "小红书", "Bug 报告".
    static QString toneShortName(CopyTone tone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildToneMenu();
    void buildBatchMenu();
    void buildPreferencesMenu();
    // Reads the state into every item.
    void refresh();
    void refreshRewriteTitle();
    void chooseTone(CopyTone tone);
    void rewriteAll();

    AppState& state_;
    QAction* record_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* library_ = nullptr;
    QWidget* titleSlot_ = nullptr;
    QAction* permissionWarning_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* tone_ = nullptr;
    QAction* batch_ = nullptr;
    QAction* preferences_ = nullptr;
    QAction* inspector_ = nullptr;
    QAction* export_ = nullptr;
    QMenu* toneMenu_ = nullptr;
    QMenu* batchMenu_ = nullptr;
    QMenu* preferencesMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QActionGroup* toneGroup_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    QAction* rewrite_ = nullptr;
    QAction* scanAll_ = nullptr;
    QAction* detectAll_ = nullptr;
    QAction* clearAutomatic_ = nullptr;
    QAction* autoPrivacy_ = nullptr;
    QAction* hideWhileRecording_ = nullptr;
    QAction* languageMenuAction_ = nullptr;
    QAction* copyMarkdown_ = nullptr;
    QAction* permissions_ = nullptr;
    QAction* tour_ = nullptr;
    QAction* feedback_ = nullptr;
    std::vector<QAction*> styleItems_;
};

}  // namespace veltrana
