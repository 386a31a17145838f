#include "ExportEngine/PdfImageSplicer.h"
#include "PdfTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>

namespace veltrana {
namespace {

// A file laid out as cairo writes one: a header, objects 1 ... n, the table
// and the trailer. `misplaced` shifts that object's entry in the table.
QByteArray cairoLikePdf(const std::vector<QByteArray>& objects, int misplaced = 0) {
    QByteArray pdf = "%PDF-1.5\n%\xb5\xed\xae\xfb\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qsizetype(i) + 1) + " 0 obj\n" + objects[i];
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size()) + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const qsizetype offset = offsets[i] + (int(i) + 1 == misplaced ? 1 : 0);
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size()) + 1) +
           "\n   /Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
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
constexpr char kPhotoData[] = "\x78\x01\x00\nendstream";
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
    for (qsizetype at = 0; at < pdf.size() && result.ok; at += chunk)
        result.ok = splicer.write(pdf.constData() + at, std::size_t(std::min(chunk, pdf.size() - at)));
    if (result.ok) result.ok = splicer.finish();
    result.error = splicer.error();
    return result;
}

// The text of object `number`, found through the file's table.
QByteArray object(const QByteArray& pdf, int number) {
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype offset = pdf.mid(table).split('\n').value(number + 2).left(10).toLongLong();
    return pdf.mid(offset, pdf.indexOf("endobj\n", offset) + 7 - offset);
}

TEST(PdfImageSplicerTest, StandInsBecomeTheImagesInAnyPiecesCairoWrites) {
    const QByteArray pdf = cairoLikePdf(sampleObjects(1));
    PdfImageData image{3, 2, QByteArray("\x78\x01\x01\x02\x00\xfd\xff\x00\x00\x00\x01", 11)};
    const Spliced whole = splice(pdf, {image}, pdf.size());
    ASSERT_TRUE(whole.ok) << whole.error.toStdString();
    EXPECT_EQ(test::crossReferenceProblems(whole.bytes), QStringList());
    for (qsizetype chunk : {1, 2, 7, 64}) EXPECT_EQ(splice(pdf, {image}, chunk).bytes, whole.bytes) << chunk;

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
    const Case cases[] = {
        {"table entry off by one byte", cairoLikePdf(sampleObjects(1), 5), {image}},
        {"stand-in for an image not queued", cairoLikePdf(sampleObjects(2)), {image}},
        {"queued image never drawn", good, {image, image}},
        {"no table", good.left(good.indexOf("xref\n")), {image}},
        {"not an object", QByteArray(good).replace("3 0 obj\n", "3 0 R\n"), {image}},
        {"startxref elsewhere", QByteArray(good).replace("startxref\n", "startxref\n1"), {image}},
    };
    for (const Case& c : cases) {
        const Spliced result = splice(c.pdf, c.images, 16);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace veltrana
