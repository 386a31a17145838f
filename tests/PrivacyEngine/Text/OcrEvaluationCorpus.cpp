#include "OcrEvaluationCorpus.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>

namespace veltrana::corpus {

namespace {

using C = RedactionCategory;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The planted secrets, in their hard forms; each category's list is used in
// turn across the whole set.
const std::map<C, std::vector<const char*>>& secretPools() {
    static const std::map<C, std::vector<const char*>> pools = {
        {C::email,
         {"lucas.yang@northwind.io", "ops+alerts@acme-corp.com", "dev_team@mail.example.org",
          "wang.fang@example.cn", "j.smith.dev@contoso.co.uk", "li_na+billing@corp.cn",
          "m.o.kelly@fastmail.com", "support-desk@helpline.net"}},
        {C::apiKey,
         {"sk-proj-Dz79kQ2mXv8LtR4pWn6bYc3H", "ghp_7hYtR2kLmN9qPzX4vB8cWd3FheLJJk6s",
          "github_pat_11AB7CDEF0aBcDeFgHiJkL_mNoPqRsTuVw", "AIzaSyD4kX9mQ2vR7tL1pN8bW3cF6hJ0yU5eZa1",
          "AKIAZ4XNQ7HB2RMTW5PD", "sk_live_51HxTq2eZvKYbo2C8nP4wQ", "xoxb-2048-7731-QwErTyUiOpAs",
          "sk-ant-api03-Xq7Kp2Hm9Rt4Vw8Yz3Bn"}},
        {C::secretToken,
         {"Bearer A2cvX9kLmQ4rT7wZ1pB8nY3d", "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MjEifQ.Xk3vQ9pL2mR7tW8y",
          "Bearer 7f3KqLm9Xz2Wv8Rt4Ny6Bp1C", "eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9",
          "Bearer eyJhbGciOiJIUzI1NiJ9.eyJpZCI6IjQyIn0.q9Wv8Rt4"}},
        {C::phone,
         {"+1 415-555-2671", "138 0013 8000", "13912345678", "(212) 555-0147", "+86 139-1234-5678",
          "415.555.0199", "+1 (646) 555-0183"}},
        {C::cardOrID,
         {"4242 4242 4242 4242", "320102198805163216", "5555555555554444", "6222 0200 1234 5678",
          "11010519491231002X", "3782 822463 10005", "4111-1111-1111-1111", "440301200012251234"}},
    };
    return pools;
}

// Texts that come close to a rule without being a secret with the standard
// categories (IP addresses are off there).
const std::vector<const char*>& decoyPool() {
    static const std::vector<const char*> pool = {
        "4111111111111112",  // sixteen digits, checksum wrong
        "3f9a2c7e1b4d8f06a5c3e2d1b0a9f8e7d6c5b4a3",
        "192.168.10.24",
        "4111 1111 1111 111",  // grouped, one digit short
        "10.0.12.254",
        "6011000990139425",  // checksum wrong
        "9b1deb4d3b7d4bad9bdd2b0d7b3dcb6d",
    };
    return pool;
}

struct Theme {
    bool dark;
    QColor background, panel, ink, muted, accent, border, field;
};

const Theme kLight{false,
                   QColor(248, 249, 250),
                   Qt::white,
                   QColor(32, 33, 36),
                   QColor(95, 99, 104),
                   QColor(26, 115, 232),
                   QColor(208, 215, 222),
                   Qt::white};
const Theme kDark{true,
                  QColor(30, 31, 36),
                  QColor(40, 42, 48),
                  QColor(232, 234, 237),
                  QColor(170, 174, 180),
                  QColor(138, 180, 248),
                  QColor(70, 74, 82),
                  QColor(45, 47, 54)};

struct FontSpec {
    QString family;
    bool chinese;  // labels in Chinese (only Noto Sans CJK has the glyphs)
    QString tag;
};

// Which secret comes next in every category, and the next text size.
class Rotation {
public:
    QString next(C category) {
        const auto& pool = secretPools().at(category);
        return u(pool[counters_[category]++ % pool.size()]);
    }
    QString nextDecoy() { return u(decoyPool()[decoys_++ % decoyPool().size()]); }
    int nextSize() { return 13 + (sizes_++ * 3) % 8; }  // 13...20, well mixed

private:
    std::map<C, std::size_t> counters_;
    std::size_t decoys_ = 0;
    int sizes_ = 0;
};

enum class Kind { plain, secret, decoy };

struct Segment {
    QString text;
    Kind kind = Kind::plain;
    C category = C::manual;
    std::optional<QColor> color;
};

Segment plain(const QString& text, std::optional<QColor> color = std::nullopt) {
    return {text, Kind::plain, C::manual, color};
}
Segment secret(C category, const QString& text, std::optional<QColor> color = std::nullopt) {
    return {text, Kind::secret, category, color};
}
Segment decoy(const QString& text, std::optional<QColor> color = std::nullopt) {
    return {text, Kind::decoy, C::manual, color};
}
// A secret of the category, or a decoy for `manual` (nothing when empty).
Segment planted(C category, const QString& text) {
    if (text.isEmpty()) return plain(text);
    return category == C::manual ? decoy(text) : secret(category, text);
}

class Canvas {
public:
    Canvas(const QString& name, QSize size, QColor background)
        : shot_{name, QImage(size, QImage::Format_RGB32), {}, {}} {
        shot_.image.fill(background);
        painter_.begin(&shot_.image);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    void fill(const QRect& rect, QColor color) { painter_.fillRect(rect, color); }
    int height() const { return shot_.image.height(); }

    void rounded(const QRectF& rect, double radius, QColor fill,
                 std::optional<QColor> border = std::nullopt) {
        painter_.setPen(border ? QPen(*border, 1) : QPen(Qt::NoPen));
        painter_.setBrush(fill);
        painter_.drawRoundedRect(rect, radius, radius);
        painter_.setBrush(Qt::NoBrush);
    }

    QFont font(const FontSpec& spec, int pixelSize, QFont::Weight weight = QFont::Normal) const {
        QFont f(spec.family);
        f.setPixelSize(pixelSize);
        f.setWeight(weight);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    int width(const QFont& font, const QString& text) const {
        return QFontMetrics(font).horizontalAdvance(text);
    }

    // Draws the segments one after the other with their baseline at y,
    // recording the ink of every secret and decoy; returns the line's width.
    int line(int x, int y, const QFont& font, QColor color, std::initializer_list<Segment> segments) {
        const QFontMetrics metrics(font);
        QString whole;
        for (const Segment& s : segments) whole += s.text;
        painter_.setFont(font);
        qsizetype offset = 0;
        for (const Segment& s : segments) {
            painter_.setPen(s.color.value_or(color));
            painter_.drawText(x + metrics.horizontalAdvance(whole.left(offset)), y, s.text);
            if (s.kind != Kind::plain) record(whole, offset, s, x, y, metrics, font);
            offset += s.text.size();
        }
        return metrics.horizontalAdvance(whole);
    }

    Screenshot finish() {
        painter_.end();
        return shot_;
    }

private:
    QRect glyphInk(const QString& whole, qsizetype i, int x, int y, const QFontMetrics& metrics) const {
        return metrics.tightBoundingRect(whole.mid(i, 1))
            .translated(x + metrics.horizontalAdvance(whole.left(i)), y);
    }

    void record(const QString& whole, qsizetype start, const Segment& s, int x, int y,
                const QFontMetrics& metrics, const QFont& font) {
        PlantedText planted;
        planted.category = s.category;
        planted.text = s.text;
        planted.pixelSize = font.pixelSize();
        planted.font = font.family();
        const qsizetype end = start + s.text.size();
        // Only what lands on the screenshot counts: a line running past its
        // edge shows (and can hide) only part of its last glyphs.
        const QRect shown = shot_.image.rect();
        for (qsizetype i = start; i < end; ++i) {
            if (whole.at(i).isSpace()) continue;
            const QRect ink = glyphInk(whole, i, x, y, metrics).intersected(shown);
            if (ink.isEmpty()) continue;
            planted.glyphInk.push_back(ink);
            planted.ink = planted.ink.united(ink);
        }
        qsizetype tokenStart = start, tokenEnd = end;
        while (tokenStart > 0 && !whole.at(tokenStart - 1).isSpace()) --tokenStart;
        while (tokenEnd < whole.size() && !whole.at(tokenEnd).isSpace()) ++tokenEnd;
        planted.tokenInk = planted.ink;
        for (qsizetype i = tokenStart; i < tokenEnd; ++i)
            if (!whole.at(i).isSpace())
                planted.tokenInk =
                    planted.tokenInk.united(glyphInk(whole, i, x, y, metrics).intersected(shown));
        (s.kind == Kind::secret ? shot_.secrets : shot_.decoys).push_back(std::move(planted));
    }

    Screenshot shot_;
    QPainter painter_;
};

QString pick(const FontSpec& font, const char* english, const char* chinese) {
    return font.chinese ? u(chinese) : u(english);
}

// A team table: names, e-mail addresses, phone numbers and a notes column.
Screenshot table(const QString& name, const Theme& theme, const FontSpec& fs, Rotation& r) {
    Canvas c(name, {1280, 430}, theme.background);
    c.fill({0, 0, 1280, 52}, theme.panel);
    c.line(20, 34, c.font(fs, 18, QFont::Bold), theme.ink, {plain(pick(fs, "Team members", "团队成员"))});
    const int columns[] = {20, 190, 520, 760};
    const QFont header = c.font(fs, 14, QFont::Bold);
    const char* titles[][2] = {{"Name", "姓名"}, {"Email", "邮箱"}, {"Phone", "电话"}, {"Notes", "备注"}};
    for (int i = 0; i < 4; ++i)
        c.line(columns[i], 84, header, theme.muted, {plain(pick(fs, titles[i][0], titles[i][1]))});
    const char* names[][2] = {{"Lucas Yang", "杨卢卡"},
                              {"Amy Chen", "陈艾米"},
                              {"Omar Haddad", "奥马尔"},
                              {"Sofia Rossi", "索菲亚"},
                              {"Ken Ito", "伊藤健"}};
    for (int row = 0; row < 5; ++row) {
        const int top = 100 + row * 62;
        if (row % 2 == 1) c.fill({0, top, 1280, 62}, theme.dark ? QColor(37, 38, 44) : QColor(241, 243, 245));
        const int base = top + 38;
        const QFont f = c.font(fs, r.nextSize());
        c.line(columns[0], base, f, theme.ink, {plain(pick(fs, names[row][0], names[row][1]))});
        c.line(columns[1], base, f, theme.ink, {secret(C::email, r.next(C::email))});
        c.line(columns[2], base, f, theme.ink, {secret(C::phone, r.next(C::phone))});
        switch (row) {
            case 0:
                c.line(columns[3], base, f, theme.ink,
                       {plain(pick(fs, "key ", "密钥 ")), secret(C::apiKey, r.next(C::apiKey))});
                break;
            case 1:
                c.line(columns[3], base, f, theme.ink,
                       {plain(pick(fs, "host ", "主机 ")), decoy(r.nextDecoy())});
                break;
            case 2:
                c.line(columns[3], base, f, theme.ink,
                       {plain(pick(fs, "card ", "卡号 ")), secret(C::cardOrID, r.next(C::cardOrID))});
                break;
            case 3:
                c.line(columns[3], base, f, theme.ink,
                       {plain(pick(fs, "ref ", "编号 ")), decoy(r.nextDecoy())});
                break;
            default:
                c.line(columns[3], base, f, theme.ink, {secret(C::secretToken, r.next(C::secretToken))});
                break;
        }
    }
    return c.finish();
}

// A settings form: labels over input fields, a sidebar and a button.
Screenshot form(const QString& name, const Theme& theme, const FontSpec& fs, Rotation& r) {
    Canvas c(name, {1180, 600}, theme.background);
    c.fill({0, 0, 200, 600}, theme.panel);
    int y = 44;
    for (const auto& item :
         {std::pair{"General", "通用"}, {"Account", "账户"}, {"Privacy", "隐私"}, {"Billing", "账单"}}) {
        c.line(24, y, c.font(fs, 15), theme.muted, {plain(pick(fs, item.first, item.second))});
        y += 36;
    }
    c.line(230, 44, c.font(fs, 20, QFont::Bold), theme.ink,
           {plain(pick(fs, "Account settings", "账户设置"))});
    struct Field {
        const char* en;
        const char* zh;
        std::optional<C> category;  // none: a decoy
    };
    const Field fields[] = {
        {"Email address", "电子邮箱", C::email},    {"Phone", "手机号码", C::phone},
        {"API key", "接口密钥", C::apiKey},         {"Server", "服务器", std::nullopt},
        {"Card number", "银行卡号", C::cardOrID},   {"Access token", "访问令牌", C::secretToken},
        {"Invoice number", "发票号", std::nullopt}, {"Backup email", "备用邮箱", C::email}};
    for (int i = 0; i < 8; ++i) {
        const int column = i % 2, rowIndex = i / 2;
        const int x = 230 + column * 470, top = 70 + rowIndex * 128;
        c.line(x, top + 24, c.font(fs, 13), theme.muted, {plain(pick(fs, fields[i].en, fields[i].zh))});
        const int size = r.nextSize();
        c.rounded(QRectF(x, top + 36, 440, size + 24), 6, theme.field, theme.border);
        const QFont f = c.font(fs, size);
        const int base = top + 36 + 12 + QFontMetrics(f).ascent() - 1;
        if (fields[i].category)
            c.line(x + 12, base, f, theme.ink, {secret(*fields[i].category, r.next(*fields[i].category))});
        else
            c.line(x + 12, base, f, theme.ink, {decoy(r.nextDecoy())});
    }
    c.rounded(QRectF(1010, 548, 140, 36), 6, theme.accent);
    c.line(1034, 572, c.font(fs, 15, QFont::Bold), Qt::white, {plain(pick(fs, "Save", "保存更改"))});
    return c.finish();
}

// A terminal with echoed commands, a prompt in colour and program output.
Screenshot terminal(const QString& name, const Theme& theme, const FontSpec& fs, Rotation& r) {
    const QColor background = theme.dark ? QColor(24, 24, 27) : QColor(253, 246, 227);
    const QColor text = theme.dark ? QColor(212, 212, 212) : QColor(88, 110, 117);
    const QColor prompt = theme.dark ? QColor(78, 201, 176) : QColor(133, 153, 0);
    Canvas c(name, {1280, 470}, background);
    c.fill({0, 0, 1280, 30}, theme.dark ? QColor(45, 45, 48) : QColor(238, 232, 213));
    c.line(560, 20, c.font(fs, 13), text, {plain(u("user@build: ~/service"))});
    const QString ps = u("$ ");
    int y = 62;
    const auto next = [&](int extra = 0) {
        const QFont f = c.font(fs, r.nextSize());
        const int base = y + QFontMetrics(f).ascent();
        y += QFontMetrics(f).height() + 14 + extra;
        return std::pair{f, base};
    };
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(ps, prompt), plain(u("export OPENAI_API_KEY=")), secret(C::apiKey, r.next(C::apiKey))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(ps, prompt), plain(u("git config user.email ")), secret(C::email, r.next(C::email))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(ps, prompt), plain(u("curl -H \"Authorization: ")),
                secret(C::secretToken, r.next(C::secretToken)), plain(u("\" api/v1/me"))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text, {plain(u("commit ")), decoy(r.nextDecoy()), plain(u(" (HEAD -> main)"))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("{\"id\":\"")), secret(C::cardOrID, r.next(C::cardOrID)), plain(u("\",\"tel\":\"")),
                secret(C::phone, r.next(C::phone)), plain(u("\"}"))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(ps, prompt), plain(u("ssh deploy@")), decoy(r.nextDecoy()), plain(u(" -p 2222"))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("Auth schemes: Bearer, Basic or Digest; the bearer token expires in 3600 s"))});
    }
    return c.finish();
}

