#include <cairo-pdf.h>

#include "ExportEngine/PdfImageSplicer.h"
#include "PdfTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>

namespace veltrana {
namespace {

using namespace Qt::StringLiterals;

// A file laid out as cairo writes one: a header, objects 1 ... n, the table
// and the trailer. `misplaced` shifts that object's entry in the table.
QByteArray cairoLikePdf(const std::vector<QByteArray>& objects, int misplaced = 0) {
    QByteArray pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        // Each object's text brings its own "endobj" line; only the heading is added here,
        // numbered from 1.
        pdf += QByteArray::number(qsizetype(i) + 1) + " 0 obj\n" + objects[i];
    }
    const qsizetype table = pdf.size();
    // The count is one higher than the number of objects because entry 0, the head of the free
    // list, is part of the table.
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size()) + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // Objects count from 1, so the default of 0 matches none and leaves the table correct.
        const qsizetype offset = offsets[i] + (int(i) + 1 == misplaced ? 1 : 0);
        // Ten digits, five digits and the flag with its separators make 20 bytes, the fixed length
        // of a table entry.
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size()) + 1) +
           "\n   /Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

// The defaults describe a correct file; each field brings in one variation.
struct StreamTable {
    int misplaced = 0;       // that object's entry is one byte off
    bool predicted = false;  // rows PNG-predicted ("Up"), as qpdf writes them
    QByteArray extra;        // more of the dictionary
    qint64 listed = 0;       // entries claimed beyond those written
    qint64 startxrefShift = 0;
};

// The same objects as cairo from 1.17.6 on lays them out: the objects, an
// object stream holding one more, and a deflated cross-reference stream.
QByteArray cairoLikeStreamPdf(const std::vector<QByteArray>& objects, const StreamTable& table = {}) {
    QByteArray pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
    std::vector<qint64> offsets;
    const auto add = [&](const QByteArray& body) {
        // Recorded before the heading is written, so the offset points at the object number and
        // the list's new size is that number.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(offsets.size())) + " 0 obj\n" + body;
    };
    for (const QByteArray& object : objects) add(object);
    // With six objects the object stream is 7, the packed object 8 and the cross-reference stream
    // 9, which gives a size of 10 with entry 0.
    const int packed = int(objects.size()) + 2;  // inside the object stream
    // The object stream's index: the packed object's number and its offset, counted from /First,
    // which is the length of this index.
    const QByteArray index = QByteArray::number(packed) + " 0 ";
    const QByteArray inside = index + "<< /Producer (x) >>\n";
    add("<< /Type /ObjStm\n   /Length " + QByteArray::number(inside.size()) + "\n   /N 1\n   /First " +
        QByteArray::number(index.size()) + "\n>>\nstream\n" + inside + "\nendstream\nendobj\n");
    const qint64 xref = pdf.size();
    const int size = packed + 2;  // with entry 0 and the stream itself
    QByteArray rows;
    // Writes one entry of 1 + 4 + 2 bytes, high byte first, to match /W [1 4 2] below.
    const auto row = [&rows](int type, qint64 field2, int field3) {
        rows += char(type);
        for (int i = 3; i >= 0; --i) rows += char(field2 >> (8 * i) & 0xff);
        rows += char(field3 >> 8);
        rows += char(field3 & 0xff);
    };
    row(0, 0, 0xffff);
    for (std::size_t i = 0; i < offsets.size(); ++i)
        row(1, offsets[i] + (int(i) + 1 == table.misplaced ? 1 : 0), 0);
    // Type 2 means packed: the fields are the number of the object stream, one below `packed`, and
    // the position 0 inside it.
    row(2, packed - 1, 0);
    // The cross-reference stream lists itself, at the offset where it is about to be written.
    row(1, xref, 0);
    if (table.predicted) {
        QByteArray up;
        for (qsizetype at = 0; at < rows.size(); at += 7) {
            // Every row starts with the tag 2 for "Up", so encoded rows are 8 bytes long although
            // /Columns stays 7.
            up += char(2);
            // Differences are taken from the original rows, not the encoded ones, and wrap at 256;
            // the first row has zeros above it. A byte 0x30 below 0x10 is stored as 0x20.
            for (int i = 0; i < 7; ++i) up += char(rows[at + i] - (at > 0 ? rows[at - 7 + i] : 0));
        }
        rows = up;
    }
    // Holds the buffer's capacity going in and the compressed size coming out, to which the array
    // is then cut.
    uLongf length = compressBound(uLong(rows.size()));
    QByteArray data(qsizetype(length), '\0');
    compress(reinterpret_cast<Bytef*>(data.data()), &length, reinterpret_cast<const Bytef*>(rows.constData()),
             uLong(rows.size()));
    data.truncate(qsizetype(length));
    // The stream's own number is the highest in the file, one less than the size.
    pdf += QByteArray::number(size - 1) + " 0 obj\n<< /Type /XRef\n   /Length " +
           QByteArray::number(data.size()) + "\n   /Filter /FlateDecode\n   /Size " +
           QByteArray::number(size + table.listed) + "\n   /W [1 4 2]\n   /Root 1 0 R\n   /Info " +
           QByteArray::number(packed) + " 0 R\n" +
           (table.predicted ? "   /DecodeParms << /Columns 7 /Predictor 12 >>\n" : "") + table.extra +
           ">>\nstream\n" + data + "\nendstream\nendobj\nstartxref\n" +
           QByteArray::number(xref + table.startxrefShift) + "\n%%EOF\n";
    return pdf;
}

