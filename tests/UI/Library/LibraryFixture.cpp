/*
 * Writes projects to disk through the document store, builds tiny pictures and PNG bytes in
 * memory, and drives the harness's state until its asynchronous library work has finished.
 * Projects saved here reach the state only when it reads the disk, so save first, then list or
 * open.
 */
#include "LibraryFixture.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace veltrana::test {

namespace {

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast keeps bytes above 0x7F from being sign-extended into the upper bits.
        crc ^= quint8(byte);
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers type and data. 13 data bytes give a
// chunk of 4 + 4 + 13 + 4 = 25 bytes.
QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray out;
    quint32 length = qToBigEndian(quint32(data.size()));
    out.append(reinterpret_cast<const char*>(&length), 4);
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    quint32 crc = qToBigEndian(crc32(typed));
    out.append(reinterpret_cast<const char*>(&crc), 4);
    return out;
}

}  // namespace

SavedProject saveProject(AppStateHarness& h, const QString& title, int steps, int secondsAgo,
                         const QImage& preview) {
    TutorialDocument document = AppStateHarness::documentWithSteps(steps);
    document.title = title;
    document.updatedAt = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo);
    const DocumentStore store(document.id, h.projectsRoot());
    store.saveManifest(document);
    // A preview has no effect on a project without steps, as there is no step whose file it could
    // fill.
    if (!preview.isNull() && !document.steps.empty())
        store.writeImage(preview, document.steps.front().imageFileName);
    return {document.id, store.projectURL(), title};
}

QImage solidImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray pngClaimingSize(quint32 width, quint32 height) {
    QByteArray header;
    const quint32 w = qToBigEndian(width);
    const quint32 hgt = qToBigEndian(height);
    header.append(reinterpret_cast<const char*>(&w), 4);
    header.append(reinterpret_cast<const char*>(&hgt), 4);
    header.append(char(8));  // bit depth
    header.append(char(6));  // RGBA
    header.append(char(0));
    header.append(char(0));
    header.append(char(0));
    // An empty deflate stream: far too little data for the claimed size.
    const QByteArray idat = QByteArray::fromHex("789c030000000001");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", idat) +
           chunk("IEND", QByteArray());
}

// A failed ASSERT leaves only this helper; the calling test goes on unless it checks for fatal
// failures.
void listProjects(AppStateHarness& h) {
    h.state().refreshProjectLibrary();
    const AppTaskHandle task = h.state().activeLibraryRefreshTask();
    ASSERT_TRUE(task);
    ASSERT_TRUE(waitUntil([&] { return task->completion.isFinished(); }, 10000));
}

void openAndWait(AppStateHarness& h, const QString& folder) {
    h.state().openProject(folder);
    ASSERT_TRUE(waitUntil(
        [&] {
            // The store is tested before it is dereferenced. Comparing as QDir ignores differences
            // in spelling such as a trailing slash.
            return !h.state().isLoadingProject() && h.state().documentStore() &&
                   QDir(h.state().documentStore()->projectURL()) == QDir(folder);
        },
        10000));
}

}  // namespace veltrana::test