// A chat window: grey incoming bubbles, saturated outgoing ones with white text.
Screenshot chat(const QString& name, const Theme& theme, const FontSpec& fs, Rotation& r) {
    Canvas c(name, {1000, 640}, theme.dark ? QColor(23, 24, 28) : Qt::white);
    c.fill({0, 0, 1000, 48}, theme.dark ? QColor(32, 33, 38) : QColor(246, 246, 246));
    c.line(20, 31, c.font(fs, 16, QFont::Bold), theme.ink, {plain(pick(fs, "Support chat", "客服对话"))});
    const QColor incoming = theme.dark ? QColor(44, 45, 49) : QColor(233, 233, 235);
    const std::array<QColor, 3> outgoing = {QColor(10, 132, 255), QColor(7, 193, 96), QColor(94, 92, 230)};
    struct Message {
        bool mine;
        const char* en;
        const char* zh;
        std::optional<C> category;
        bool decoy = false;
    };
    const Message messages[] = {
        {false, "my email is ", "我的邮箱 ", C::email}, {true, "card ", "卡号 ", C::cardOrID},
        {false, "call me at ", "电话 ", C::phone},      {true, "ID ", "身份证 ", C::cardOrID},
        {false, "token: ", "令牌 ", C::secretToken},    {true, "key ", "密钥 ", C::apiKey},
        {false, "ping ", "地址 ", std::nullopt, true},  {true, "reach me: ", "联系 ", C::phone},
    };
    int y = 64, outIndex = 0;
    for (const Message& m : messages) {
        const int size = r.nextSize();
        const QFont f = c.font(fs, size);
        const QFontMetrics metrics(f);
        const QString prefix = pick(fs, m.en, m.zh);
        const QString body = m.decoy ? r.nextDecoy() : r.next(*m.category);
        const int w = metrics.horizontalAdvance(prefix + body) + 28;
        const int h = metrics.height() + 16;
        const int x = m.mine ? 1000 - 24 - w : 24;
        const QColor bubble = m.mine ? outgoing[outIndex++ % outgoing.size()] : incoming;
        c.rounded(QRectF(x, y, w, h), 14, bubble);
        const QColor ink = m.mine ? QColor(Qt::white) : theme.ink;
        const int base = y + 8 + metrics.ascent();
        if (m.decoy)
            c.line(x + 14, base, f, ink, {plain(prefix), decoy(body)});
        else
            c.line(x + 14, base, f, ink, {plain(prefix), secret(*m.category, body)});
        y += h + 10;
    }
    return c.finish();
}

