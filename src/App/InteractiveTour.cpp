/*
 * Turns a tour step into the texts of its card: a title, a longer explanation and, for some steps,
 * a shortcut hint. Three independent switches over the same enumeration hand a Chinese literal to
 * localizedString() on each call and keep no state, so a new step needs a case in each of them as
 * well as an entry in the header's step array.
 */
#include "App/InteractiveTour.h"

#include "Models/Localization.h"

namespace veltrana {

QString tourStepTitle(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
            return localizedString(StringTable::App, "步骤大纲与教程标题");
        case InteractiveTourStep::stepHeader:
            return localizedString(StringTable::App, "当前步骤标题与说明");
        case InteractiveTourStep::canvas:
            return localizedString(StringTable::App, "交互画布与自动红框");
        case InteractiveTourStep::toolDock:
            return localizedString(StringTable::App, "画布标注工具栏");
        case InteractiveTourStep::inspector:
            return localizedString(StringTable::App, "右侧上下文属性栏");
        case InteractiveTourStep::toolbarOverview:
            return localizedString(StringTable::App, "顶部录制、批量处理与导出");
    }
    // Reached only by a value outside the enumeration, such as one cast from an unchecked integer.
    // With no default label in the switch, a compiler can still warn about a step that has no
    // case.
    return QString();
}

QString tourStepDetail(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
            // Adjacent literals join into one string before the call, so the places where they are
            // split add no characters and a space needed there must stand inside one of the
            // pieces.
            return localizedString(StringTable::App,
                                   "顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，"
                                   "也支持调整顺序、复制、删除或右键插入纯文字步骤。");
        case InteractiveTourStep::stepHeader:
            return localizedString(StringTable::App,
                                   "这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 "
                                   "Markdown 时都会同步显示。");
        case InteractiveTourStep::canvas:
            return localizedString(
                StringTable::App,
                "录制时会自动给点击的按钮套上红框并生成 2.2x "
                "放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。");
        case InteractiveTourStep::toolDock:
            // The tool shortcuts are written out here and again in tourStepShortcutHint(), so a
            // change of keys has to be made in both texts.
            return localizedString(StringTable::App,
                                   "随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 "
                                   "Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。");
        case InteractiveTourStep::inspector:
            return localizedString(
                StringTable::App,
                "右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / "
                "纯色打码，或一键将同类敏感信息全篇批量打码。");
        case InteractiveTourStep::toolbarOverview:
            // The recording shortcut in this text also appears in the hint for the same step.
            return localizedString(StringTable::App,
                                   "左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux "
                                   "软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ "
                                   "还能随时重看演示或发送反馈。");
    }
    return QString();
}

std::optional<QString> tourStepShortcutHint(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
            return localizedString(StringTable::App, "Alt+↑ / Alt+↓ 切换步骤");
        case InteractiveTourStep::stepHeader:
            // No value, rather than an empty string, tells the caller that this step has no
            // shortcut to show.
            return std::nullopt;
        case InteractiveTourStep::canvas:
            return localizedString(StringTable::App, "Ctrl+Z / Ctrl+Shift+Z 撤销重做");
        case InteractiveTourStep::toolDock:
            return localizedString(StringTable::App, "Ctrl+1~Ctrl+5 切换工具");
        case InteractiveTourStep::inspector:
            return localizedString(StringTable::App, "Ctrl+Alt+I 显隐属性栏");
        case InteractiveTourStep::toolbarOverview:
            return localizedString(StringTable::App, "Ctrl+Shift+R 开始 / 完成记录");
    }
    return std::nullopt;
}

}  // namespace veltrana