template <typename Change>
StreamTable tableWith(Change change) {
    // Starts from the correct defaults, so a case can change one field inside a single expression.
    StreamTable table;
    change(table);
    return table;
}

QByteArray imageObject(int width, int height, const QByteArray& data) {
    return "<< /Length 9 0 R\n   /Filter /FlateDecode\n   /Type /XObject\n   /Subtype /Image\n   /Width " +
           QByteArray::number(width) + "\n   /Height " + QByteArray::number(height) +
           "\n   /ColorSpace /DeviceGray\n   /Interpolate true\n   /BitsPerComponent 1\n>>\nstream\n" + data +
           "\nendstream\nendobj\n";
}

// Page content whose bytes hold most of the end marker, to be passed on.
const QByteArray kContent =
    "<< /Length 3 0 R\n>>\nstream\nq\nendstream\nendob\nendstream\nQ\nendstream\nendobj\n";
// The data has a null byte and ends in the word "endstream", so neither of them can be taken for
// the end of the object.
constexpr char kPhotoData[] = "\x78\x01\x00\nendstream";
// The explicit length carries the bytes past the null and leaves out the literal's terminator.
const QByteArray kPhoto = imageObject(5, 4, QByteArray(kPhotoData, sizeof kPhotoData - 1));

std::vector<QByteArray> sampleObjects(int standInWidth) {
    return {"<< /Type /Catalog >>\nendobj\n",
            kContent,
            "   12\nendobj\n",
            imageObject(standInWidth, 1, QByteArray("\x78\x9c\x63\x00\x00", 5)),
            "   5\nendobj\n",
            kPhoto};
}

struct Spliced {
    bool ok = true;
    QByteArray bytes;
    QString error;
};

// Feeds `pdf` to a splicer in pieces of `chunk` bytes, after queueing `images`.
Spliced splice(const QByteArray& pdf, const std::vector<PdfImageData>& images, qsizetype chunk) {
    Spliced result;
    QBuffer out(&result.bytes);
    out.open(QIODevice::WriteOnly);
    PdfImageSplicer splicer(&out);
    for (const PdfImageData& image : images) splicer.queue(image);
    // Stops at the first refused piece. The last piece may be shorter than `chunk`.
    for (qsizetype at = 0; at < pdf.size() && result.ok; at += chunk)
        result.ok = splicer.write(pdf.constData() + at, std::size_t(std::min(chunk, pdf.size() - at)));
    // Called only after every piece was accepted; problems that show at the end of the file, such
    // as an image that was not drawn, are reported here.
    if (result.ok) result.ok = splicer.finish();
    result.error = splicer.error();
    return result;
}

// The text of object `number`, found through the file's table.
QByteArray object(const QByteArray& pdf, int number) {
    // The line break in front keeps "startxref" from matching; the + 1 steps over it to the table
    // itself.
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype offset = pdf.mid(table).split('\n').value(number + 2).left(10).toLongLong();
    // The 7 covers "endobj" and its line break, so the result ends where the next object begins.
    return pdf.mid(offset, pdf.indexOf("endobj\n", offset) + 7 - offset);
}