// A developer-tools pane: request headers and a JSON response, in syntax colours.
Screenshot devtools(const QString& name, const Theme& theme, const FontSpec& fs, Rotation& r) {
    const QColor background = theme.dark ? QColor(32, 33, 36) : Qt::white;
    const QColor keyColor = theme.dark ? QColor(93, 176, 215) : QColor(136, 18, 128);
    const QColor valueColor = theme.dark ? QColor(242, 139, 130) : QColor(26, 26, 166);
    const QColor text = theme.dark ? QColor(189, 193, 198) : QColor(48, 57, 66);
    Canvas c(name, {1280, 560}, background);
    c.fill({0, 0, 1280, 34}, theme.dark ? QColor(41, 42, 45) : QColor(241, 243, 244));
    c.line(16, 23, c.font(fs, 13), text,
           {plain(pick(fs, "Elements   Console   Network   Sources", "元素   控制台   网络   源代码"))});
    c.fill({0, 34, 1280, 1}, theme.border);
    c.line(16, 62, c.font(fs, 13, QFont::Bold), text, {plain(pick(fs, "Request Headers", "请求标头"))});
    int y = 76;
    const auto next = [&]() {
        const QFont f = c.font(fs, r.nextSize());
        const int base = y + QFontMetrics(f).ascent();
        y += QFontMetrics(f).height() + 12;
        return std::pair{f, base};
    };
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("authorization: "), keyColor),
                secret(C::secretToken, r.next(C::secretToken), valueColor)});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("x-api-key: "), keyColor), secret(C::apiKey, r.next(C::apiKey), valueColor)});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text, {plain(u("x-forwarded-for: "), keyColor), decoy(r.nextDecoy(), valueColor)});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text, {plain(u("x-request-id: "), keyColor), decoy(r.nextDecoy(), valueColor)});
    }
    y += 10;
    c.fill({0, y, 1280, 1}, theme.border);
    y += 12;
    c.line(16, y + 14, c.font(fs, 13, QFont::Bold), text, {plain(pick(fs, "Response", "响应"))});
    y += 26;
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("  \"email\": \""), keyColor), secret(C::email, r.next(C::email), valueColor),
                plain(u("\","))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("  \"phone\": \""), keyColor), secret(C::phone, r.next(C::phone), valueColor),
                plain(u("\","))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("  \"card\": \""), keyColor), secret(C::cardOrID, r.next(C::cardOrID), valueColor),
                plain(u("\","))});
    }
    {
        auto [f, b] = next();
        c.line(16, b, f, text,
               {plain(u("  \"session\": \""), keyColor),
                secret(C::secretToken, r.next(C::secretToken), valueColor), plain(u("\""))});
    }
    return c.finish();
}

}  // namespace

