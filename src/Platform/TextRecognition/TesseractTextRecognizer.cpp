#include "Platform/TextRecognition/TesseractTextRecognizer.h"

#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QCoreApplication>
#include <QFutureInterface>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>
#include <tesseract/publictypes.h>
#include <tesseract/resultiterator.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

namespace veltrana {

namespace {

// English first: the engine reads a line with the first language and tries
// the next only when that reading is poor. Secrets, keys and addresses are
// Latin text, so most lines are done after one reading; a Chinese line costs
// the English reading on top.
constexpr const char* kLanguages = "eng+chi_sim";
constexpr const char* kSystemDataPath = "/usr/share/tesseract-ocr/5/tessdata";
// Screenshots carry no resolution; this one makes the engine's size
// heuristics fit interface text at 1×.
constexpr int kBaseResolution = 144;
// Blank border put around the whole image so text touching its edges is read.
constexpr int kImageBorder = 12;
// At the accurate level lines are scaled so their box is about this tall.
constexpr double kAccurateLineHeight = 40.0;
constexpr double kMaxUpscale = 2.0;

QString defaultDataPath() {
    const QByteArray prefix = qgetenv("TESSDATA_PREFIX");
    return prefix.isEmpty() ? QString::fromLatin1(kSystemDataPath) : QString::fromLocal8Bit(prefix);
}

// libtesseract runs its LSTM under OpenMP with thread counts fixed in its own
// code; with our parallel lines that only burns CPU (several times the CPU
// for the same wall time). Those fixed counts ignore omp_set_num_threads, but
// no parallel region starts more threads once the number of active levels is
// 0, which the OpenMP runtime keeps for the whole process. Looked up at run
// time so we need not link the OpenMP runtime ourselves.
void limitOpenMpToOneThread() {
    using SetInt = void (*)(int);
    static const auto setMaxActiveLevels =
        reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    static const auto setThreads = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (setMaxActiveLevels) setMaxActiveLevels(0);
    if (setThreads) setThreads(1);
}

struct ThreadEngine {
    std::unique_ptr<tesseract::TessBaseAPI> api;
    std::string dataPath;
};

thread_local bool tlsIsRecognitionWorker = false;

// Set when the program ends: no engine is made any more.
std::atomic<bool> programEnding{false};

// This thread's engine for dataPath, made on first use and kept.
tesseract::TessBaseAPI& threadEngine(const std::string& dataPath) {
    thread_local ThreadEngine engine;
    if (engine.api && engine.dataPath == dataPath) return *engine.api;
    engine.api.reset();
    if (programEnding.load())
        throw TextRecognitionError(TextRecognitionError::Kind::engineUnavailable, "The program is ending");
    limitOpenMpToOneThread();
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    std::vector<std::string> names = {"load_system_dawg", "load_freq_dawg",    "load_punc_dawg",
                                      "load_number_dawg", "load_unambig_dawg", "load_bigram_dawg",
                                      "debug_file"};
    std::vector<std::string> values = {"0", "0", "0", "0", "0", "0", "/dev/null"};
    if (api->Init(dataPath.c_str(), kLanguages, tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values,
                  false) != 0) {
        throw TextRecognitionError(TextRecognitionError::Kind::engineUnavailable,
                                   "The text-recognition engine could not load its language data (" +
                                       std::string(kLanguages) + ") from " + dataPath);
    }
    engine.api = std::move(api);
    engine.dataPath = dataPath;
    return *engine.api;
}

QThreadPool* makeRecognitionPool();

QThreadPool& recognitionPool() {
    // Kept for the life of the process: its threads keep their engines.
    static QThreadPool* pool = makeRecognitionPool();
    return *pool;
}

void waitForRecognitionWork() {
    // Engines not yet begun are no longer made; one being made (a second or
    // two) and the lines being read are waited for.
    programEnding.store(true);
    recognitionPool().waitForDone();
}

QThreadPool* makeRecognitionPool() {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    pool->setExpiryTimeout(-1);
    // When the program ends, the engine library's own globals are destroyed;
    // a thread still making an engine (the warm-up a recording start asks
    // for) or reading a line would then use freed memory. So the work under
    // way finishes first. The application object's end comes before any of
    // the library's globals go (some are made lazily, during the first
    // engine's set-up, so an exit handler registered here would run after
    // they are gone); the exit handler covers a program without one.
    qAddPostRoutine(waitForRecognitionWork);
    std::atexit(waitForRecognitionWork);
    return pool;
}

// Runs every job on the recognition threads and waits for all of them, on at
// most `threads` of them at once (0: as many as the pool has); inline when
// already on one, so a recognition thread never waits for another and the
// pool cannot starve. (A QFuture wait could run a queued job on the waiting
// thread instead, which would make an engine there.)
void runOnRecognitionThreads(const std::vector<std::function<void()>>& jobs, int threads) {
    if (tlsIsRecognitionWorker) {
        for (const auto& job : jobs) job();
        return;
    }
    const int count = static_cast<int>(jobs.size());
    const int runners = threads > 0 ? std::min(threads, count) : count;
    std::atomic<int> next{0};
    QSemaphore done;
    for (int r = 0; r < runners; ++r) {
        recognitionPool().start([&jobs, &next, &done, count]() {
            tlsIsRecognitionWorker = true;
            for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
                jobs[static_cast<std::size_t>(i)]();
            done.release();
        });
    }
    // Qt's own image work (smooth scaling, drawing) splits large images over
    // the global pool and waits for the pieces. A caller on that pool would
    // hold one of its threads while the jobs' scaling waits for one: with as
    // many callers as the pool has threads (two on a two-core machine) no
    // piece could ever run. The caller's thread is lent back while it waits.
    QThreadPool* global = QThreadPool::globalInstance();
    const bool onGlobalPool = global->contains(QThread::currentThread());
    if (onGlobalPool) global->releaseThread();
    done.acquire(runners);
    if (onGlobalPool) global->reserveThread();
}

int medianOfBorder(const QImage& gray, const QRect& r) {
    std::vector<uchar> values;
    const auto add = [&](int x, int y) { values.push_back(gray.constScanLine(y)[x]); };
    for (int x = r.left(); x <= r.right(); ++x) {
        add(x, r.top());
        add(x, r.bottom());
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        add(r.left(), y);
        add(r.right(), y);
    }
    if (values.empty()) return 255;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QImage flattened(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// `gray` with a blank border of its edge colour.
QImage bordered(const QImage& gray) {
    if (gray.isNull()) return {};
    QImage padded(gray.width() + 2 * kImageBorder, gray.height() + 2 * kImageBorder,
                  QImage::Format_Grayscale8);
    if (padded.isNull()) return {};
    padded.fill(static_cast<uint>(medianOfBorder(gray, gray.rect())));
    for (int y = 0; y < gray.height(); ++y)
        std::copy_n(gray.constScanLine(y), gray.width(), padded.scanLine(y + kImageBorder) + kImageBorder);
    return padded;
}

// Opaque 8-bit grey copy with a blank border of the image's edge colour.
QImage preparedImage(const QImage& image) {
    return bordered(flattened(image).convertToFormat(QImage::Format_Grayscale8));
}

// The darkest channel of every pixel, bordered and inverted: white stays
// white and every saturated colour turns dark, so white text on a blue,
// green or purple bubble becomes dark text on a light ground whatever the
// page around the bubble looks like.
QImage colourNormalizedImage(const QImage& image) {
    const QImage rgb = flattened(image).convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return {};
    QImage channel(rgb.size(), QImage::Format_Grayscale8);
    if (channel.isNull()) return {};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = channel.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = static_cast<uchar>(255 - std::min({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}));
    }
    return bordered(channel);
}

void setImage(tesseract::TessBaseAPI& api, const QImage& gray, int resolution) {
    api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, static_cast<int>(gray.bytesPerLine()));
    api.SetSourceResolution(resolution);
}

// Where the page analysis found text: a text line, or a block it took for a
// picture. Interface text often is taken for one (a column of short Chinese
// menu items, say), so such blocks are read too, as blocks.
struct TextArea {
    QRect box;
    bool isLine = true;
    // For a block: the lines inside it that are read on their own, left
    // out of the block's reading.
    std::vector<QRect> readApart;
};

bool mayHoldText(tesseract::PolyBlockType type) {
    return type != tesseract::PT_HORZ_LINE && type != tesseract::PT_VERT_LINE && type != tesseract::PT_NOISE;
}

// The text areas of the page, in the engine's reading order.
// localThreshold: binarise by each neighbourhood's own statistics (Sauvola)
// instead of one threshold for the page, so text on a coloured bubble or
// panel is told from that bubble and not from the page around it.
std::vector<TextArea> analyseLayout(const QImage& gray, const std::string& dataPath, bool localThreshold) {
    tesseract::TessBaseAPI& api = threadEngine(dataPath);
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetVariable("thresholding_method", localThreshold ? "2" : "0");
    // A neighbourhood about as tall as a small bubble (in inches at 144 dpi).
    api.SetVariable("thresholding_window_size", localThreshold ? "0.1" : "0.33");
    setImage(api, gray, kBaseResolution);
    std::vector<TextArea> lines;
    {
        std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
        if (it) {
            do {
                const tesseract::PolyBlockType type = it->BlockType();
                if (!mayHoldText(type)) continue;
                int left = 0, top = 0, right = 0, bottom = 0;
                if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom) && right > left &&
                    bottom > top)
                    lines.push_back(
                        {QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), PTIsTextType(type), {}});
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api.Clear();
    api.SetVariable("thresholding_method", "0");
    return lines;
}

// Joins the pieces of one line that the analysis cut apart (a line on a
// coloured bubble is often cut in pieces): boxes of about one height on one
// row, with a gap narrower than a line's height between them, or a wider
// gap the text runs on through (the analysis can leave out a few glyphs
// between the pieces).
std::vector<TextArea> joinedPieces(std::vector<TextArea> lines, const QImage& gray) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < lines.size() && !joined; ++i) {
            for (std::size_t k = 0; k < lines.size() && !joined; ++k) {
                if (i == k || !(lines[i].isLine || lines[k].isLine)) continue;
                const QRect& a = lines[i].box;
                const QRect& b = lines[k].box;
                if (b.left() < a.left()) continue;
                const int height = std::min(a.height(), b.height());
                const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
                const int gap = b.left() - a.right() - 1;
                const int tallest = std::max(a.height(), b.height());
                if (overlap < 0.6 * height || 2 * tallest > 3 * height) continue;
                const auto textRunsOn = [&]() {
                    const QRect between(QPoint(a.right() + 1, std::max(a.top(), b.top())),
                                        QPoint(b.left() - 1, std::min(a.bottom(), b.bottom())));
                    const InkColumns ink(gray, between);
                    return ink.isValid() && ink.widestGap(between.left(), between.right()) < 0.5 * tallest;
                };
                if (gap < tallest || (gap < 4 * tallest && textRunsOn())) {
                    lines[i].box = a.united(b);
                    lines[i].isLine = true;
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
                    joined = true;
                }
            }
        }
    }
    return lines;
}

