#include "Platform/LanguageModel/LoopbackAddress.h"

#include <QHostAddress>
#include <QHostInfo>

namespace veltrana {

namespace {

const QString kLocalhost = QStringLiteral("localhost");

}  // namespace

std::optional<QUrl> loopbackServerUrl(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
    const QString host = url.host();  // lower-cased, without the brackets of an IPv6 literal
    if (host.isEmpty()) return std::nullopt;
    QHostAddress literal;
    if (literal.setAddress(host)) {
        if (!literal.isLoopback()) return std::nullopt;
    } else if (host != kLocalhost) {
        return std::nullopt;
    }
    return url;
}

bool resolvesToLoopbackOnly(const QString& host) {
    QHostAddress literal;
    if (literal.setAddress(host)) return literal.isLoopback();
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) return false;
    for (const QHostAddress& address : info.addresses()) {
        if (!address.isLoopback()) return false;
    }
    return true;
}

}  // namespace veltrana