Screenshot smallScreenshot(const QString& name, QSize size, QColor background, QColor ink,
                           const QString& family, int pixelSize, const std::vector<LineSpec>& lines,
                           std::optional<QColor> bubble) {
    Canvas c(name, size, background);
    const FontSpec spec{family, false, {}};
    const QFont f = c.font(spec, pixelSize);
    const QFontMetrics metrics(f);
    int y = 20;
    for (const LineSpec& l : lines) {
        if (bubble) {
            const int w = metrics.horizontalAdvance(l.before + l.secret + l.after) + 28;
            c.rounded(QRectF(10, y - 8, w, metrics.height() + 16), 14, *bubble);
        }
        c.line(24, y + metrics.ascent(), f, ink,
               {plain(l.before), secret(l.category, l.secret), plain(l.after)});
        y += metrics.height() + 28;
    }
    return c.finish();
}

Screenshot editorWithGutter(const QString& name, int pixelSize, bool hinted,
                            const std::vector<LineSpec>& lines, std::optional<TextCursor> cursor) {
    const QColor text(46, 52, 54), gutterInk(150, 154, 156), currentLine(246, 245, 236);
    const int lineHeight = pixelSize + 6, gutterRight = 34, textLeft = 44;
    Canvas c(name, {760, 20 + lineHeight * static_cast<int>(lines.size())}, Qt::white);
    QFont f = c.font({QStringLiteral("DejaVu Sans Mono"), false, {}}, pixelSize);
    // GTK hints its fonts: whole-pixel advances.
    if (hinted) f.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(f);
    c.fill({0, 0, gutterRight + 4, c.height()}, QColor(246, 245, 244));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = 10 + lineHeight * static_cast<int>(i);
        const int base = top + (lineHeight + metrics.ascent() - metrics.descent()) / 2;
        const bool current = cursor && cursor->line == static_cast<int>(i);
        if (current) c.fill({gutterRight + 4, top, 760, lineHeight}, currentLine);
        const QString number = QString::number(i + 1);
        c.line(gutterRight - c.width(f, number), base, f, gutterInk, {plain(number)});
        const LineSpec& l = lines[i];
        c.line(textLeft, base, f, text, {plain(l.before), planted(l.category, l.secret), plain(l.after)});
        if (current) {
            const int x = textLeft + c.width(f, (l.before + l.secret + l.after).left(cursor->column));
            c.fill({x, top + 1, 1, lineHeight - 2}, text);
        }
    }
    return c.finish();
}

