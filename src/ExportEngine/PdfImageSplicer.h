#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <cstddef>
#include <deque>
#include <map>
#include <optional>

namespace veltrana {

// A PDF image's samples, compressed: 8-bit RGB rows, each predicted from the
// row above (PNG "Up"), deflated at zlib's fastest level. On screenshots that
// is several times faster than cairo's own compression of the bare rows at
// the default level, and on photographic areas about half the size.
struct PdfImageData {
    int width = 0;
    int height = 0;
    QByteArray deflated;
};

// The image's pixels as Qt's conversion to RGB32 gives them (an alpha
// channel is dropped). A null image gives an empty result.
PdfImageData encodePdfImage(const QImage& image);

// cairo compresses every image it writes on the thread that draws, which
// made the images of a long tutorial the slowest part of its export. So the
// images are compressed ahead of time, on workers (encodePdfImage), and
// cairo draws a stand-in in each place instead: a one-pixel-high black strip
// whose width is the image's key. An image is always drawn into the unit
// square, so the page's drawing of the stand-in is the drawing of the image.
//
// The splicer receives the PDF cairo writes (cairo's write function calls
// write()) and passes it on to the device, except that each stand-in image
// object is replaced by the object of the real image under the same number.
// The cross-reference section cairo writes at the end is rewritten to the
// objects' new offsets: a classic table and trailer (cairo before 1.17.6) or
// a cross-reference stream, with the other objects in object streams (cairo
// from 1.17.6 on, for PDF 1.5 and later). It understands the file layout cairo
// writes (a header, whole objects one after another, then that section) and
// checks every offset cairo's section gives against the objects it saw:
// anything else is declined instead of writing a broken file (write() or
// finish() fails with error() set, and what was passed on must be dropped).
// The exporter then writes the document again with cairo's own images.
class PdfImageSplicer {
public:
    explicit PdfImageSplicer(QIODevice* device) : device_(device) {}

    // Queues the image for the next stand-in cairo writes; returns the key,
    // the width of the stand-in to draw for it (1, 2, 3, ... in order).
    int queue(PdfImageData image);

    // cairo's bytes. False when they cannot be passed on: the device failed
    // (see the device), or the PDF is not as expected (see error()).
    bool write(const char* data, std::size_t length);

    // After cairo has finished the document: writes the rewritten table and
    // trailer. False on failure, as write().
    bool finish();

    // Why the PDF was not as expected; empty when it was.
    const QString& error() const { return error_; }

private:
    enum class State { top, head, stream, standIn, tail, failed };

    bool process();
    bool fail(const QString& why);
    // Passes on the next `size` received bytes.
    bool pass(qsizetype size);
    bool put(const char* data, qint64 size);
    bool writeImage(int number, const PdfImageData& image);
    // The section after the objects, rewritten to our offsets; nothing when
    // it is not as expected (see error()).
    std::optional<QByteArray> rewrittenTable(const QByteArray& tail);
    std::optional<QByteArray> rewrittenStream(const QByteArray& tail);
    std::nullopt_t failed(const QString& why);

    QIODevice* device_;
    std::deque<std::pair<int, PdfImageData>> queued_;
    int nextKey_ = 1;

    State state_ = State::top;
    QByteArray pending_;  // received; bytes before pos_ are done with
    qsizetype pos_ = 0;
    qint64 pendingOffset_ = 0;                          // offset of pending_ in cairo's output
    qint64 written_ = 0;                                // bytes passed on
    int objectNumber_ = 0;                              // of the object being read
    qsizetype headEnd_ = 0;                             // how far its lines have been read
    qint64 streamLeft_ = -1;                            // of a stream of known length; -1 when unknown
    bool interpolate_ = false;                          // the stand-in's smoothing, kept for the image
    std::map<int, std::pair<qint64, qint64>> objects_;  // number → cairo's offset, ours
    qint64 xrefOffset_ = -1;                            // cairo's offset of the table or stream
    qint64 ourXrefOffset_ = -1;
    bool xrefStream_ = false;  // a cross-reference stream, not a table
    QString error_;
};

}  // namespace veltrana
