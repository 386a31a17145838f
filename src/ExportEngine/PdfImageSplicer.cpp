#include "ExportEngine/PdfImageSplicer.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <zlib.h>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace veltrana {

namespace {

constexpr QByteArrayView kStreamEnd("\nendstream\nendobj\n");

// "12 0 obj" → 12; -1 for any other line.
int objectNumber(QByteArrayView line) {
    static const QRegularExpression header(QStringLiteral("^([1-9][0-9]{0,9}) 0 obj$"));
    const QRegularExpressionMatch match = header.match(QString::fromLatin1(line));
    if (!match.hasMatch()) return -1;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok ? number : -1;
}

// The key of a stand-in (the width of a one-pixel-high image), or 0 when the
// object's dictionary is not one.
int standInKey(const QByteArray& head) {
    static const QRegularExpression image(QStringLiteral("/Subtype /Image\\s"));
    static const QRegularExpression oneRow(QStringLiteral("/Height 1\\s"));
    static const QRegularExpression width(QStringLiteral("/Width ([0-9]{1,9})\\s"));
    const QString text = QString::fromLatin1(head);
    if (!image.match(text).hasMatch() || !oneRow.match(text).hasMatch()) return 0;
    return width.match(text).captured(1).toInt();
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
    const std::size_t rgbBytes = 3 * static_cast<std::size_t>(width);
    const std::size_t rowBytes = 1 + rgbBytes;

    z_stream zlib{};
    if (deflateInit(&zlib, Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    const auto end = qScopeGuard([&zlib] { deflateEnd(&zlib); });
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
            if (!readRow(image, y, current.data())) return std::nullopt;
            uchar* row = rows.data() + static_cast<std::size_t>(r) * rowBytes;
            row[0] = 2;  // PNG "Up": each byte minus the byte above
            for (std::size_t i = 0; i < rgbBytes; ++i) row[1 + i] = static_cast<uchar>(current[i] - above[i]);
            current.swap(above);
        }
        const bool last = y == height;
        zlib.next_in = rows.data();
        zlib.avail_in = static_cast<uInt>(rowBytes * static_cast<std::size_t>(chunk));
        for (;;) {
            if (zlib.avail_out == 0) {
                const qsizetype used = out.size();
                out.resize(used * 2);
                zlib.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
                zlib.avail_out = static_cast<uInt>(out.size() - used);
            }
            const int status = deflate(&zlib, last ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_END) break;
            if (status != Z_OK && status != Z_BUF_ERROR) throw std::bad_alloc();
            if (!last && zlib.avail_in == 0 && zlib.avail_out > 0) break;
        }
    }
    out.truncate(static_cast<qsizetype>(zlib.total_out));
    return PdfImageData{width, height, std::move(out)};
}

}  // namespace

PdfImageData encodePdfImage(const QImage& image) {
    if (image.isNull()) return {};
    // Opaque images in the usual formats are read as they are, without a
    // converted copy; any other as Qt's conversion to RGB32 gives it.
    if (readsDirectly(image.format()))
        if (std::optional<PdfImageData> data = deflatedRows(image)) return std::move(*data);
    return *deflatedRows(image.convertToFormat(QImage::Format_RGB32));
}

int PdfImageSplicer::queue(PdfImageData image) {
    const int key = nextKey_++;
    queued_.emplace_back(key, std::move(image));
    return key;
}

bool PdfImageSplicer::write(const char* data, std::size_t length) {
    if (state_ == State::failed) return false;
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
    if (state_ != State::failed) error_ = why;
    state_ = State::failed;
    return false;
}

bool PdfImageSplicer::pass(qsizetype size) {
    const bool ok = put(pending_.constData() + pos_, size);
    pos_ += size;
    return ok;
}

bool PdfImageSplicer::put(const char* data, qint64 size) {
    if (size == 0) return true;
    if (device_->write(data, size) != size) {
        state_ = State::failed;
        return false;
    }
    written_ += size;
    return true;
}