Screenshot lightMonospaceChat(const QString& name, int pixelSize, const std::vector<Message>& messages) {
    Canvas c(name, {820, 24 + 52 * static_cast<int>(messages.size())}, Qt::white);
    const QFont mono = c.font({QStringLiteral("DejaVu Sans Mono"), false, {}}, pixelSize);
    const QFont sans = c.font({QStringLiteral("DejaVu Sans"), false, {}}, pixelSize);
    const QFontMetrics metrics(mono);
    int y = 12;
    for (const Message& m : messages) {
        const QFont& lead = m.proportionalLead ? sans : mono;
        const int leadWidth = c.width(lead, m.line.before);
        const int codeWidth = c.width(mono, m.line.secret);
        const int w = leadWidth + codeWidth + c.width(mono, m.line.after) + 28 + (m.code ? 8 : 0);
        const int h = metrics.height() + 18;
        const int x = m.mine ? 820 - 16 - w : 16;
        c.rounded(QRectF(x, y, w, h), 12, m.fill);
        const int base = y + 9 + metrics.ascent();
        const int left = x + 14;
        c.line(left, base, lead, m.ink, {plain(m.line.before)});
        int codeLeft = left + leadWidth;
        if (m.code) {
            c.rounded(QRectF(codeLeft + 1, base - metrics.ascent() - 3, codeWidth + 6, metrics.height() + 5),
                      3, m.code->first, m.code->second);
            codeLeft += 4;
        }
        c.line(codeLeft, base, mono, m.ink, {planted(m.line.category, m.line.secret)});
        c.line(codeLeft + codeWidth + (m.code ? 4 : 0), base, mono, m.ink, {plain(m.line.after)});
        y += h + 14;
    }
    return c.finish();
}

