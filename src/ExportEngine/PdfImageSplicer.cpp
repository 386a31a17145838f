#include "ExportEngine/PdfImageSplicer.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>
#include <optional>
#include <set>
#include <vector>

namespace veltrana {

namespace {

// Ends each spliced image, and is what process() searches for when a stream's length is not given
// directly. The leading newline belongs to the marker, not to the stream's data.
constexpr QByteArrayView kStreamEnd("\nendstream\nendobj\n");

// "12 0 obj" → 12; -1 for any other line.
int objectNumber(QByteArrayView line) {
    static const QRegularExpression header(QStringLiteral("^([1-9][0-9]{0,9}) 0 obj$"));
    const QRegularExpressionMatch match = header.match(QString::fromLatin1(line));
    if (!match.hasMatch()) return -1;
    // The pattern admits ten digits, more than an int can hold, so "9999999999 0 obj" matches and
    // is turned down by the conversion.
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok ? number : -1;
}

// The key of a stand-in (the width of a one-pixel-high image), or 0 when the
// object's dictionary is not one.
int standInKey(const QByteArray& head) {
    static const QRegularExpression image(QStringLiteral("/Subtype /Image\\s"));
    // The white space after the digit matters: without it "/Height 1080" would pass for a height
    // of 1.
    static const QRegularExpression oneRow(QStringLiteral("/Height 1\\s"));
    static const QRegularExpression width(QStringLiteral("/Width ([0-9]{1,9})\\s"));
    const QString text = QString::fromLatin1(head);
    if (!image.match(text).hasMatch() || !oneRow.match(text).hasMatch()) return 0;
    return width.match(text).captured(1).toInt();
}

// Just enough PDF syntax to read a cross-reference stream's dictionary.

bool isWhite(char c) {
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

// The first position from `at` that is neither white space nor in a comment.
qsizetype skipWhite(QByteArrayView text, qsizetype at) {
    // A comment is skipped up to its line break, which the next round takes as white space. The
    // result may be text.size(), so callers check the range before reading there.
    while (at < text.size()) {
        if (isWhite(text[at])) {
            ++at;
        } else if (text[at] == '%') {
            while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
        } else {
            break;
        }
    }
    return at;
}

// Returns `at` itself at a delimiter, at white space or at the end of the text; objectEnd() relies
// on that to see that no token starts there.
qsizetype tokenEnd(QByteArrayView text, qsizetype at) {
    while (at < text.size() && !isWhite(text[at]) && !isDelimiter(text[at])) ++at;
    return at;
}

// An empty token is not a number, and neither is a signed one. The length is not limited here, so
// code that converts the token bounds it first.
bool isUnsigned(QByteArrayView token) {
    return !token.isEmpty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;  // key without "/", value as written

// Declared ahead because it and dictionaryEnd() call each other. `entries` is filled only when the
// object at `at` is itself a dictionary.
std::optional<qsizetype> objectEnd(QByteArrayView text, qsizetype at, int depth, Entries* entries = nullptr);

// The end of the dictionary whose "<<" is at `at`; its entries into `entries`.
std::optional<qsizetype> dictionaryEnd(QByteArrayView text, qsizetype at, int depth, Entries* entries) {
    // Steps over the "<<", which the caller must already have seen at this position.
    at += 2;
    for (;;) {
        at = skipWhite(text, at);
        if (at + 1 < text.size() && text[at] == '>' && text[at + 1] == '>') return at + 2;
        // A key has to start with a slash; anything else, or text that runs out before ">>", makes
        // the whole dictionary unreadable.
        if (at >= text.size() || text[at] != '/') return std::nullopt;
        const qsizetype keyEnd = tokenEnd(text, at + 1);
        const qsizetype valueStart = skipWhite(text, keyEnd);
        // Nested values are measured without an entry list, so keys of inner dictionaries never
        // mix with those of this one.
        const std::optional<qsizetype> valueEnd = objectEnd(text, valueStart, depth + 1);
        if (!valueEnd) return std::nullopt;
        // Values are kept as raw text: "/W [1 2 0]" gives the key "W" and the value "[1 2 0]".
        // Entries gathered before a syntax error stay in the list, so the returned end must be
        // checked before using them.
        if (entries)
            entries->emplace_back(text.sliced(at + 1, keyEnd - at - 1).toByteArray(),
                                  text.sliced(valueStart, *valueEnd - valueStart).toByteArray());
        at = *valueEnd;
    }
}

// The end of the object that starts at `at`; nothing when none does.
std::optional<qsizetype> objectEnd(QByteArrayView text, qsizetype at, int depth, Entries* entries) {
    // The depth limit bounds the recursion on deeply nested arrays and dictionaries, which would
    // otherwise use up the stack.
    if (depth > 32 || at >= text.size()) return std::nullopt;
    const char c = text[at];
    if (c == '<' && at + 1 < text.size() && text[at + 1] == '<')
        return dictionaryEnd(text, at, depth, entries);
    // A single "<" opens a hexadecimal string, which runs to the next ">".
    if (c == '<') {
        const qsizetype end = text.indexOf('>', at);
        return end < 0 ? std::nullopt : std::optional<qsizetype>(end + 1);
    }
    if (c == '[') {
        // White space and comments are skipped before each element, so the loop stops either on
        // the closing bracket or at the end of the text, which the return below tells apart.
        for (at = skipWhite(text, at + 1); at < text.size() && text[at] != ']'; at = skipWhite(text, at)) {
            const std::optional<qsizetype> end = objectEnd(text, at, depth + 1);
            if (!end) return std::nullopt;
            at = *end;
        }
        return at < text.size() ? std::optional<qsizetype>(at + 1) : std::nullopt;
    }
    if (c == '(') {
        // Counts open parentheses, since a string may hold balanced ones unescaped: "(a(b)c)" ends
        // at its last character, not after "b".
        int open = 0;
        for (; at < text.size(); ++at) {
            // The character after a backslash is stepped over, so an escaped parenthesis does not
            // change the count.
            if (text[at] == '\\') {
                ++at;
            } else if (text[at] == '(') {
                ++open;
            } else if (text[at] == ')' && --open == 0) {
                return at + 1;
            }
        }
        return std::nullopt;
    }
    if (c == '/') return tokenEnd(text, at + 1);
    const qsizetype end = tokenEnd(text, at);
    // An empty token means a stray closing delimiter or brace, where no object can start. Refusing
    // it also ensures that the loops over arrays and dictionaries advance with every element.
    if (end == at) return std::nullopt;
    // "<number> <generation> R" is one object, a reference.
    if (isUnsigned(text.sliced(at, end - at))) {
        // Looks ahead for the other two parts of a reference. Were "/Length 12 0 R" read as the
        // plain number 12, the "0" would be taken for the next key and the dictionary refused. In
        // "[1 2 3]" the third token is not "R", so just the "1" is consumed.
        const qsizetype generation = skipWhite(text, end);
        const qsizetype generationEnd = tokenEnd(text, generation);
        const qsizetype r = skipWhite(text, generationEnd);
        if (generationEnd > generation && isUnsigned(text.sliced(generation, generationEnd - generation)) &&
            r < text.size() && text[r] == 'R' && tokenEnd(text, r) == r + 1)
            return r + 1;
    }
    return end;
}

// The first entry wins when a key occurs twice.
std::optional<QByteArray> entry(const Entries& entries, QByteArrayView key) {
    for (const auto& [name, value] : entries)
        if (name == key) return value;
    return std::nullopt;
}

// Tells an absent key, which gives the fallback, from one whose value is not an integer, which
// gives nothing. A reference such as "12 0 R" is of the second kind.
std::optional<qint64> integerEntry(const Entries& entries, QByteArrayView key, qint64 fallback) {
    const std::optional<QByteArray> value = entry(entries, key);
    if (!value) return fallback;
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// "[1 2 3]" → {1, 2, 3}; nothing for anything but an array of integers.
std::optional<std::vector<qint64>> integerArray(const QByteArray& value) {
    if (!value.startsWith('[') || !value.endsWith(']')) return std::nullopt;
    std::vector<qint64> numbers;
    // simplified() folds line breaks and runs of spaces into single spaces before the split. An
    // empty array leaves one empty token, which is skipped, and so gives an empty list.
    for (const QByteArray& token : value.mid(1, value.size() - 2).simplified().split(' ')) {
        if (token.isEmpty()) continue;
        // Fifteen digits fit a qint64 with room to spare. Signs, references and nested arrays fail
        // the digit test.
        if (!isUnsigned(token) || token.size() > 15) return std::nullopt;
        numbers.push_back(token.toLongLong());
    }
    return numbers;
}

std::optional<QByteArray> inflated(QByteArrayView data) {
    z_stream zlib{};
    if (inflateInit(&zlib) != Z_OK) throw std::bad_alloc();
    // Releases zlib's state on every way out, the early returns and the exceptions included.
    const auto end = qScopeGuard([&zlib] { inflateEnd(&zlib); });
    // A first guess at the unpacked size. The minimum of 256 keeps the buffer from being empty,
    // since doubling zero would never make room.
    QByteArray out(std::max<qsizetype>(4 * data.size(), 256), Qt::Uninitialized);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zlib.avail_in = static_cast<uInt>(data.size());
    for (;;) {
        // Set again in each round because resizing may move the buffer; total_out says how much of
        // it is already filled.
        zlib.next_out = reinterpret_cast<Bytef*>(out.data()) + zlib.total_out;
        zlib.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(zlib.total_out));
        const int status = inflate(&zlib, Z_NO_FLUSH);
        if (status == Z_STREAM_END) break;
        if (status == Z_MEM_ERROR) throw std::bad_alloc();
        if (status != Z_OK && status != Z_BUF_ERROR) return std::nullopt;
        // Output space left over without the end of the stream means that the input ran out, so
        // more room would not help.
        if (zlib.avail_out > 0) return std::nullopt;  // the data ended early
        // A full buffer already larger than 1 GiB is not doubled again, which bounds the memory
        // that a small but highly compressed stream can claim.
        if (out.size() > (qsizetype(1) << 30)) return std::nullopt;
        out.resize(out.size() * 2);
    }
    out.truncate(static_cast<qsizetype>(zlib.total_out));
    return out;
}

// Rows of `columns` bytes, each after its PNG filter byte, unfiltered.
std::optional<QByteArray> unpredicted(const QByteArray& data, qsizetype columns) {
    // Each input row is one byte longer than its output. With 4 columns, 15 bytes are 3 rows of 5
    // and give 12 bytes; 14 bytes are no whole number of rows and are refused.
    const qsizetype stride = columns + 1;
    if (columns <= 0 || data.size() % stride != 0) return std::nullopt;
    QByteArray out(data.size() / stride * columns, '\0');
    // The row above the first one counts as zeros.
    QByteArray above(columns, '\0');
    for (qsizetype row = 0; row * stride < data.size(); ++row) {
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + row * stride;
        auto* line = reinterpret_cast<uchar*>(out.data()) + row * columns;
        const auto* up = reinterpret_cast<const uchar*>(above.constData());
        for (qsizetype i = 0; i < columns; ++i) {
            // The neighbours left, above and above left, zero outside the table. "Left" is one
            // byte back, which holds for one component of 8 bits; rewrittenStream() insists on
            // that before calling.
            const int a = i > 0 ? line[i - 1] : 0, b = up[i], c = i > 0 ? up[i - 1] : 0;
            int predicted = 0;
            switch (in[0]) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4: {
                    // Paeth: the neighbour closest to a + b - c wins, ties going to a, then b.
                    // With a = 10, b = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b
                    // is taken.
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default:
                    return std::nullopt;
            }
            // The sum wraps at 256, as PNG filters require: 200 + 100 gives 44.
            line[i] = static_cast<uchar>(in[1 + i] + predicted);
        }
        above = QByteArray(reinterpret_cast<const char*>(line), columns);
    }
    return out;
}

QByteArray deflated(const QByteArray& data) {
    // compressBound() gives room for the worst case, so a failure can only be a lack of memory.
    // The call then replaces `size` with the length really used.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size())) != Z_OK)
        throw std::bad_alloc();
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// Whether the object head (its "obj" line through "stream") is a
// cross-reference stream's.
bool isCrossReferenceStream(const QByteArray& head) {
    // A cheap search that spares most objects the parse. The dictionary's own /Type decides, since
    // the word may also occur elsewhere in the head.
    if (!head.contains("/XRef")) return false;
    const qsizetype start = skipWhite(head, head.indexOf('\n') + 1);
    Entries entries;
    if (!head.mid(start).startsWith("<<") || !dictionaryEnd(head, start, 0, &entries)) return false;
    return entry(entries, "Type") == "/XRef";
}

// The stream's length when its dictionary gives it as a number; -1 when
// it refers to another object for it.
qint64 directLength(const QByteArray& head) {
    // Starts after the "12 0 obj" line, at the dictionary.
    const qsizetype start = skipWhite(head, head.indexOf('\n') + 1);
    Entries entries;
    if (!head.mid(start).startsWith("<<") || !dictionaryEnd(head, start, 0, &entries)) return -1;
    const std::optional<QByteArray> length = entry(entries, "Length");
    // "/Length 5 0 R" is not all digits and gives -1, as does a missing or unreadable length;
    // process() then looks for the end marker instead.
    return length && isUnsigned(*length) && length->size() < 16 ? length->toLongLong() : -1;
}

}  // namespace

namespace {

// Row y's RGB bytes, read straight from the formats finished images come in;
// false at a pixel that is not opaque.
bool readRow(const QImage& image, int y, uchar* rgb) {
    const int width = image.width();
    const uchar* line = image.constScanLine(y);
    switch (image.format()) {
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied: {
            // ANDs the alpha bytes of the row together, so that one test after the loop replaces a
            // branch per pixel: a single 0x80 among 0xff values leaves 0x80. The fourth byte of
            // RGBX is padding and does not count.
            uchar alpha = 0xff;
            for (int x = 0; x < width; ++x) {
                rgb[3 * x] = line[4 * x];
                rgb[3 * x + 1] = line[4 * x + 1];
                rgb[3 * x + 2] = line[4 * x + 2];
                alpha &= line[4 * x + 3];
            }
            return alpha == 0xff || image.format() == QImage::Format_RGBX8888;
        }
        default: {  // 32-bit words: RGB32, ARGB32 and ARGB32_Premultiplied
            const QRgb* pixels = reinterpret_cast<const QRgb*>(line);
            // Whole pixels are ANDed in, yet the colour bits are zero from the start, so just the
            // alpha bits are compared. Any format reaches this branch, so callers make sure
            // beforehand that the words are 32 bits wide.
            QRgb alpha = 0xff000000;
            for (int x = 0; x < width; ++x) {
                rgb[3 * x] = static_cast<uchar>(qRed(pixels[x]));
                rgb[3 * x + 1] = static_cast<uchar>(qGreen(pixels[x]));
                rgb[3 * x + 2] = static_cast<uchar>(qBlue(pixels[x]));
                alpha &= pixels[x];
            }
            return alpha == 0xff000000 || image.format() == QImage::Format_RGB32;
        }
    }
}

// The premultiplied formats can be listed because at full alpha their colours equal the plain
// ones, and readRow() refuses a row with any other alpha.
bool readsDirectly(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            return true;
        default:
            return false;
    }
}

// Nothing when the image has a pixel that is not opaque.
std::optional<PdfImageData> deflatedRows(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // Computed as size_t, so that wide images do not overflow an int.
    const std::size_t rgbBytes = 3 * static_cast<std::size_t>(width);
    const std::size_t rowBytes = 1 + rgbBytes;

    z_stream zlib{};
    if (deflateInit(&zlib, Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    const auto end = qScopeGuard([&zlib] { deflateEnd(&zlib); });
    // Starts at a sixteenth of the raw size and doubles when full. For 1600 × 900 pixels a row
    // takes 4801 bytes, the image 4,320,900, and the first buffer 270,056.
    QByteArray out(static_cast<qsizetype>(std::max<std::size_t>(rowBytes * height / 16, 4096)),
                   Qt::Uninitialized);
    zlib.next_out = reinterpret_cast<Bytef*>(out.data());
    zlib.avail_out = static_cast<uInt>(out.size());

    // A few rows at a time: predicted into a small buffer, then deflated.
    constexpr int kRowsPerChunk = 16;
    std::vector<uchar> rows(rowBytes * kRowsPerChunk);
    std::vector<uchar> current(rgbBytes), above(rgbBytes, 0);  // zeros above the first row
    for (int y = 0; y < height;) {
        const int chunk = std::min(kRowsPerChunk, height - y);
        for (int r = 0; r < chunk; ++r, ++y) {
            // A translucent pixel may turn up at any row; what has been deflated so far is dropped
            // and the caller starts over with a converted image.
            if (!readRow(image, y, current.data())) return std::nullopt;
            uchar* row = rows.data() + static_cast<std::size_t>(r) * rowBytes;
            row[0] = 2;  // PNG "Up": each byte minus the byte above
            // The difference wraps at 256 and the reader's sum wraps back: 5 below 250 is stored
            // as 11, and 250 + 11 gives 5 again.
            for (std::size_t i = 0; i < rgbBytes; ++i) row[1 + i] = static_cast<uchar>(current[i] - above[i]);
            // The raw row, not the predicted one, becomes the row above for the next round. Its
            // old buffer is overwritten by the next readRow().
            current.swap(above);
        }
        // The inner loop has already moved y past this chunk, so equality means that no rows are
        // left and the stream must be finished.
        const bool last = y == height;
        zlib.next_in = rows.data();
        zlib.avail_in = static_cast<uInt>(rowBytes * static_cast<std::size_t>(chunk));
        for (;;) {
            // No output space is left, so the whole old size is in use. zlib's pointer has to be
            // set again because the resize may move the data.
            if (zlib.avail_out == 0) {
                const qsizetype used = out.size();
                out.resize(used * 2);
                zlib.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
                zlib.avail_out = static_cast<uInt>(out.size() - used);
            }
            const int status = deflate(&zlib, last ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_END) break;
            // Z_BUF_ERROR just says that no progress was possible with the space given; the next
            // round provides more.
            if (status != Z_OK && status != Z_BUF_ERROR) throw std::bad_alloc();
            // `rows` is reused for the next chunk, so all its input must be consumed first. With
            // the output full, zlib may still hold bytes back, hence the second condition and
            // another round. The last chunk leaves through Z_STREAM_END instead.
            if (!last && zlib.avail_in == 0 && zlib.avail_out > 0) break;
        }
    }
    out.truncate(static_cast<qsizetype>(zlib.total_out));
    return PdfImageData{width, height, std::move(out)};
}

}  // namespace

// Uses no splicer state, so an image can be compressed well before it is queued.
PdfImageData encodePdfImage(const QImage& image) {
    // A null image gives a default-constructed result rather than a stream.
    if (image.isNull()) return {};
    // Opaque images in the usual formats are read as they are, without a
    // converted copy; any other as Qt's conversion to RGB32 gives it.
    if (readsDirectly(image.format()))
        if (std::optional<PdfImageData> data = deflatedRows(image)) return std::move(*data);
    // Also reached when the direct attempt met a translucent pixel. RGB32 carries no alpha, so
    // readRow() cannot refuse it and the result can be dereferenced.
    return *deflatedRows(image.convertToFormat(QImage::Format_RGB32));
}

int PdfImageSplicer::queue(PdfImageData image) {
    const int key = nextKey_++;
    queued_.emplace_back(key, std::move(image));
    return key;
}

// The pieces may break anywhere, even inside a line or a marker; what cannot be decided yet stays
// in pending_ for the next call.
bool PdfImageSplicer::write(const char* data, std::size_t length) {
    if (state_ == State::failed) return false;
    // Drops the bytes already dealt with. With pos_ 100, headEnd_ 130 and pendingOffset_ 1000, the
    // three become 0, 30 and 1100, so both still mark the same places in cairo's file.
    if (pos_ > 0) {
        pending_.remove(0, pos_);
        pendingOffset_ += pos_;
        headEnd_ -= pos_;
        pos_ = 0;
    }
    pending_.append(data, static_cast<qsizetype>(length));
    return process();
}

bool PdfImageSplicer::fail(const QString& why) {
    // Keeps the first reason. put() sets the failed state without one, so an error of the device
    // leaves error_ as it was.
    if (state_ != State::failed) error_ = why;
    state_ = State::failed;
    return false;
}

// Sends bytes on unchanged and consumes them; `size` must not reach past the end of pending_.
bool PdfImageSplicer::pass(qsizetype size) {
    const bool ok = put(pending_.constData() + pos_, size);
    pos_ += size;
    return ok;
}

bool PdfImageSplicer::put(const char* data, qint64 size) {
    if (size == 0) return true;
    // All output goes through here, which keeps written_ equal to our file offset; the rewritten
    // table depends on that. A short write counts as a failure.
    if (device_->write(data, size) != size) {
        state_ = State::failed;
        return false;
    }
    written_ += size;
    return true;
}

// Returns true when it needs more input or has reached the tail, false on failure. pos_ moves past
// a piece only when that piece has been passed on or dropped, so a return halfway through can be
// resumed by the next write().
bool PdfImageSplicer::process() {
    // The last `size` bytes of a stream, up to its end marker: passed on,
    // or, for a stand-in, dropped for the image queued in its place.
    const auto endStream = [this](qsizetype size) {
        if (state_ == State::stream) return pass(size);
        pos_ += size;
        const PdfImageData image = std::move(queued_.front().second);
        queued_.pop_front();
        return writeImage(objectNumber_, image);
    };
    for (;;) {
        switch (state_) {
            case State::top: {
                const qsizetype end = pending_.indexOf('\n', pos_);
                if (end < 0) return true;
                const QByteArrayView line(pending_.constData() + pos_, end - pos_);
                if (line.isEmpty() || line.startsWith('%')) {  // the header's comments
                    if (!pass(end + 1 - pos_)) return false;
                    break;
                }
                // The classic table. Both offsets of its start are noted, and from here on
                // everything is buffered for finish().
                if (line == "xref") {
                    xrefOffset_ = pendingOffset_ + pos_;
                    ourXrefOffset_ = written_;
                    state_ = State::tail;
                    return true;
                }
                const int number = objectNumber(line);
                if (number < 0) return fail(QStringLiteral("unexpected line in the PDF"));
                // Taken before any byte of the object is passed on, so written_ is where it will
                // start in our file. A number seen twice would leave the table ambiguous and
                // fails.
                if (!objects_.emplace(number, std::make_pair(pendingOffset_ + pos_, written_)).second)
                    return fail(QStringLiteral("PDF object %1 written twice").arg(number));
                objectNumber_ = number;
                headEnd_ = end + 1;
                state_ = State::head;
                break;
            }
            case State::head: {
                // The object's lines up to its end or the start of its stream.
                const qsizetype end = pending_.indexOf('\n', headEnd_);
                // headEnd_ stays behind the last whole line, so lines already read are not read
                // again when more data comes.
                if (end < 0) return true;
                const QByteArrayView line(pending_.constData() + headEnd_, end - headEnd_);
                headEnd_ = end + 1;
                if (line == "endobj") {
                    if (!pass(headEnd_ - pos_)) return false;
                    state_ = State::top;
                } else if (line == "stream") {
                    // Nothing of the object has been written yet, so its head can still be passed
                    // on, held back or dropped.
                    const QByteArray head = pending_.mid(pos_, headEnd_ - pos_);
                    if (isCrossReferenceStream(head)) {
                        // The end of the file: kept whole for finish().
                        xrefOffset_ = pendingOffset_ + pos_;
                        ourXrefOffset_ = written_;
                        xrefStream_ = true;
                        state_ = State::tail;
                        return true;
                    }
                    streamLeft_ = directLength(head);
                    const int key = standInKey(head);
                    if (key == 0) {
                        if (!pass(headEnd_ - pos_)) return false;
                        state_ = State::stream;
                    } else {
                        // A one-row image is accepted only as the next one in the queue; any other
                        // order would put a picture in the wrong place.
                        if (queued_.empty() || queued_.front().first != key)
                            return fail(QStringLiteral("PDF image %1 out of order").arg(key));
                        interpolate_ = head.contains("/Interpolate true");
                        pos_ = headEnd_;
                        state_ = State::standIn;
                    }
                }
                break;
            }
            case State::stream:
            case State::standIn: {
                if (streamLeft_ >= 0) {
                    // A stream of known length: its data, then the object's end.
                    if (streamLeft_ > 0) {
                        // Data of known length is passed or dropped without being searched, so
                        // bytes in it that look like an end marker do no harm.
                        const qsizetype done = std::min<qint64>(streamLeft_, pending_.size() - pos_);
                        if (state_ == State::stream && !pass(done)) return false;
                        if (state_ == State::standIn) pos_ += done;
                        streamLeft_ -= done;
                        if (streamLeft_ > 0) return true;
                    }
                    const qsizetype end = pending_.indexOf("endobj", pos_);
                    // One character past "endobj" is needed to judge the line's end. The longest
                    // end accepted takes 21 bytes, so more than 64 waiting without it means that
                    // the stated length was too short.
                    if (end < 0 || end + 7 > pending_.size()) {
                        if (pending_.size() - pos_ > 64)
                            return fail(QStringLiteral("PDF stream longer than its length"));
                        return true;
                    }
                    static const QRegularExpression tail(
                        QStringLiteral("^(\\r?\\n)?endstream\\r?\\nendobj\\r?\\n$"));
                    qsizetype size = end + 6 - pos_;
                    // After a carriage return the newline may not have arrived yet. Nothing has
                    // been consumed, so the next write() repeats the check from the same place.
                    if (pending_[end + 6] == '\r' && ++size + pos_ >= pending_.size()) return true;
                    if (pending_[pos_ + size] != '\n')
                        return fail(QStringLiteral("unexpected end of a PDF stream"));
                    ++size;
                    // Whatever lies between the data and "endobj" must be the end marker alone;
                    // leftover data there shows a wrong length.
                    if (!tail.match(QString::fromLatin1(pending_.mid(pos_, size))).hasMatch())
                        return fail(QStringLiteral("PDF stream longer than its length"));
                    // Must come before the return to the top state, because endStream reads state_
                    // to choose between passing and replacing.
                    if (!endStream(size)) return false;
                    state_ = State::top;
                    break;
                }
                const qsizetype found = pending_.indexOf(kStreamEnd, pos_);
                if (found < 0) {
                    // Everything but what could be the start of the end marker.
                    const qsizetype done = pending_.size() - pos_ - (kStreamEnd.size() - 1);
                    // The marker has 18 bytes, so the last 17 are held back: of 100 waiting bytes
                    // 83 can go. With 17 or fewer, nothing goes yet.
                    if (done > 0) {
                        if (state_ == State::stream && !pass(done)) return false;
                        if (state_ == State::standIn) pos_ += done;
                    }
                    return true;
                }
                const qsizetype size = found + kStreamEnd.size() - pos_;
                if (!endStream(size)) return false;
                state_ = State::top;
                break;
            }
            // Nothing is parsed here; write() just lets the bytes gather.
            case State::tail:
                return true;
            case State::failed:
                return false;
        }
    }
}

bool PdfImageSplicer::writeImage(int number, const PdfImageData& image) {
    QByteArray head = QByteArray::number(number) + " 0 obj\n";
    head += "<< /Type /XObject\n   /Subtype /Image\n";
    head += "   /Width " + QByteArray::number(image.width) + "\n";
    head += "   /Height " + QByteArray::number(image.height) + "\n";
    head += "   /ColorSpace /DeviceRGB\n   /BitsPerComponent 8\n";
    if (interpolate_) head += "   /Interpolate true\n";
    head += "   /Filter /FlateDecode\n";
    // Predictor 15 announces PNG rows that each name their own filter, matching the leading byte 2
    // of deflatedRows(). Columns counts pixels, so with 3 colours a row holds 3 × width bytes
    // after that byte.
    head += "   /DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns " +
            QByteArray::number(image.width) + " >>\n";
    head += "   /Length " + QByteArray::number(image.deflated.size()) + "\n>>\nstream\n";
    return put(head.constData(), head.size()) && put(image.deflated.constData(), image.deflated.size()) &&
           put(kStreamEnd.data(), kStreamEnd.size());
}

bool PdfImageSplicer::finish() {
    if (state_ == State::failed) return false;
    if (state_ != State::tail) return fail(QStringLiteral("the PDF has no cross-reference table"));
    if (!queued_.empty())
        return fail(QStringLiteral("PDF image %1 never written").arg(queued_.front().first));
    const QByteArray tail = pending_.mid(pos_);
    pos_ = pending_.size();
    std::optional<QByteArray> out = xrefStream_ ? rewrittenStream(tail) : rewrittenTable(tail);
    return out && put(out->constData(), out->size());
}

std::optional<QByteArray> PdfImageSplicer::rewrittenTable(const QByteArray& tail) {
    // "xref", "0 <count>", the free entry 0, then one entry per object.
    const QList<QByteArray> lines = tail.split('\n');
    static const QRegularExpression section(QStringLiteral("^0 ([1-9][0-9]{0,9})$"));
    const QRegularExpressionMatch count =
        lines.size() > 2 ? section.match(QString::fromLatin1(lines[1])) : QRegularExpressionMatch();
    if (!count.hasMatch()) return failed(QStringLiteral("unexpected PDF cross-reference table"));
    // The entry of object n is at lines[n + 2]. A count too large for an int converts to 0, and
    // the later check that all objects lie below the count then fails.
    const int entries = count.captured(1).toInt();
    if (lines.size() < entries + 2) return failed(QStringLiteral("short PDF cross-reference table"));

    QByteArray out = lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n';
    static const QRegularExpression entry(QStringLiteral("^([0-9]{10}) ([0-9]{5}) ([nf]) $"));
    for (int number = 1; number < entries; ++number) {
        const QByteArray& line = lines[number + 2];
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (!match.hasMatch()) return failed(QStringLiteral("unexpected PDF cross-reference entry"));
        const qint64 offset = match.captured(1).toLongLong();
        const auto seen = objects_.find(number);
        if (match.captured(3) == u"f" || (seen == objects_.end() && offset == 0)) {
            out += line + '\n';  // free, or never written by cairo: as cairo has it
            continue;
        }
        // Cairo's own offset must be exactly where this object was seen; a mismatch means that the
        // file was split into objects wrongly.
        if (seen == objects_.end() || seen->second.first != offset)
            return failed(QStringLiteral("PDF object %1 not where the table has it").arg(number));
        // Entries have a fixed size of 20 bytes, line end included, so the offset is padded: 1234
        // becomes 0000001234.
        out += QByteArray::number(seen->second.second).rightJustified(10, '0') + ' ' +
               match.captured(2).toLatin1() + " n \n";
    }
    // The map is ordered, so its last key is the largest object number.
    if (objects_.empty() || objects_.rbegin()->first >= entries)
        return failed(QStringLiteral("PDF objects missing from the table"));

    // The trailer, with the table's new offset after "startxref". A trailer
    // that points at further tables (an update or a hybrid file) is not ours.
    const QList<QByteArray> rest = lines.mid(entries + 2);
    const qsizetype start = rest.indexOf("startxref");
    if (start < 0 || start + 1 >= rest.size() || rest[start + 1] != QByteArray::number(xrefOffset_))
        return failed(QStringLiteral("unexpected PDF trailer"));
    for (qsizetype i = 0; i < start; ++i)
        if (rest[i].contains("/Prev") || rest[i].contains("/XRefStm"))
            return failed(QStringLiteral("unexpected PDF trailer"));
    // Joined just as it was split, with no newline after the last piece, so everything but the
    // offset comes out byte for byte.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        out += i == start + 1 ? QByteArray::number(ourXrefOffset_) : rest[i];
        if (i + 1 < rest.size()) out += '\n';
    }
    return out;
}

std::optional<QByteArray> PdfImageSplicer::rewrittenStream(const QByteArray& tail) {
    const auto unexpected = [this] {
        return failed(QStringLiteral("unexpected PDF cross-reference stream"));
    };
    // "<n> 0 obj", the dictionary, "stream", the data, the object's end and
    // "startxref" with the stream's offset.
    const qsizetype dictionaryStart = skipWhite(tail, tail.indexOf('\n') + 1);
    Entries dictionary;
    const std::optional<qsizetype> dictionaryStop = tail.mid(dictionaryStart).startsWith("<<")
                                                        ? dictionaryEnd(tail, dictionaryStart, 0, &dictionary)
                                                        : std::nullopt;
    if (!dictionaryStop) return unexpected();
    qsizetype at = skipWhite(tail, *dictionaryStop);
    if (!tail.mid(at).startsWith("stream")) return unexpected();
    // "stream" may be followed by a newline or by a carriage return and newline, but not by a
    // carriage return alone, after which the start of the data would be unclear.
    at += 6;
    if (tail.mid(at).startsWith("\r\n")) ++at;
    if (at >= tail.size() || tail[at] != '\n') return unexpected();
    ++at;
    // The fallback of -1 sends a missing length into the same refusal as a negative one.
    const std::optional<qint64> length = integerEntry(dictionary, "Length", -1);
    if (!length || *length < 0 || *length > tail.size() - at) return unexpected();
    static const QRegularExpression end(
        QStringLiteral("^\\s*endstream\\s+endobj\\s+startxref\\s+([0-9]{1,15})\\s+%%EOF\\s*$"));
    // Matching everything after the data proves the length right and rules out any further section
    // behind this one.
    const QRegularExpressionMatch trailer = end.match(QString::fromLatin1(tail.mid(at + *length)));
    if (!trailer.hasMatch() || trailer.captured(1).toLongLong() != xrefOffset_) return unexpected();

    // Only a whole table in one stream, deflated or not, its rows predicted
    // or not, is read.
    const std::optional<QByteArray> filter = entry(dictionary, "Filter");
    // Accepts a single filter in brackets too. An array of two leaves both names in the text and
    // so matches nothing.
    const QByteArray filterName =
        filter ? QByteArray(*filter).replace('[', ' ').replace(']', ' ').trimmed() : "";
    Entries parameters;
    const std::optional<QByteArray> parms = entry(dictionary, "DecodeParms");
    if (parms && (!parms->startsWith("<<") || !dictionaryEnd(*parms, 0, 0, &parameters))) return unexpected();
    const std::optional<std::vector<qint64>> widths = integerArray(entry(dictionary, "W").value_or(""));
    const std::optional<qint64> size = integerEntry(dictionary, "Size", -1);
    // Without an Index the table covers all objects from 0: a Size of 12 gives "[0 12]".
    const std::optional<std::vector<qint64>> index =
        integerArray(entry(dictionary, "Index").value_or("[0 " + QByteArray::number(size.value_or(0)) + "]"));
    if (entry(dictionary, "Prev") || (filter && filterName != "/FlateDecode") || !widths ||
        widths->size() != 3 || !size || *size <= 0 || !index || index->empty() || index->size() % 2 != 0)
        return unexpected();
    // Wider fields would not fit a qint64.
    for (const qint64 width : *widths)
        if (width > 8) return unexpected();
    if ((*widths)[1] == 0) return unexpected();
    // W [1 2 1], for example, makes rows of 4 bytes.
    const qint64 rowBytes = (*widths)[0] + (*widths)[1] + (*widths)[2];

    std::optional<QByteArray> rows = QByteArray(tail.mid(at, *length));
    if (filter) rows = inflated(*rows);
    const std::optional<qint64> predictor = integerEntry(parameters, "Predictor", 1);
    if (!rows || !predictor) return unexpected();
    // PNG predictors from 10 up are treated alike, since each row's first byte names the filter
    // really used.
    if (*predictor >= 10) {
        // An optional without a value never equals a number, so an entry that is not an integer is
        // refused here as well.
        if (integerEntry(parameters, "Colors", 1) != 1 ||
            integerEntry(parameters, "BitsPerComponent", 8) != 8 ||
            integerEntry(parameters, "Columns", 1) != rowBytes)
            return unexpected();
        rows = unpredicted(*rows, rowBytes);
        if (!rows) return unexpected();
    } else if (*predictor != 1) {
        return unexpected();
    }
    qint64 count = 0;
    // Index holds pairs of first number and count, so the odd positions are summed: [0 1 5 3]
    // covers 4 entries.
    for (std::size_t i = 1; i < index->size(); i += 2) count += (*index)[i];
    if (rows->size() != count * rowBytes) return unexpected();

    // Each entry of an object in the file gets our offset; entries of free
    // objects and of objects inside object streams stay as they are.
    struct Entry {
        qint64 type, field2, field3;
    };
    std::vector<Entry> table;
    // Fields are big-endian: the bytes 0x01 0x2c give 300. A width of 0 gives 0.
    const auto field = [&rows](qint64 at, qint64 width) {
        qint64 value = 0;
        for (qint64 i = 0; i < width; ++i) value = value << 8 | static_cast<uchar>((*rows)[at + i]);
        return value;
    };
    std::set<int> listed;
    qint64 largest = 0;
    for (std::size_t i = 0; i < index->size(); i += 2) {
        for (qint64 k = 0; k < (*index)[i + 1]; ++k) {
            const qint64 at = static_cast<qint64>(table.size()) * rowBytes;
            // A type field of width 0 stands for type 1, the format's default.
            Entry e{(*widths)[0] == 0 ? 1 : field(at, (*widths)[0]), field(at + (*widths)[0], (*widths)[1]),
                    field(at + (*widths)[0] + (*widths)[1], (*widths)[2])};
            if (e.type == 1) {
                const qint64 number = (*index)[i] + k;
                // Object numbers beyond an int cannot be in objects_; testing first avoids a cast
                // that would cut them down to some other object's number.
                const auto seen =
                    number <= INT_MAX ? objects_.find(static_cast<int>(number)) : objects_.end();
                if (seen == objects_.end() || seen->second.first != e.field2)
                    return failed(QStringLiteral("PDF object %1 not where the table has it").arg(number));
                e.field2 = seen->second.second;
                listed.insert(seen->first);
            }
            // Taken over all entries, not just offsets, because free and compressed ones share the
            // same column and must fit it too.
            largest = std::max(largest, e.field2);
            table.push_back(e);
        }
    }
    // Each object seen in the file must be listed, except the cross-reference stream itself, known
    // by its offset, which may leave itself out.
    for (const auto& [number, offsets] : objects_)
        if (!listed.contains(number) && offsets.first != xrefOffset_)
            return failed(QStringLiteral("PDF objects missing from the table"));

    // Finds the fewest bytes that hold the largest value, as our offsets may outgrow cairo's
    // column: 70,000 needs 3 bytes, since shifting by 16 still leaves 1.
    int offsetBytes = 1;
    while (offsetBytes < 8 && (largest >> (8 * offsetBytes)) != 0) ++offsetBytes;
    const qint64 lastBytes = (*widths)[2];
    QByteArray data;
    data.reserve(static_cast<qsizetype>(table.size()) * (1 + offsetBytes + lastBytes));
    for (const Entry& e : table) {
        // The type is written in one byte even where cairo left it out, matching the "1" in the
        // new /W.
        data += static_cast<char>(e.type);
        for (int i = offsetBytes - 1; i >= 0; --i) data += static_cast<char>(e.field2 >> (8 * i) & 0xff);
        for (qint64 i = lastBytes - 1; i >= 0; --i) data += static_cast<char>(e.field3 >> (8 * i) & 0xff);
    }
    data = deflated(data);

    // cairo's dictionary, but for the entries that describe the data.
    QByteArray out = QByteArray::number(objectNumber_) + " 0 obj\n<<";
    // Index is kept as it was, which works because the rows were gathered in its order. Entries
    // describing the old data are dropped, and with no DecodeParms the new rows count as
    // unpredicted.
    for (const auto& [key, value] : dictionary)
        if (key != "Length" && key != "Filter" && key != "DecodeParms" && key != "W" && key != "DL")
            out += " /" + key + ' ' + value;
    out += " /W [1 " + QByteArray::number(offsetBytes) + ' ' + QByteArray::number(lastBytes) +
           "] /Filter /FlateDecode /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream\nendobj\nstartxref\n" + QByteArray::number(ourXrefOffset_) + "\n%%EOF\n";
    return out;
}

// Returning nullopt lets callers record the reason and leave in a single return statement.
std::nullopt_t PdfImageSplicer::failed(const QString& why) {
    fail(why);
    return std::nullopt;
}

}  // namespace veltrana