TEST(PdfImageSplicerTest, StandInsBecomeTheImagesInAnyPiecesCairoWrites) {
    const QByteArray pdf = cairoLikePdf(sampleObjects(1));
    PdfImageData image{3, 2, QByteArray("\x78\x01\x01\x02\x00\xfd\xff\x00\x00\x00\x01", 11)};
    // One single write gives the reference result for the comparison with small pieces.
    const Spliced whole = splice(pdf, {image}, pdf.size());
    ASSERT_TRUE(whole.ok) << whole.error.toStdString();
    EXPECT_EQ(test::crossReferenceProblems(whole.bytes), QStringList());
    // In pieces of one byte every keyword and marker is cut, so the splicer has to recognise them
    // across calls.
    for (qsizetype chunk : {1, 2, 7, 64}) EXPECT_EQ(splice(pdf, {image}, chunk).bytes, whole.bytes) << chunk;

    // The dictionary is written anew for the queued image: 3 x 2 in RGB in place of 1 x 1 in grey.
    // /Length is the size of the given data, 11 bytes, which is passed on without compressing it
    // again.
    EXPECT_EQ(object(whole.bytes, 4),
              "4 0 obj\n<< /Type /XObject\n   /Subtype /Image\n   /Width 3\n   /Height 2\n"
              "   /ColorSpace /DeviceRGB\n   /BitsPerComponent 8\n   /Interpolate true\n"
              "   /Filter /FlateDecode\n"
              "   /DecodeParms << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 3 >>\n"
              "   /Length 11\n>>\nstream\n" +
                  image.deflated + "\nendstream\nendobj\n");
    // Everything else exactly as cairo wrote it; an image of more than one
    // row is not a stand-in.
    for (int number : {1, 2, 3, 5, 6}) EXPECT_EQ(object(whole.bytes, number), object(pdf, number)) << number;
    EXPECT_TRUE(whole.bytes.startsWith(pdf.left(pdf.indexOf("1 0 obj"))));
    // The trailer changes in one place: startxref follows the table, which moved because object 4
    // has a new length.
    EXPECT_TRUE(whole.bytes.endsWith(
        pdf.mid(pdf.indexOf("trailer"))
            .replace("startxref\n" + QByteArray::number(pdf.indexOf("xref\n")),
                     "startxref\n" + QByteArray::number(whole.bytes.indexOf("xref\n")))));
}

TEST(PdfImageSplicerTest, AnythingUnexpectedFailsInsteadOfWritingABrokenFile) {
    const PdfImageData image{1, 1, QByteArray("\x78\x01", 2)};
    const QByteArray good = cairoLikePdf(sampleObjects(1));
    struct Case {
        const char* name;
        QByteArray pdf;
        std::vector<PdfImageData> images;
    };
    // Each case departs from a file that splices correctly in one respect, so a failure can be
    // traced to that respect.
    const Case cases[] = {
        {"table entry off by one byte", cairoLikePdf(sampleObjects(1), 5), {image}},
        {"stand-in for an image not queued", cairoLikePdf(sampleObjects(2)), {image}},
        {"queued image never drawn", good, {image, image}},
        {"no table", good.left(good.indexOf("xref\n")), {image}},
        {"not an object", QByteArray(good).replace("3 0 obj\n", "3 0 R\n"), {image}},
        {"startxref elsewhere", QByteArray(good).replace("startxref\n", "startxref\n1"), {image}},
        {"trailer naming a cross-reference stream too",
         QByteArray(good).replace("/Root 1 0 R", "/Root 1 0 R /XRefStm 9"),
         {image}},
        {"stream entry off by one byte",
         cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) { t.misplaced = 5; })),
         {image}},
        {"stream of an update (/Prev)",
         cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) { t.extra = "   /Prev 9\n"; })),
         {image}},
        {"stream predicted as TIFF rows",
         cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) {
                                // `predicted` stays false here, so this is the only /DecodeParms
                                // in the dictionary.
                                t.extra = "   /DecodeParms << /Predictor 2 >>\n";
                            })),
         {image}},
        {"stream shorter than its entries",
         cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) { t.listed = 3; })),
         {image}},
        {"stream with startxref elsewhere",
         cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) { t.startxrefShift = 1; })),
         {image}},
    };
    // The files these cases alter are spliced.
    for (const QByteArray& pdf :
         {good, cairoLikeStreamPdf(sampleObjects(1)),
          cairoLikeStreamPdf(sampleObjects(1), tableWith([](StreamTable& t) { t.predicted = true; }))}) {
        // Pieces of 16 bytes also cut these files in the middle of objects and tables.
        const Spliced result = splice(pdf, {image}, 16);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
    }
    for (const Case& c : cases) {
        const Spliced result = splice(c.pdf, c.images, 16);
        EXPECT_FALSE(result.ok) << c.name;
        // A failure has to come with a message as well.
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
    }
}