Screenshot inlineFields(const QString& name, int pixelSize, const std::vector<InlineField>& fields) {
    const QColor label(60, 64, 67), value(32, 33, 36), border(190, 196, 204);
    QFont sans(QStringLiteral("DejaVu Sans")), mono(QStringLiteral("DejaVu Sans Mono"));
    sans.setPixelSize(14);
    mono.setPixelSize(pixelSize);
    for (QFont* f : {&sans, &mono}) f->setHintingPreference(QFont::PreferNoHinting);
    const QFontMetrics metrics(mono);
    // As wide as the widest field needs, at least 820 px.
    int width = 820;
    for (const InlineField& field : fields)
        width = std::max(width, 20 + QFontMetrics(sans).horizontalAdvance(field.line.before) + 8 +
                                    metrics.horizontalAdvance(field.line.secret) + 12 + 10 +
                                    QFontMetrics(sans).horizontalAdvance(field.line.after) + 20);
    Canvas c(name, {width, 24 + 44 * static_cast<int>(fields.size())}, QColor(248, 249, 250));
    int y = 16;
    for (const InlineField& field : fields) {
        const LineSpec& f = field.line;
        const int base = y + 6 + metrics.ascent();
        const int labelWidth = c.line(20, base, sans, label, {plain(f.before)});
        const int boxLeft = 20 + labelWidth + 8;
        const int w = c.width(mono, f.secret) + 12;
        if (field.boxed)
            c.rounded(QRectF(boxLeft + 0.5, y + 0.5, w, metrics.height() + 12), 4, Qt::white, border);
        c.line(boxLeft + 6, base, mono, value, {planted(f.category, f.secret)});
        if (!f.after.isEmpty()) c.line(boxLeft + w + 10, base, sans, label, {plain(f.after)});
        y += 44;
    }
    return c.finish();
}

std::vector<Screenshot> evaluationScreenshots() {
    const FontSpec fonts[] = {{u("DejaVu Sans"), false, u("sans")},
                              {u("DejaVu Sans Mono"), false, u("mono")},
                              {u("Noto Sans CJK SC"), true, u("cjk")}};
    using Layout = Screenshot (*)(const QString&, const Theme&, const FontSpec&, Rotation&);
    const std::pair<const char*, Layout> layouts[] = {{"table", &table},
                                                      {"form", &form},
                                                      {"terminal", &terminal},
                                                      {"chat", &chat},
                                                      {"devtools", &devtools}};
    Rotation rotation;
    std::vector<Screenshot> shots;
    for (const auto& [layoutName, layout] : layouts) {
        for (const FontSpec& font : fonts) {
            for (const Theme* theme : {&kLight, &kDark}) {
                const QString name = QStringLiteral("%1-%2-%3")
                                         .arg(QString::fromLatin1(layoutName), font.tag,
                                              theme->dark ? QStringLiteral("dark") : QStringLiteral("light"));
                shots.push_back(layout(name, *theme, font, rotation));
            }
        }
    }
    return shots;
}

}  // namespace veltrana::corpus
