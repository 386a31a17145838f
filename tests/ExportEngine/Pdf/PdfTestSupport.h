#pragma once

#include "ExportEngine/PDFExporter.h"
#include "ExportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace veltrana::test {

// What is wrong with the file's classic cross-reference table: "startxref"
// must lead to it and each object's entry to "<number> 0 obj". Readers
// rebuild a broken table silently, so only this check sees one.
inline QStringList crossReferenceProblems(const QByteArray& pdf) {
    static const QRegularExpression trailer(QStringLiteral("startxref\\n(\\d+)\\n%%EOF\\n$"));
    const QRegularExpressionMatch start = trailer.match(QString::fromLatin1(pdf.right(64)));
    if (!start.hasMatch()) return {QStringLiteral("no startxref at the end")};
    const qsizetype table = start.captured(1).toLongLong();
    const auto at = [&pdf](qsizetype offset, QByteArrayView text) {
        return offset >= 0 && offset < pdf.size() && QByteArrayView(pdf).sliced(offset).startsWith(text);
    };
    if (!at(table, "xref\n0 ")) return {QStringLiteral("startxref does not lead to the table")};
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    const int count = lines[1].split(' ').value(1).toInt();
    QStringList problems;
    for (int number = 1; number < count && number + 2 < lines.size(); ++number) {
        const QByteArray& entry = lines[number + 2];
        const qsizetype offset = entry.left(10).toLongLong();
        if (entry.endsWith("n ") && !at(offset, QByteArray::number(number) + " 0 obj\n"))
            problems << QStringLiteral("object %1 is not at %2").arg(number).arg(offset);
    }
    return problems;
}

// qpdf's check of the whole file: the cross-reference section, every object
// and every stream's data. Readers rebuild a broken section silently; qpdf
// warns, so only a clean check passes. The report on failure.
inline std::optional<QString> qpdfProblems(const QString& pdf) {
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!qpdf.waitForFinished(120000)) return QStringLiteral("qpdf did not finish");
    const QString report = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
    if (qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0 || report.contains(u"WARNING"))
        return report;
    return std::nullopt;
}

inline std::optional<QString> qpdfProblems(const QByteArray& bytes, const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("checked.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("not saved");
    file.close();
    return qpdfProblems(path);
}

inline QString pdfText(const QString& pdf, const QStringList& extra = {}) {
    QStringList arguments = extra;
    arguments << pdf << QStringLiteral("-");
    // Exactly as a reader's search and copy get it: no normalisation.
    return QString::fromUtf8(runProgram(QStringLiteral("pdftotext"), arguments));
}

inline QString pdfInfo(const QString& pdf) {
    return QString::fromUtf8(runProgram(QStringLiteral("pdfinfo"), {pdf}));
}

inline int pdfPageCount(const QString& pdf) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(pdfInfo(pdf)).captured(1).toInt();
}

// Every page rendered at 72 dpi (one pixel per point), in page order.
inline std::vector<QImage> renderedPages(const QString& pdf, const QString& folder, const QString& stem) {
    QDir().mkpath(folder);
    runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                                            QStringLiteral("-png"), pdf, QDir(folder).filePath(stem)});
    std::vector<QImage> pages;
    QStringList files = QDir(folder).entryList({stem + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : files) pages.push_back(QImage(QDir(folder).filePath(name)));
    return pages;
}

}  // namespace veltrana::test