// The lines of both analyses, without the second's lines that mostly repeat
// one of the first's, in reading order (top to bottom, then left to right).
std::vector<TextArea> mergedLines(std::vector<TextArea> lines, const std::vector<TextArea>& more) {
    const auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
    for (const TextArea& candidate : more) {
        // A whole line where the first analyses only found pieces of it
        // replaces the pieces.
        std::vector<std::size_t> pieces;
        bool onlyPieces = candidate.isLine;
        for (std::size_t i = 0; i < lines.size() && onlyPieces; ++i) {
            const QRect common = lines[i].box.intersected(candidate.box);
            if (common.isEmpty()) continue;
            if (5 * area(common) >= 4 * area(lines[i].box) && lines[i].box.width() < candidate.box.width())
                pieces.push_back(i);
            else
                onlyPieces = false;
        }
        if (onlyPieces && pieces.size() >= 2) {
            for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*it));
            lines.push_back(candidate);
            continue;
        }
        const bool repeated = std::any_of(lines.begin(), lines.end(), [&](const TextArea& line) {
            const QRect common = line.box.intersected(candidate.box);
            return !common.isEmpty() && 2 * area(common) > std::min(area(line.box), area(candidate.box));
        });
        if (!repeated) lines.push_back(candidate);
    }
    // Rows: by the middle of each box, a box joining the row whose first box
    // spans its middle; then left to right within a row.
    std::stable_sort(lines.begin(), lines.end(), [](const TextArea& a, const TextArea& b) {
        return a.box.center().y() < b.box.center().y();
    });
    std::vector<TextArea> ordered;
    ordered.reserve(lines.size());
    std::size_t rowStart = 0;
    while (rowStart < lines.size()) {
        const QRect& first = lines[rowStart].box;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < lines.size() && lines[rowEnd].box.center().y() <= first.bottom()) ++rowEnd;
        std::stable_sort(lines.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         lines.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const TextArea& a, const TextArea& b) { return a.box.left() < b.box.left(); });
        ordered.insert(ordered.end(), lines.begin() + static_cast<std::ptrdiff_t>(rowStart),
                       lines.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        rowStart = rowEnd;
    }
    return ordered;
}