// A PDF as cairo writes one for an export: on each page the stand-in of
// that page's image (keys 1, 2, ...) and a line of text.
QByteArray cairoPdfWithStandIns(int pages) {
    QByteArray bytes;
    // Cairo hands over its output piece by piece; the closure pointer is the array that collects
    // it, which therefore has to outlive the surface.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes, 200, 100);
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_5);
    cairo_t* cr = cairo_create(surface);
    for (int page = 1; page <= pages; ++page) {
        // As wide as the page number and one row high, which makes the page number the key.
        cairo_surface_t* standIn = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page, 1);
        cairo_save(cr);
        cairo_translate(cr, 10, 10);
        cairo_scale(cr, 80.0 / page, 60);
        cairo_set_source_surface(cr, standIn, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Undoes the move and the scaling, which would otherwise distort the text below.
        cairo_restore(cr);
        // Gives up this function's reference only; cairo keeps its own for as long as it needs the
        // surface.
        cairo_surface_destroy(standIn);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, 100, 50);
        cairo_show_text(cr, ("Page " + QByteArray::number(page) + " fi").constData());
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Writes the rest of the file, table and trailer included, so `bytes` is complete only after
    // this call.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

TEST(PdfImageSplicerTest, CairoFilesWithATableOrObjectStreamsGetTheirImages) {
    QTemporaryDir dir;
    const QByteArray classic = cairoPdfWithStandIns(2);
    // The same file with the layout of cairo from 1.17.6 on: the objects
    // without data in object streams, a cross-reference stream.
    QFile in(dir.filePath(u"cairo.pdf"_s));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(classic);
    // Closed before qpdf runs, so that the data is on disk and not in the buffer.
    in.close();
    test::runProgram(u"qpdf"_s,
                     {u"--object-streams=generate"_s, in.fileName(), dir.filePath(u"streams.pdf"_s)});
    QFile streams(dir.filePath(u"streams.pdf"_s));
    ASSERT_TRUE(streams.open(QIODevice::ReadOnly));
    const QByteArray objectStreams = streams.readAll();
    // Makes sure qpdf produced the newer layout; otherwise the second round would only repeat the
    // first.
    ASSERT_TRUE(objectStreams.contains("/ObjStm") && objectStreams.contains("/XRef"));

    // Different sizes and patterns, so that images put on the wrong page would be noticed.
    const QImage sources[] = {test::patternImage(40, 30, 1), test::patternImage(23, 17, 2)};
    for (const auto& [name, pdf] :
         {std::pair{"table", classic}, std::pair{"object streams", objectStreams}}) {
        // Once in a single write and once in pieces of five bytes, shorter than the keywords
        // around the objects.
        for (const qsizetype chunk : {pdf.size(), qsizetype(5)}) {
            SCOPED_TRACE(std::string(name) + ", pieces of " + std::to_string(chunk));
            const Spliced result =
                splice(pdf, {encodePdfImage(sources[0]), encodePdfImage(sources[1])}, chunk);
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            const std::optional<QString> problems = test::qpdfProblems(result.bytes, dir.path());
            EXPECT_FALSE(problems) << problems->toStdString();
            // The qpdfProblems() call above leaves the file in the folder under this name, so the
            // tools below have to run after it.
            const QString path = dir.filePath(u"checked.pdf"_s);
            const QString text = test::pdfText(path);
            EXPECT_TRUE(text.contains(u"Page 1 fi") && text.contains(u"Page 2 fi")) << text.toStdString();
            // Each round writes the same file names again, so the comparison follows directly.
            test::runProgram(u"pdfimages"_s, {u"-png"_s, path, dir.filePath(u"img"_s)});
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(test::samePixels(QImage(dir.filePath(u"img-00%1.png"_s.arg(i))),
                                             sources[i].convertToFormat(QImage::Format_RGB32)))
                    << i;
        }
    }
}

}  // namespace
}  // namespace veltrana
