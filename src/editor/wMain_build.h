#pragma once
// Small builders for the editor window's controls in their designed look.

#include "common/appstate.h"
#include "common/labels.h"
#include "common/layoutfont.h"
#include "common/widgets.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <limits>

namespace tessik::wmainbuild {

inline QFont designFont(int size = 12)
{
    return zav::layoutFont(zav::kTheFontFamily, size);
}

// The look of the window's static texts: black, in the design font.
inline zav::LabelLook labelLook()
{
    return zav::LabelLook().coloured(Qt::black).inFont(designFont());
}

inline QPushButton *makeButton(QWidget *parent, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setFont(designFont());
    b->setAutoDefault(false);
    return b;
}

inline QTextEdit *makeTextField(QWidget *parent, bool readOnly)
{
    auto *t = new zav::PlainTextField(parent);
    t->setFont(designFont());
    t->setReadOnly(readOnly);
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setLineWrapMode(QTextEdit::WidgetWidth);
    return t;
}

// Whether text holds a run of more than kLongRun characters with no blank.
inline bool hasLongRun(QStringView text)
{
    constexpr qsizetype kLongRun = 4000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongRun)
            return true;
    }
    return false;
}

// Breaking lines at blanks takes a text field time in the square of the
// length of a run with no blank: a definition of a million letters held the
// window for a minute. While the field's text holds such a run it breaks
// lines anywhere, which takes time in proportion, and at blanks otherwise.
// The choice is made as the text changes, before the field lays it out.
inline void breakLongRunsAnywhere(QTextEdit *field)
{
    QTextDocument *doc = field->document();
    QObject::connect(doc, &QTextDocument::contentsChange, field, [doc] {
        const auto wanted = hasLongRun(doc->toPlainText())
                                ? QTextOption::WrapAnywhere
                                : QTextOption::WrapAtWordBoundaryOrAnywhere;
        QTextOption option = doc->defaultTextOption();
        if (option.wrapMode() != wanted) {
            option.setWrapMode(wanted);
            doc->setDefaultTextOption(option);
        }
    });
}

inline QLineEdit *makeLineField(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setFont(designFont());
    // Qt cuts a line field's text at 32767 characters by default; an item
    // read from a list file and stored again must come back whole.
    e->setMaxLength(std::numeric_limits<int>::max());
    return e;
}

inline void paintWhite(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace tessik::wmainbuild
