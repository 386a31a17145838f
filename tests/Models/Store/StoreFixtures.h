#pragma once

#include "Models/TutorialDocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace veltrana::test {

// A UTC time at a whole second, as manifests keep it.
QDateTime utcSeconds(qint64 secondsSinceEpoch);

// A document with one step per name; an empty name makes a text-only step.
TutorialDocument makeDocument(const QString& title, const QDateTime& updatedAt,
                              const QStringList& imageFileNames = {});

// A small image whose pixels depend on `seed`, with an alpha channel.
QImage patternImage(int width, int height, int seed);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Sets or (with nullopt) unsets an environment variable for the lifetime of
// the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QString>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

}  // namespace veltrana::test