bool PdfImageSplicer::process() {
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
                if (line == "xref") {
                    xrefOffset_ = pendingOffset_ + pos_;
                    ourXrefOffset_ = written_;
                    state_ = State::tail;
                    return true;
                }
                const int number = objectNumber(line);
                if (number < 0) return fail(QStringLiteral("unexpected line in the PDF"));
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
                if (end < 0) return true;
                const QByteArrayView line(pending_.constData() + headEnd_, end - headEnd_);
                headEnd_ = end + 1;
                if (line == "endobj") {
                    if (!pass(headEnd_ - pos_)) return false;
                    state_ = State::top;
                } else if (line == "stream") {
                    const QByteArray head = pending_.mid(pos_, headEnd_ - pos_);
                    const int key = standInKey(head);
                    if (key == 0) {
                        if (!pass(headEnd_ - pos_)) return false;
                        state_ = State::stream;
                    } else {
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
                const qsizetype found = pending_.indexOf(kStreamEnd, pos_);
                if (found < 0) {
                    // Everything but what could be the start of the end marker.
                    const qsizetype done = pending_.size() - pos_ - (kStreamEnd.size() - 1);
                    if (done > 0) {
                        if (state_ == State::stream && !pass(done)) return false;
                        if (state_ == State::standIn) pos_ += done;
                    }
                    return true;
                }
                const qsizetype size = found + kStreamEnd.size() - pos_;
                if (state_ == State::stream) {
                    if (!pass(size)) return false;
                } else {
                    pos_ += size;
                    const PdfImageData image = std::move(queued_.front().second);
                    queued_.pop_front();
                    if (!writeImage(objectNumber_, image)) return false;
                }
                state_ = State::top;
                break;
            }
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

    // "xref", "0 <count>", the free entry 0, then one entry per object.
    const QByteArray tail = pending_.mid(pos_);
    const QList<QByteArray> lines = tail.split('\n');
    static const QRegularExpression section(QStringLiteral("^0 ([1-9][0-9]{0,9})$"));
    const QRegularExpressionMatch count =
        lines.size() > 2 ? section.match(QString::fromLatin1(lines[1])) : QRegularExpressionMatch();
    if (!count.hasMatch()) return fail(QStringLiteral("unexpected PDF cross-reference table"));
    const int entries = count.captured(1).toInt();
    if (lines.size() < entries + 2) return fail(QStringLiteral("short PDF cross-reference table"));

    QByteArray out = lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n';
    static const QRegularExpression entry(QStringLiteral("^([0-9]{10}) ([0-9]{5}) ([nf]) $"));
    for (int number = 1; number < entries; ++number) {
        const QByteArray& line = lines[number + 2];
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (!match.hasMatch()) return fail(QStringLiteral("unexpected PDF cross-reference entry"));
        const qint64 offset = match.captured(1).toLongLong();
        const auto seen = objects_.find(number);
        if (match.captured(3) == u"f" || (seen == objects_.end() && offset == 0)) {
            out += line + '\n';  // free, or never written by cairo: as cairo has it
            continue;
        }
        if (seen == objects_.end() || seen->second.first != offset)
            return fail(QStringLiteral("PDF object %1 not where the table has it").arg(number));
        out += QByteArray::number(seen->second.second).rightJustified(10, '0') + ' ' +
               match.captured(2).toLatin1() + " n \n";
    }
    if (objects_.empty() || objects_.rbegin()->first >= entries)
        return fail(QStringLiteral("PDF objects missing from the table"));

    // The trailer, with the table's new offset after "startxref".
    const QList<QByteArray> rest = lines.mid(entries + 2);
    const qsizetype start = rest.indexOf("startxref");
    if (start < 0 || start + 1 >= rest.size() || rest[start + 1] != QByteArray::number(xrefOffset_))
        return fail(QStringLiteral("unexpected PDF trailer"));
    for (qsizetype i = 0; i < rest.size(); ++i) {
        out += i == start + 1 ? QByteArray::number(ourXrefOffset_) : rest[i];
        if (i + 1 < rest.size()) out += '\n';
    }
    pos_ = pending_.size();
    return put(out.constData(), out.size());
}

}  // namespace veltrana
