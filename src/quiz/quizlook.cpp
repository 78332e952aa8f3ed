#include "quizlook.h"

#include "common/pictures.h"
#include "common/widgets.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace quillory {

void setTextColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

zav::PictureButton *pictureButton(QWidget *parent, const char *name, const char *picture,
                                  const char *pressedPicture, QRect geometry)
{
    auto *b = new zav::PictureButton(zav::picture(QLatin1String(picture)),
                                     zav::picture(QLatin1String(pressedPicture)), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

namespace {
// Below this, text is no longer read comfortably.
constexpr int kSmallestSize = 8;

// Whether text, wrapped as the label wraps it, fits the label's box in font f.
bool fitsWrapped(const QFont &f, const QRect &box, int flags, const QString &text)
{
    const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX),
                                                      flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}
} // namespace

void setFittedText(QLabel *label, const QString &text, int maxSize)
{
    QFont f = label->font();
    int size = maxSize;
    for (; size > kSmallestSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        if (metrics.horizontalAdvance(text) <= label->width() && metrics.height() <= label->height())
            break;
    }
    f.setPixelSize(size);
    label->setFont(f);
    label->setText(text);
}

void setWrappedFittedText(QLabel *label, const QString &text, int maxSize)
{
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    QFont f = label->font();
    f.setPixelSize(kSmallestSize);
    // More characters than this cannot fit the box even at the smallest size
    // (no visible character is narrower than a pixel); measuring stops here,
    // so a huge text costs no more than one that fills the box.
    const qsizetype most = qsizetype(box.width()) * (box.height() / QFontMetrics(f).lineSpacing() + 1);

    if (text.size() <= most) {
        for (int size = maxSize; size >= kSmallestSize; --size) {
            f.setPixelSize(size);
            if (fitsWrapped(f, box, flags, text)) {
                label->setFont(f);
                label->setText(text);
                return;
            }
        }
    }

    // Not even the smallest size holds it all: the longest beginning that fits.
    f.setPixelSize(kSmallestSize);
    const QString ellipsis(QChar(0x2026));
    qsizetype shown = 0;
    qsizetype tooMany = std::min(text.size(), most) + 1;
    while (tooMany - shown > 1) {
        const qsizetype n = (shown + tooMany) / 2;
        if (fitsWrapped(f, box, flags, text.left(n) + ellipsis))
            shown = n;
        else
            tooMany = n;
    }
    if (shown > 0 && text.at(shown - 1).isHighSurrogate())
        --shown; // never half a character
    label->setFont(f);
    label->setText(text.left(shown) + ellipsis);
}

} // namespace quillory
