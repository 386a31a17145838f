#pragma once

#include "ExportEngine/PDFExporter.h"
#include "ExportTestSupport.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltrana::test {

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