// The scale a text area is read at. At the accurate level lines are scaled
// to a readable height; a block's text size is not known, so it is read at
// the largest scale.
double readingScale(const TextArea& area, RecognitionLevel level) {
    if (level == RecognitionLevel::fast) return 1.0;
    return area.isLine ? std::clamp(kAccurateLineHeight / std::max(1, area.box.height()), 1.0, kMaxUpscale)
                       : kMaxUpscale;
}

struct LineResult {
    std::vector<std::vector<OcrWord>> engineLines;
    std::string error;
};

// The crop an area is read from: a blank margin of the area's own
// background, the lines read apart from a block blanked out, light text on
// dark turned dark on light.
struct AreaPiece {
    QImage image;
    QRect crop;
};

// Paints out a text cursor in a line: a solid bar at most two pixels wide
// that reaches above the line's letters and below their baseline, with
// nothing short attached at its ends. The engine reads one as a glyph ("|",
// "l") or merges it into a neighbour, which breaks the token it stands in
// and the line's pitch. (A "|" glyph and the side of a box drawn tight
// around the text go with it; brackets keep theirs, whose ends have serifs,
// and a "$" its bar, which its strokes cross.)
void eraseTextCursors(QImage& piece, const QRect& inner, int background) {
    if (inner.width() < 3 || inner.height() < 8) return;
    int contrast = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const uchar* row = piece.constScanLine(y);
        for (int x = inner.left(); x <= inner.right(); ++x)
            contrast = std::max(contrast, std::abs(row[x] - background));
    }
    if (contrast < 48) return;
    const int threshold = contrast / 2;
    const auto ink = [&](int x, int y) {
        return inner.contains(x, y) && std::abs(piece.constScanLine(y)[x] - background) >= threshold;
    };
    // Per column: its topmost and bottommost ink, and the longest solid run.
    const int w = inner.width();
    std::vector<int> tops(w, -1), bottoms(w, -1), runTop(w, -1), runBottom(w, -1);
    for (int i = 0; i < w; ++i) {
        const int x = inner.left() + i;
        for (int y = inner.top(), start = -1; y <= inner.bottom() + 1; ++y) {
            if (y <= inner.bottom() && ink(x, y)) {
                if (tops[i] < 0) tops[i] = y;
                bottoms[i] = y;
                if (start < 0) start = y;
                continue;
            }
            if (start >= 0 && (runTop[i] < 0 || y - start > runBottom[i] - runTop[i] + 1)) {
                runTop[i] = start;
                runBottom[i] = y - 1;
            }
            start = -1;
        }
    }
    // The letters' top and baseline near a column: the medians of the ink
    // tops and bottoms of the columns around it (a line can hold text of
    // several sizes).
    const int reach = 4 * inner.height();
    const auto isBarColumn = [&](int i) {
        if (i < 0 || i >= w || runTop[i] < 0 || 2 * (runBottom[i] - runTop[i] + 1) < inner.height())
            return false;
        std::vector<int> columnTops, columnBottoms;
        for (int k = std::max(0, i - reach); k <= std::min(w - 1, i + reach); ++k)
            if (tops[k] >= 0) {
                columnTops.push_back(tops[k]);
                columnBottoms.push_back(bottoms[k]);
            }
        if (columnTops.size() < 8) return false;
        const auto median = [](std::vector<int>& v) {
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        const int bodyTop = median(columnTops), baseline = median(columnBottoms);
        const int body = std::max(1, baseline - bodyTop + 1);
        return runTop[i] <= bodyTop - std::max(1, body / 8) &&
               runBottom[i] >= baseline + std::max(2, body / 5);
    };
    for (int i = 0; i < w;) {
        if (!isBarColumn(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end + 1 < w && isBarColumn(end + 1)) ++end;
        const int left = inner.left() + i, right = inner.left() + end;
        int top = inner.bottom(), bottom = inner.top();
        for (int k = i; k <= end; ++k) {
            top = std::min(top, runTop[k]);
            bottom = std::max(bottom, runBottom[k]);
        }
        // Nothing short attached beside its two ends (a bracket's serifs);
        // a long edge there is the side of a box drawn around the text.
        const auto sideRun = [&](int x, int y, int direction) {
            int length = 0;
            while (ink(x + direction * length, y) && length <= inner.height()) ++length;
            return length;
        };
        bool attached = false;
        for (int y : {top, top + 1, bottom - 1, bottom}) {
            for (const int length : {sideRun(left - 1, y, -1), sideRun(right + 1, y, 1)})
                attached = attached || (length > 0 && length <= inner.height());
        }
        // Nor is it crossed by strokes on both sides (the bar of a "$").
        bool inkLeft = false, inkRight = false;
        for (int y = top; y <= bottom; ++y) {
            inkLeft = inkLeft || ink(left - 1, y);
            inkRight = inkRight || ink(right + 1, y);
        }
        attached = attached || (inkLeft && inkRight);
        if (end - i + 1 <= 2 && !attached) {
            for (int y = top; y <= bottom; ++y) {
                uchar* row = piece.scanLine(y);
                for (int x = left; x <= right; ++x) row[x] = static_cast<uchar>(background);
            }
        }
        i = end + 1;
    }
}

AreaPiece areaPiece(const QImage& gray, const TextArea& area, bool keepBars = false) {
    const QRect& lineBox = area.box;
    const int margin = std::clamp(lineBox.height() / 3, 3, kImageBorder);
    const QRect crop = lineBox.adjusted(-margin, -margin, margin, margin).intersected(gray.rect());
    QImage piece = gray.copy(crop);
    // The analysis often leaves out underscores and the tails of glyphs
    // below the baseline: keep a little more than its box below and around.
    const QRect inner = lineBox.adjusted(-2, -lineBox.height() / 10, 2, lineBox.height() / 5)
                            .intersected(crop)
                            .translated(-crop.topLeft());
    const int background = medianOfBorder(piece, inner);
    for (int y = 0; y < piece.height(); ++y) {
        uchar* row = piece.scanLine(y);
        for (int x = 0; x < piece.width(); ++x)
            if (!inner.contains(x, y)) row[x] = static_cast<uchar>(background);
    }
    for (const QRect& apart : area.readApart) {
        const QRect blank = apart.adjusted(-2, -apart.height() / 10, 2, apart.height() / 5)
                                .intersected(crop)
                                .translated(-crop.topLeft());
        if (blank.isEmpty()) continue;
        const int lineBackground = medianOfBorder(piece, blank);
        for (int y = blank.top(); y <= blank.bottom(); ++y)
            std::fill_n(piece.scanLine(y) + blank.left(), blank.width(), static_cast<uchar>(lineBackground));
    }
    if (area.isLine && !keepBars) eraseTextCursors(piece, inner, background);
    if (background < 128) piece.invertPixels();
    return {piece, crop};
}

// The text lines the engine finds inside a block, in the page's pixels, or
// none. Read one by one, a block's lines are read at their own scale and on
// several threads at once, where the block read whole at the largest scale
// keeps one thread busy for all of them.
std::vector<TextArea> linesOfBlock(const QImage& gray, const TextArea& block, const std::string& dataPath) {
    const AreaPiece piece = areaPiece(gray, block);
    if (piece.image.isNull()) return {};
    tesseract::TessBaseAPI& api = threadEngine(dataPath);
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    setImage(api, piece.image, kBaseResolution);
    std::vector<TextArea> lines;
    {
        std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
        if (it && !it->Empty(tesseract::RIL_TEXTLINE)) {
            do {
                int left = 0, top = 0, right = 0, bottom = 0;
                if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom) && right > left &&
                    bottom > top)
                    lines.push_back({QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
                                         .translated(piece.crop.topLeft())
                                         .intersected(block.box),
                                     true,
                                     {}});
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api.Clear();
    return lines;
}

// Reads one layout line or block, scaled for the level.
LineResult recognizeLine(const QImage& gray, const TextArea& area, RecognitionLevel level,
                         const std::string& dataPath) {
    LineResult result;
    AreaPiece prepared = areaPiece(gray, area, level == RecognitionLevel::verbatim);
    QImage& piece = prepared.image;
    const QRect& crop = prepared.crop;
    const double scale = readingScale(area, level);
    if (scale > 1.0) {
        piece = piece.scaled(qRound(piece.width() * scale), qRound(piece.height() * scale),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (piece.isNull()) {
            result.error = "Not enough memory to scale a text line";
            return result;
        }
    }
    const double sx = static_cast<double>(piece.width()) / crop.width();
    const double sy = static_cast<double>(piece.height()) / crop.height();

    tesseract::TessBaseAPI& api = threadEngine(dataPath);
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    setImage(api, piece, qRound(kBaseResolution * scale));
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        result.error = "The text-recognition engine failed on the image";
        return result;
    }
    const auto toImage = [&](int left, int top, int right, int bottom) {
        const int x0 = crop.left() + static_cast<int>(std::floor(left / sx));
        const int y0 = crop.top() + static_cast<int>(std::floor(top / sy));
        const int x1 = crop.left() + static_cast<int>(std::ceil(right / sx));
        const int y1 = crop.top() + static_cast<int>(std::ceil(bottom / sy));
        return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    };
    {
        std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        if (it && !it->Empty(tesseract::RIL_WORD)) {
            do {
                if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || result.engineLines.empty())
                    result.engineLines.emplace_back();
                OcrWord word;
                int l = 0, t = 0, r = 0, b = 0;
                it->BoundingBox(tesseract::RIL_WORD, &l, &t, &r, &b);
                word.box = toImage(l, t, r, b);
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (it->Baseline(tesseract::RIL_WORD, &x1, &y1, &x2, &y2))
                    word.baseline = crop.top() + static_cast<int>(std::lround((y1 + y2) / (2.0 * sy)));
                do {
                    std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
                    OcrGlyph glyph;
                    if (text) glyph.text = QString::fromUtf8(text.get());
                    if (it->BoundingBox(tesseract::RIL_SYMBOL, &l, &t, &r, &b))
                        glyph.box = toImage(l, t, r, b);
                    word.glyphs.push_back(std::move(glyph));
                    if (it->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL)) break;
                } while (it->Next(tesseract::RIL_SYMBOL));
                result.engineLines.back().push_back(std::move(word));
            } while (it->Next(tesseract::RIL_WORD));
        }
    }
    api.Clear();
    return result;
}

