// Scanning a dense 1600 × 1000 screenshot (about 50 lines of English and
// Chinese interface text) with our scanner, beside one plain whole-image
// Tesseract call on the same image. Both report wall and process CPU time;
// "matches" counts the sensitive matches found in what each read.
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/TextScanner.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QThread>

#include <tesseract/baseapi.h>

#include <dlfcn.h>

#include <memory>

namespace {

using namespace veltrana;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

constexpr int kPlanted = 12;

QImage denseScreenshot() {
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(0, 0, 260, 1000, QColor(32, 34, 40));
    p.fillRect(260, 0, 1340, 56, QColor(240, 242, 245));
    const auto draw = [&p](int x, int y, int size, QColor color, const QString& text) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(size);
        p.setFont(font);
        p.setPen(color);
        p.drawText(x, y, text);
    };
    const char* menu[] = {"Inbox",    "收件箱", "Drafts",   "草稿箱", "Sent",     "已发送",
                          "Archive",  "归档",   "Settings", "设置",   "Contacts", "通讯录",
                          "Calendar", "日历",   "Help",     "帮助"};
    for (int i = 0; i < 16; ++i) draw(24, 40 + i * 36, 14 + (i % 3), QColor(200, 204, 210), u(menu[i]));
    draw(290, 36, 18, QColor(30, 30, 30), u("Account and security  账户与安全"));
    const char* left[] = {
        "Primary email: jane.doe@example.com",  "手机号码：138 0013 8000",
        "Backup phone +1 415-555-2671",         "最近登录：2024年5月12日 北京",
        "API key sk-proj-Ab3dEf6hQj9kLm2nOp5q", "您的订单已发货，预计三天内送达",
        "Card on file 4242 4242 4242 4242",     "身份证号 11010519491231002X",
        "Two-step verification is turned on",   "通知设置：邮件和短信",
        "Support: help@service.example.org",    "GitHub token ghp_8fK2mQ9xT4vR7bN1cW5sW3yZ6hJ0pD2a",
        "Storage used 48.2 GB of 128 GB",       "下载速度 12.5 MB/s",
        "Billing card 5555555555554444",        "联系客服 139 1234 5678",
        "Language: English (United States)",    "隐私与权限管理",
    };
    const char* right[] = {
        "Recent activity",
        "你在 3 台设备上登录",
        "Signed in from Berlin, 10:42",
        "修改密码后需要重新登录",
        "AWS key AKIAZ4XNQ7HB2RMTW5PD",
        "团队成员 wang.fang@example.cn",
        "Invoice #20931 paid",
        "同步已完成，共 36 个文件",
        "Next backup at 21:15",
        "版本 2.4.1 已可更新",
        "Export data as CSV or JSON",
        "帮助中心与反馈",
        "Theme: dark, compact layout",
        "快捷键：Ctrl+Shift+R 开始录制",
        "Sessions expire after 30 days",
        "最近 7 天的安全报告",
    };
    int y = 100;
    for (int i = 0; i < 18; ++i, y += 48) draw(290, y, 12 + (i % 5) * 2, QColor(32, 33, 36), u(left[i]));
    y = 100;
    for (int i = 0; i < 16; ++i, y += 54)
        draw(960, y, 12 + ((i + 2) % 5) * 2, QColor(60, 64, 67), u(right[i]));
    return image;
}

const QImage& screenshot() {
    static const QImage image = denseScreenshot();
    return image;
}

int countMatches(const QStringList& lines) {
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    int count = 0;
    for (const QString& line : lines) count += static_cast<int>(matcher.findMatches(line).size());
    return count;
}

// Serializes every OpenMP region of the process (as the recogniser does for
// its own threads); Tesseract's fixed thread counts ignore omp_set_num_threads.
void serializeOpenMp() {
    using SetInt = void (*)(int);
    if (const auto set = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) set(0);
}

// One TessBaseAPI over the whole image with the library's defaults
// (automatic page segmentation, OpenMP as the library sets it).
// Runs first, before anything limits OpenMP.
void plainCall(benchmark::State& state, bool serialOpenMp) {
    if (serialOpenMp) serializeOpenMp();
    tesseract::TessBaseAPI api;
    if (api.Init("/usr/share/tesseract-ocr/5/tessdata", "chi_sim+eng", tesseract::OEM_LSTM_ONLY) != 0) {
        state.SkipWithError("no language data");
        return;
    }
    const QImage gray = screenshot().convertToFormat(QImage::Format_Grayscale8);
    QStringList lines;
    for (auto _ : state) {
        api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, static_cast<int>(gray.bytesPerLine()));
        api.SetSourceResolution(144);
        std::unique_ptr<char[]> text(api.GetUTF8Text());
        lines = QString::fromUtf8(text.get()).split(QLatin1Char('\n'));
        api.Clear();
    }
    state.counters["matches"] = countMatches(lines);
    state.counters["planted"] = kPlanted;
}

void BM_PlainTesseractCall(benchmark::State& state) {
    plainCall(state, 0);
}
void BM_PlainTesseractCallSerialOpenMp(benchmark::State& state) {
    plainCall(state, 1);
}

void BM_TextScanner(benchmark::State& state) {
    const TextScanner scanner(SensitivePatternMatcher(SensitiveDetectionConfig::standard()));
    // Makes the recognition threads' engines before timing (once per process).
    scanner.detectSensitiveRegions(screenshot()).result();
    std::size_t regions = 0;
    QStringList lines;
    for (auto _ : state) {
        regions = scanner.detectSensitiveRegions(screenshot()).result().size();
        state.PauseTiming();
        lines.clear();
        state.ResumeTiming();
    }
    for (const auto& line : scanner.recognize(screenshot())) lines << line.bestCandidate()->text();
    state.counters["matches"] = countMatches(lines);
    state.counters["regions"] = static_cast<double>(regions);
    state.counters["planted"] = kPlanted;
    state.counters["threads"] = TesseractTextRecognizer::workerCount();
}

BENCHMARK(BM_PlainTesseractCall)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_PlainTesseractCallSerialOpenMp)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(BM_TextScanner)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (argc > 0 && qEnvironmentVariableIsSet("VELTRANA_BENCH_SAVE"))
        screenshot().save(qEnvironmentVariable("VELTRANA_BENCH_SAVE"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
