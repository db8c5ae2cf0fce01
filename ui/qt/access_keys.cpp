/*
 * Gives each menu caption a Qt access key, picked greedily in caption order, and writes the marks
 * into the actions' texts. Menu titles on the bar form one set of keys, and each menu's items form
 * another, so the same letter may serve a title and an item.
 */
#include "access_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vrel::ui {

namespace {

// Inserts "&" before index key and doubles every literal "&" so Qt shows it as text. For example,
// "R&D" with key 0 becomes "&R&&D". With key -1 no index matches, so only the doubling happens.
QString marked(const QString& caption, qsizetype key) {
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == key)
            result += u'&';
        result += caption[i];
        if (caption[i] == u'&')
            result += u'&';
    }
    return result;
}

void assignTo(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    const QStringList keyed = withAccessKeys(captions);
    // withAccessKeys returns one caption per input, so keyed[i] always exists.
    for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(keyed[i]);
}

}  // namespace

QStringList withAccessKeys(const QStringList& captions) {
    QString taken;
    QStringList result;
    for (const QString& caption : captions) {
        qsizetype key = -1;
        // The search stops at the first free letter or digit. With "Fichier" then "Format", the
        // first takes "f" and the second skips its taken "F" and gets "o", giving "F&ormat".
        for (qsizetype i = 0; i < caption.size() && key < 0; ++i) {
            // Letters are compared case-folded, so "A" and "a" count as the same key.
            const QChar folded = caption[i].toCaseFolded();
            if (caption[i].isLetterOrNumber() && !taken.contains(folded)) {
                key = i;
                taken += folded;
            }
        }
        result << marked(caption, key);
    }
    return result;
}

void assignAccessKeys(QMenuBar& bar) {
    assignTo(bar.actions());
    for (QAction* action : bar.actions()) {
        if (QMenu* menu = action->menu())
            assignTo(menu->actions());
    }
}

}  // namespace vrel::ui