// The engine reads a line in one pass that no thread can share, so one long
// line (a terminal command, a wide table row) would keep the others waiting.
// Such a line is read in pieces cut at its widest blank gaps, where a space
// or a column gap stands, and the pieces' words are joined again before the
// line is assembled. Where a line is cut depends on its pixels alone, never
// on how many threads read it: the same image always reads the same.
struct ReadPiece {
    TextArea area;
    std::size_t line = 0;
};

double readingCost(const TextArea& area, RecognitionLevel level) {
    return area.box.width() * readingScale(area, level) *
           (area.isLine ? 1.0 : std::max(1.0, area.box.height() / 30.0));
}

std::vector<ReadPiece> readingPieces(const QImage& gray, const std::vector<TextArea>& lines) {
    // Pieces narrower than this many line heights lose too much of the
    // context the engine reads a word in; lines wider than the longest
    // piece are cut.
    constexpr double kMinimumPieceHeights = 12.0;
    constexpr double kLongestPieceHeights = 24.0;
    std::vector<ReadPiece> pieces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextArea& area = lines[i];
        const QRect& box = area.box;
        const int height = std::max(1, box.height());
        const int count =
            area.isLine ? static_cast<int>(std::ceil(box.width() / (kLongestPieceHeights * height))) : 1;
        const int minimumWidth = static_cast<int>(kMinimumPieceHeights * height);
        if (count < 2 || box.width() < 2 * minimumWidth) {
            pieces.push_back({area, i});
            continue;
        }
        const InkColumns ink(gray, box);
        // A cut needs a blank gap at least half a line high: wider than the
        // gaps between the glyphs of a token in any font we meet.
        const int minimumGap = std::max(4, height / 2);
        int start = box.left();
        for (int k = 1; k < count; ++k) {
            const int ideal = box.left() + static_cast<int>(static_cast<double>(box.width()) * k / count);
            const int reach = box.width() / (3 * count);
            int bestCut = -1, bestGap = 0, bestDistance = 0;
            for (int x = std::max(start + minimumWidth, ideal - reach), run = 0;
                 x <= std::min(box.right() - minimumWidth, ideal + reach + minimumGap); ++x) {
                if (ink.isValid() && ink.inkAt(x) < 0.1) {
                    ++run;
                    continue;
                }
                if (run >= minimumGap) {
                    const int cut = x - (run + 1) / 2;
                    const int distance = std::abs(cut - ideal);
                    if (run > bestGap || (run == bestGap && distance < bestDistance)) {
                        bestCut = cut;
                        bestGap = run;
                        bestDistance = distance;
                    }
                }
                run = 0;
            }
            if (bestCut < 0) continue;
            pieces.push_back({{QRect(QPoint(start, box.top()), QPoint(bestCut, box.bottom())), true, {}}, i});
            start = bestCut + 1;
        }
        pieces.push_back({{QRect(QPoint(start, box.top()), box.bottomRight()), true, {}}, i});
    }
    return pieces;
}

// Runs a page analysis and reads a made-up line with a new engine, so that
// what the engine sets up on its first use (both languages' networks: the
// blocks below read poorly as English, and the scratch memory of a long
// line) is done during the warm-up and not during the first captured step's
// scan.
void exerciseEngine(tesseract::TessBaseAPI& api) {
    QImage page(900, 120, QImage::Format_Grayscale8);
    page.fill(255);
    for (int lineTop : {20, 70}) {
        for (int i = 0; i < 44; ++i) {
            const int x = 12 + i * 19;
            for (int y = lineTop; y < lineTop + 20; ++y) {
                uchar* row = page.scanLine(y);
                for (int dx = 0; dx < 3 + (i * 5) % 9; ++dx) row[x + dx] = 0;
                if (y == lineTop + (i * 7) % 20)
                    for (int dx = 0; dx < 14; ++dx) row[x + dx] = 0;
            }
        }
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    setImage(api, page, kBaseResolution);
    delete api.AnalyseLayout();
    api.Clear();
    const QImage line = page.copy(0, 10, page.width(), 40);
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    setImage(api, line, kBaseResolution);
    api.Recognize(nullptr);
    api.Clear();
}

}  // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QString dataPath, int threads)
    : dataPath_(dataPath.isEmpty() ? defaultDataPath() : std::move(dataPath)),
      threads_(std::max(0, threads)) {}

std::shared_ptr<const TextRecognizer> TesseractTextRecognizer::shared() {
    static const std::shared_ptr<const TextRecognizer> instance = std::make_shared<TesseractTextRecognizer>();
    return instance;
}

QFuture<void> TesseractTextRecognizer::prewarm() const {
    // One warm-up per data folder for the life of the process.
    static std::mutex mutex;
    static std::map<std::string, QFuture<void>> started;
    const std::string dataPath = dataPath_.toStdString();
    const std::lock_guard lock(mutex);
    if (const auto found = started.find(dataPath); found != started.end()) return found->second;

    struct WarmUp {
        explicit WarmUp(int threads) : together(threads), remaining(threads) {}
        std::latch together;
        std::atomic<int> remaining;
        QFutureInterface<void> done;
    };
    const int threads = workerCount();
    auto warmUp = std::make_shared<WarmUp>(threads);
    warmUp->done.reportStarted();
    QFuture<void> future = warmUp->done.future();
    started.emplace(dataPath, future);
    for (int i = 0; i < threads; ++i) {
        recognitionPool().start([warmUp, dataPath]() {
            tlsIsRecognitionWorker = true;
            try {
                exerciseEngine(threadEngine(dataPath));
            } catch (const TextRecognitionError&) {
                // No engine: recognition reports it when it is asked for.
            }
            // Each job holds its thread until all have one, so every thread
            // of the pool makes its engine.
            warmUp->together.arrive_and_wait();
            if (warmUp->remaining.fetch_sub(1) == 1) warmUp->done.reportFinished();
        });
    }
    return future;
}

int TesseractTextRecognizer::workerCount() {
    return recognitionPool().maxThreadCount();
}

std::vector<RecognizedTextLine> TesseractTextRecognizer::recognize(const QImage& image,
                                                                   RecognitionLevel level) const {
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw TextRecognitionError(TextRecognitionError::Kind::invalidImage, "The image is empty");
    const QImage gray = preparedImage(image);
    if (gray.isNull())
        throw TextRecognitionError(TextRecognitionError::Kind::invalidImage,
                                   "The image could not be converted");
    const std::string dataPath = dataPath_.toStdString();

    // The engine's page analysis looks for dark text on a light ground and
    // misses light text on dark panels, so the page is analysed in both
    // polarities at once and the lines found only in the inverted one added.
    QImage inverted = gray.copy();
    inverted.invertPixels();
    struct Layout {
        std::vector<TextArea> lines;
        std::string error;
    };
    // A third analysis of the inverted page with local thresholds finds
    // light text on saturated or mid-tone bubbles and panels, which both
    // global ones take for part of the bubble.
    // A fourth, of the colour-normalised page, finds white text on
    // saturated colours.
    const QImage normalized = colourNormalizedImage(image);
    Layout layouts[4];
    const QImage* pages[4] = {&gray, &inverted, &inverted, &normalized};
    std::vector<std::function<void()>> analyses;
    for (int k = 0; k < (normalized.isNull() ? 3 : 4); ++k) {
        analyses.emplace_back([&layouts, &pages, &dataPath, k]() {
            try {
                layouts[k].lines = analyseLayout(*pages[k], dataPath, k == 2);
            } catch (const TextRecognitionError& error) {
                layouts[k].error = error.what();
            }
        });
    }
    runOnRecognitionThreads(analyses, threads_);
    for (const Layout& l : layouts)
        if (!l.error.empty())
            throw TextRecognitionError(TextRecognitionError::Kind::engineUnavailable, l.error);
    Layout layout;
    layout.lines = joinedPieces(
        mergedLines(mergedLines(mergedLines(layouts[0].lines, layouts[1].lines), layouts[2].lines),
                    layouts[3].lines),
        gray);
    // Nothing the analysis could place (a small crop of a single line, say):
    // read the whole image as one block.
    if (layout.lines.empty()) layout.lines.push_back({gray.rect(), false, {}});
    // A line the analysis found inside a block is read on its own at its
    // own scale; the block's reading leaves it out instead of reading it a
    // second time at the block's larger scale.
    for (TextArea& block : layout.lines) {
        if (block.isLine) continue;
        for (const TextArea& line : layout.lines) {
            if (!line.isLine) continue;
            const QRect common = line.box.intersected(block.box);
            if (!common.isEmpty() &&
                10 * common.width() * common.height() >= 9 * line.box.width() * line.box.height())
                block.readApart.push_back(line.box);
        }
    }
    // Blocks become the lines the engine finds in them (a block where it
    // finds none is read whole).
    {
        std::vector<std::vector<TextArea>> found(layout.lines.size());
        std::vector<std::function<void()>> splits;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (layout.lines[i].isLine) continue;
            splits.emplace_back([&found, &layout, &gray, &dataPath, i]() {
                try {
                    found[i] = linesOfBlock(gray, layout.lines[i], dataPath);
                } catch (const TextRecognitionError&) {
                    found[i].clear();  // read whole; its reading reports the engine's fault
                }
            });
        }
        runOnRecognitionThreads(splits, threads_);
        std::vector<TextArea> areas;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (found[i].empty())
                areas.push_back(std::move(layout.lines[i]));
            else
                for (TextArea& line : found[i]) areas.push_back(std::move(line));
        }
        layout.lines = std::move(areas);
    }
    const auto readLine = [&gray, level, dataPath](const TextArea& box) {
        try {
            return recognizeLine(gray, box, level, dataPath);
        } catch (const TextRecognitionError& error) {
            return LineResult{{}, error.what()};
        }
    };
    const std::vector<ReadPiece> pieces = readingPieces(gray, layout.lines);
    std::vector<LineResult> pieceResults(pieces.size());
    // Widest pieces first, so the last ones to finish are short.
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return readingCost(pieces[a].area, level) > readingCost(pieces[b].area, level);
    });
    std::vector<std::function<void()>> jobs;
    jobs.reserve(order.size());
    for (std::size_t index : order)
        jobs.emplace_back([&pieceResults, &readLine, &pieces, index]() {
            pieceResults[index] = readLine(pieces[index].area);
        });
    runOnRecognitionThreads(jobs, threads_);

    // The pieces of a line back together: one engine line of all their
    // words, left to right, when each piece read as one line.
    std::vector<LineResult> results(layout.lines.size());
    for (std::size_t p = 0; p < pieces.size();) {
        std::size_t end = p + 1;
        while (end < pieces.size() && pieces[end].line == pieces[p].line) ++end;
        LineResult& joined = results[pieces[p].line];
        bool oneLineEach = true;
        for (std::size_t k = p; k < end; ++k)
            oneLineEach = oneLineEach && pieceResults[k].engineLines.size() <= 1;
        for (std::size_t k = p; k < end; ++k) {
            LineResult& piece = pieceResults[k];
            if (!piece.error.empty() && joined.error.empty()) joined.error = piece.error;
            for (auto& engineLine : piece.engineLines) {
                if (oneLineEach && !joined.engineLines.empty())
                    joined.engineLines.front().insert(joined.engineLines.front().end(),
                                                      std::make_move_iterator(engineLine.begin()),
                                                      std::make_move_iterator(engineLine.end()));
                else
                    joined.engineLines.push_back(std::move(engineLine));
            }
        }
        p = end;
    }

    const QSize imageSize = image.size();
    std::vector<RecognizedTextLine> lines;
    for (const LineResult& result : results) {
        if (!result.error.empty())
            throw TextRecognitionError(TextRecognitionError::Kind::recognitionFailed, result.error);
        for (const std::vector<OcrWord>& engineLine : result.engineLines) {
            for (AssembledLine& line : assembleLines(engineLine, gray)) {
                // Back from the bordered image to the caller's pixels.
                line.box.translate(-kImageBorder, -kImageBorder);
                for (auto& box : line.positionBoxes)
                    if (box) box->translate(-kImageBorder, -kImageBorder);
                lines.push_back(toRecognizedLine(line, imageSize, 1));
            }
        }
    }
    return lines;
}

}  // namespace veltrana
